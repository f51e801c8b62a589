#include "windows/frmPopUp.h"

#include <QLabel>
#include <QMouseEvent>
#include <QTimer>
#include <QVBoxLayout>

#include "windows/QtText.h"
#include "windows/Twips.h"

namespace tovl {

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
  ShowNote(strMessage, intWidth, intHeight, intInterval,
           frmMe.pos() + QPoint(TwipsToPixels(intLeft), TwipsToPixels(intTop)));
}

void frmPopUp::PopUp(std::string_view strMessage, int intWidth, int intHeight, int intInterval,
                     int intTop, int intLeft) {
  ShowNote(strMessage, intWidth, intHeight, intInterval,
           QPoint(TwipsToPixels(intLeft), TwipsToPixels(intTop)));
}

void frmPopUp::ShowNote(std::string_view strMessage, int intWidth, int intHeight,
                        int intInterval, QPoint topLeft) {
  lblMessage->setText(ToQString(strMessage));
  setFixedSize(TwipsToPixels(intWidth), TwipsToPixels(intHeight));
  move(topLeft);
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
  Timer1->stop();
  hide();
}

}  // namespace tovl
