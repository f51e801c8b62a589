/*
 * Builds and runs the single window that shows long texts written piece by piece through
 * Display(): a read-only fixed-width box, a copy button and a close button. While a caller runs
 * (the close button reads Stop), each text change only marks text as pending, and a zero-delay
 * timer shows it once events are processed. ShowWrittenText then appends only what was added, or
 * cuts back only the removed end, keeping shown_ equal to the box's text. The copy button also
 * serves as Pause and Continue: Pause holds the caller in a nested event loop until Continue or
 * until the window hides. Place and showEvent together keep a place that was given while the
 * window was hidden.
 */
#include "windows/frmLargeDisplay.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "common/Language.h"
#include "common/ProgramTextNumbers.h"
#include "windows/QtText.h"
#include "windows/Twips.h"

namespace tovl {
namespace {

constexpr std::string_view kStopCaption = "Stop", kCloseCaption = "Close";

// Sizes are in twips and turned into pixels when applied. The window starts at its minimum width
// with a taller height. The three copy-button widths go with the Pause/Continue captions, copy
// all, and copy selection.
constexpr int kMinimumWidth = 6000, kMinimumHeight = 3000, kStartHeight = 5400;
constexpr int kPauseButtonWidth = 2000, kCopyAllButtonWidth = 2500,
              kCopySelectionButtonWidth = 3500;

}  // namespace

frmLargeDisplay::frmLargeDisplay(QWidget* parent)
    : QWidget(parent),
      txbOutput(new QPlainTextEdit(this)),
      cmdCopyToClipboard(new QPushButton(this)),
      cmdClose(new QPushButton(this)) {
  setObjectName("frmLargeDisplay");
  txbOutput->setObjectName("txbOutput");
  cmdCopyToClipboard->setObjectName("cmdCopyToClipboard");
  cmdClose->setObjectName("cmdClose");

  // The text is the callers' output; the person reads, selects and copies it.
  txbOutput->setReadOnly(true);
  // No label stands beside the text; the window's caption tells what it holds.
  txbOutput->setAccessibleName("Output");
  // Text can be selected by mouse and keyboard but not edited, so every change comes through
  // ShowWrittenText and shown_ stays in step with the box.
  txbOutput->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  txbOutput->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  // A line longer than the window is wide goes on below, broken between words where it can be.
  txbOutput->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  txbOutput->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  // Watching the box catches key presses, and watching its viewport catches mouse releases. With
  // both, eventFilter can turn Enter into a copy and update the copy button after a mouse
  // selection.
  txbOutput->installEventFilter(this);
  txbOutput->viewport()->installEventFilter(this);
  cmdCopyToClipboard->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  cmdCopyToClipboard->setAutoDefault(false);
  cmdClose->setAutoDefault(false);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(cmdCopyToClipboard);
  buttons->addStretch();
  buttons->addWidget(cmdClose);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(txbOutput, 1);
  layout->addLayout(buttons);

  connect(cmdCopyToClipboard, &QPushButton::clicked, this,
          &frmLargeDisplay::cmdCopyToClipboard_Click);
  connect(cmdClose, &QPushButton::clicked, this, &frmLargeDisplay::cmdClose_Click);

  setMinimumSize(TwipsToPixels(kMinimumWidth), TwipsToPixels(kMinimumHeight));
  resize(TwipsToPixels(kMinimumWidth), TwipsToPixels(kStartHeight));
  SetCopyButtonWidth(kPauseButtonWidth);
  ShowDisplayState();
}

void frmLargeDisplay::ShowBeginning() {
  txbOutput->moveCursor(QTextCursor::Start);
  txbOutput->ensureCursorVisible();
}

// While a caller runs, the scroll waits with the pending text; otherwise it happens now.
void frmLargeDisplay::ShowEnd() {
  endPending_ = true;
  if (!CallerRuns()) ShowPendingText();
}

void frmLargeDisplay::ScrollToEnd() {
  txbOutput->moveCursor(QTextCursor::End);
  txbOutput->ensureCursorVisible();
}

// A caller counts as running for as long as the close button's caption is Stop; cmdClose_Click
// ends that by setting Close.
bool frmLargeDisplay::CallerRuns() const { return display_.closeCaption == kStopCaption; }

// Example: intX of 120 twips and a line of 80 characters need 9600 twips. A narrower window grows
// to that width, capped at dblMaxScreenWidth of the screen, keeps its height and vertical place,
// and is centred across the screen. A window already at the cap, or one whose report buffer is
// full, is left unchanged.
void frmLargeDisplay::WidenDisplayIfNeeded(std::string_view strTemp, int intX,
                                           double dblMaxScreenWidth) {
  const QRect screenArea = screen()->geometry();
  const int maxWidth = static_cast<int>(screenArea.width() * dblMaxScreenWidth);
  if (width() >= maxWidth || display_.blnReportBufferFull) return;
  const int need = TwipsToPixels(intX * static_cast<int>(strTemp.size()));
  if (width() >= need) return;
  const int newWidth = std::min(need, maxWidth);
  resize(newWidth, height());
  move(screenArea.x() + (screenArea.width() - newWidth) / 2, y());
}

// Pause and Continue keep their caption and only get their width. Otherwise the caption follows
// the selection, and with nothing selected focus moves to the close button if the window is
// showing.
void frmLargeDisplay::SetCopyToClipboardButton() {
  const std::string& caption = display_.copyCaption;
  if (caption == GetProgramText(text::kPauseCaption) ||
      caption == GetProgramText(text::kContinueCaption)) {
    SetCopyButtonWidth(kPauseButtonWidth);
  } else if (!txbOutput->textCursor().hasSelection()) {
    SetCopyCaption(GetProgramText(text::kCopyAllCaption));
    SetCopyButtonWidth(kCopyAllButtonWidth);
    if (isVisible()) cmdClose->setFocus();
  } else {
    SetCopyCaption(GetProgramText(text::kCopySelectionCaption));
    SetCopyButtonWidth(kCopySelectionButtonWidth);
  }
}

void frmLargeDisplay::ShowDisplayState() {
  setWindowTitle(ToQString(display_.caption));
  cmdClose->setText(ToQString(display_.closeCaption));
  cmdCopyToClipboard->setText(ToQString(display_.copyCaption));
  cmdCopyToClipboard->setEnabled(display_.copyEnabled);
}

void frmLargeDisplay::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // Acts only when the window becomes active: a minimized or maximized window returns to normal
  // size, and the copy button is brought up to date.
  if (event->type() != QEvent::ActivationChange || !isActiveWindow()) return;
  if (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)) showNormal();
  SetCopyToClipboardButton();
  SetCopyButtonWidth(kPauseButtonWidth);
}

