/*
 * Builds the pop-up note as a frameless tool dialog that holds one centred, boxed label and a
 * timer. Each of the three public entry points turns its placement into a screen point in pixels
 * and passes it to ShowNote. ShowNote sizes the note, moves it, starts the timer and then enters
 * the dialog's own event loop with exec. The caller stays blocked in that loop until Timer1_Timer
 * hides the note, either when the time runs out or when a mouse release on the label is forwarded
 * by the event filter.
 */
#include "windows/frmPopUp.h"

#include <QLabel>
#include <QMouseEvent>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "windows/QtText.h"
#include "windows/Twips.h"

namespace tovl {

// The note is modal, so exec keeps input away from other windows while it is up. The label fills
// the dialog with zero margins, so the fixed size set in ShowNote is the label's size, and the
// tooltip palette roles give it tooltip colours.
frmPopUp::frmPopUp(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::FramelessWindowHint),
      lblMessage(new QLabel(this)),
      Timer1(new QTimer(this)) {
  setObjectName("frmPopUp");
  lblMessage->setObjectName("lblMessage");
  Timer1->setObjectName("Timer1");
  setModal(true);
  lblMessage->setAlignment(Qt::AlignCenter);
  lblMessage->setWordWrap(true);
  lblMessage->setFrameStyle(QFrame::Box | QFrame::Plain);
  lblMessage->setAutoFillBackground(true);
  lblMessage->setBackgroundRole(QPalette::ToolTipBase);
  lblMessage->setForegroundRole(QPalette::ToolTipText);
  lblMessage->installEventFilter(this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(lblMessage);
  connect(Timer1, &QTimer::timeout, this, &frmPopUp::Timer1_Timer);
}

void frmPopUp::PopUpInForm(const QWidget& frmMe, std::string_view strMessage, int intWidth,
                           int intHeight, int intInterval, int intTop, int intLeft) {
  // For a top-level frmMe, pos() is its frame's top left on the screen, and the twip offsets are
  // added to it after conversion to pixels.
  ShowNote(strMessage, intWidth, intHeight, intInterval,
           frmMe.pos() + QPoint(TwipsToPixels(intLeft), TwipsToPixels(intTop)));
}

void frmPopUp::PopUpNear(const QWidget& control, std::string_view strMessage, int intWidth,
                         int intHeight, int intInterval) {
  const QWidget& window = *control.window();
  const QRect inside(window.mapToGlobal(QPoint(0, 0)), window.size());
  const QSize size(TwipsToPixels(intWidth), TwipsToPixels(intHeight));
  const int gap = TwipsToPixels(60);
  // The first try is above the control: its top left on the screen, raised by the note's height
  // plus a 60-twip gap.
  QRect note(control.mapToGlobal(QPoint(0, -size.height() - gap)), size);
  if (note.top() < inside.top()) {
    note.moveTop(control.mapToGlobal(QPoint(0, control.height() + gap)).y());
  }
  // The upper bound is right()+1-width because QRect::right() is left+width-1. For example, inside
  // from x 100 with width 800 has right 899, so a 200-wide note starts at most at 700.
  note.moveLeft(std::clamp(note.left(), inside.left(), inside.right() + 1 - size.width()));
  note.moveTop(std::clamp(note.top(), inside.top(), inside.bottom() + 1 - size.height()));
  ShowNote(strMessage, intWidth, intHeight, intInterval, note.topLeft());
}

void frmPopUp::PopUp(std::string_view strMessage, int intWidth, int intHeight, int intInterval,
                     int intTop, int intLeft) {
  ShowNote(strMessage, intWidth, intHeight, intInterval,
           QPoint(TwipsToPixels(intLeft), TwipsToPixels(intTop)));
}

void frmPopUp::ShowNote(std::string_view strMessage, int intWidth, int intHeight, int intInterval,
                        QPoint topLeft) {
  lblMessage->setText(ToQString(strMessage));
  setFixedSize(TwipsToPixels(intWidth), TwipsToPixels(intHeight));
  move(topLeft);
  // The timer starts before exec, so the countdown runs inside the nested loop.
  Timer1->start(intInterval);
  show();
  raise();
  exec();
}

bool frmPopUp::eventFilter(QObject* watched, QEvent* event) {
  if (watched == lblMessage && event->type() == QEvent::MouseButtonRelease) Timer1_Timer();
  return QDialog::eventFilter(watched, event);
}

void frmPopUp::Timer1_Timer() {
  // Stopping the timer keeps a reused note from firing a stale timeout. Hiding the note ends exec,
  // and the caller then resumes.
  Timer1->stop();
  hide();
}

}  // namespace tovl