void frmLargeDisplay::Place(const QRect& area) {
  setGeometry(area);
  // A visible window takes the place at once; a hidden one also keeps it in placed_ for showEvent
  // to apply.
  if (!isVisible()) placed_ = area;
}

void frmLargeDisplay::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Applied once and then dropped, so a later show without a new Place keeps whatever geometry the
  // window has by then.
  if (placed_) setGeometry(*placed_);
  placed_.reset();
}

void frmLargeDisplay::closeEvent(QCloseEvent* event) {
  // Closing from the title bar acts like the close button, so with a caller running it turns Stop
  // into Close.
  cmdClose_Click();
  event->accept();
}

bool frmLargeDisplay::eventFilter(QObject* watched, QEvent* event) {
  if (watched == txbOutput && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Enter on a selection copies it, and the key is consumed so the box never receives it.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && txbOutput->textCursor().hasSelection()) {
      cmdCopyToClipboard->click();
      return true;
    }
  } else if (watched == txbOutput->viewport() && event->type() == QEvent::MouseButtonRelease &&
             static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    SetCopyToClipboardButton();
  }
  return QWidget::eventFilter(watched, event);
}

void frmLargeDisplay::cmdCopyToClipboard_Click() {
  const std::string caption = display_.copyCaption;
  if (caption == GetProgramText(text::kPauseCaption)) {
    // Waits here, inside the event processing of the caller that is listing, until Continue is
    // pressed or the window is closed: the caller is paused meanwhile.
    SetCopyCaption(GetProgramText(text::kContinueCaption));
    blnPaused = true;
    SetCopyToClipboardButton();
    while (blnPaused && isVisible()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // Reached after Continue, or once the window is hidden, in which case the caption stays
    // Continue.
    blnPaused = false;
    SetCopyToClipboardButton();
  } else if (caption == GetProgramText(text::kContinueCaption)) {
    SetCopyCaption(GetProgramText(text::kPauseCaption));
    blnPaused = false;
    SetCopyToClipboardButton();
  } else {
    // Copies the selection, or the whole text when nothing is selected, then drops the selection
    // so the button offers to copy all again.
    QTextCursor cursor = txbOutput->textCursor();
    QClipboard& clipboard = *QApplication::clipboard();
    clipboard.clear();
    clipboard.setText(cursor.hasSelection() ? cursor.selection().toPlainText()
                                            : txbOutput->toPlainText());
    cursor.clearSelection();
    txbOutput->setTextCursor(cursor);
    SetCopyToClipboardButton();
  }
}

void frmLargeDisplay::cmdClose_Click() {
  if (display_.closeCaption == kStopCaption) {
    // The running caller sees the caption change and stops.
    display_.closeCaption = kCloseCaption;
    ShowPendingText();
    return;
  }
  // The minimized or maximized state is removed before hiding, so the window comes back at normal
  // size.
  setWindowState(windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
  hide();
}

void frmLargeDisplay::ShowText(bool toEnd) {
  // A request to scroll to the end is kept until the pending text is shown.
  endPending_ = endPending_ || toEnd;
  if (CallerRuns()) {
    // Shown at the latest once the caller has returned to the event loop.
    if (!textPending_) QTimer::singleShot(0, this, &frmLargeDisplay::ShowPendingText);
    textPending_ = true;
    return;
  }
  textPending_ = true;
  ShowPendingText();
}

void frmLargeDisplay::ShowPendingText() {
  if (textPending_) {
    textPending_ = false;
    ShowWrittenText();
  }
  if (endPending_) {
    endPending_ = false;
    ScrollToEnd();
  }
  ShowDisplayState();
}

void frmLargeDisplay::ShowWrittenText() {
  const std::string& text = display_.Text();
  // Example: with shown_ "ab" and the model's text "abcd", only "cd" is appended.
  if (text.size() >= shown_.size() && text.compare(0, shown_.size(), shown_) == 0) {
    const std::string_view added = std::string_view(text).substr(shown_.size());
    QTextCursor end(txbOutput->document());
    end.movePosition(QTextCursor::End);
    end.insertText(ToQString(added));
    shown_ += added;
  } else if (shown_.compare(0, text.size(), text) == 0) {
    // Cut back (a caller taking back a note): only the end goes, the rest keeps its layout. The
    // box holds a character for every byte but the CRs.
    const auto kept = static_cast<int>(text.size() - std::count(text.begin(), text.end(), '\r'));
    // Example: shown_ "ab", CR LF, "cd" cut back to "ab", CR LF keeps 3 characters (a, b and the
    // line break), and everything from position 3 on is removed.
    QTextCursor cut(txbOutput->document());
    cut.setPosition(kept);
    cut.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    cut.removeSelectedText();
    shown_ = text;
  } else {
    // Any other change replaces the box's whole content.
    txbOutput->setPlainText(ToQString(text));
    shown_ = text;
  }
}

void frmLargeDisplay::SetCopyCaption(std::string caption) {
  display_.copyCaption = std::move(caption);
  cmdCopyToClipboard->setText(ToQString(display_.copyCaption));
}

void frmLargeDisplay::SetCopyButtonWidth(int twips) {
  // The button never gets narrower than its caption needs.
  cmdCopyToClipboard->setMinimumWidth(TwipsToPixels(twips));
}

}  // namespace tovl
