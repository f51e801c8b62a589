#include "windows/QtHost.h"

#include <QApplication>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <utility>

#include "windows/QtText.h"
#include "windows/Shell.h"
#include "windows/frmLargeDisplay.h"
#include "windows/frmPopUp.h"

namespace tovl {
namespace {

QMessageBox::Icon BoxIcon(MsgIcon icon) {
  switch (icon) {
    case MsgIcon::Information: return QMessageBox::Information;
    case MsgIcon::Exclamation: return QMessageBox::Warning;
    case MsgIcon::Critical: return QMessageBox::Critical;
    case MsgIcon::Question: return QMessageBox::Question;
    case MsgIcon::None: break;
  }
  return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons BoxButtons(MsgButtons buttons) {
  switch (buttons) {
    case MsgButtons::OKCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case MsgButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case MsgButtons::OK: break;
  }
  return QMessageBox::Ok;
}

QMessageBox::StandardButton FirstButton(MsgButtons buttons) {
  return buttons == MsgButtons::YesNo ? QMessageBox::Yes : QMessageBox::Ok;
}

MsgAnswer Answer(int button) {
  switch (button) {
    case QMessageBox::Cancel: return MsgAnswer::Cancel;
    case QMessageBox::Yes: return MsgAnswer::Yes;
    case QMessageBox::No: return MsgAnswer::No;
    default: return MsgAnswer::OK;
  }
}

// Whether text added at the end of the document starts a line: the document is empty or ends
// with a line end.
bool EndsWithLineEnd(const QTextDocument& document) {
  const int count = document.characterCount();
  if (count < 2) return true;
  const QChar last = document.characterAt(count - 2);
  return last == QChar::LineSeparator || last == QChar::ParagraphSeparator;
}

// Adds text at the end of a text box's document. A line end becomes a paragraph's end only
// where it ends an empty line, and otherwise the end of a line within the paragraph: a file
// found in the results box (its path, its title, a blank line) is one block of the document
// instead of three, and it is the blocks that inserting costs. The box shows and gives back
// the same lines, since its text reads both separators as line ends.
void AppendLines(QTextDocument& document, std::string_view text) {
  QString lines = ToQString(text);
  bool afterLineEnd = EndsWithLineEnd(document);
  for (QChar& c : lines) {
    const bool lineEnd = c == u'\n';
    if (lineEnd && !afterLineEnd) c = QChar::LineSeparator;
    afterLineEnd = lineEnd;
  }
  QTextCursor end(&document);
  end.movePosition(QTextCursor::End);
  end.insertText(lines);
}

}  // namespace

QtHost::QtHost() = default;
QtHost::~QtHost() = default;

MsgAnswer QtHost::MsgBox(std::string_view text, MsgButtons buttons, MsgIcon icon,
                         std::string_view title) {
  ShowAppendedText();
  const QString boxTitle =
      title.empty() ? QGuiApplication::applicationDisplayName() : ToQString(title);
  QMessageBox box(BoxIcon(icon), boxTitle, ToQString(text), BoxButtons(buttons),
                  QApplication::activeWindow());
  box.setDefaultButton(FirstButton(buttons));
  return Answer(box.exec());
}

void QtHost::ShowGatheredTextWith(std::function<void()> show) {
  showGatheredText_ = std::move(show);
}

void QtHost::AppendLinesTo(QPlainTextEdit& box, std::string_view text) {
  AppendLines(*box.document(), text);
}

void QtHost::ShowAppendedText() {
  if (largeDisplay_) largeDisplay_->ShowPendingText();
  if (showGatheredText_) showGatheredText_();
}

LargeDisplay& QtHost::Display() { return LargeDisplayWindow().Display(); }

void QtHost::OpenFileWithProgram(const std::string& path) {
  tovl::OpenFileWithProgram(*this, path, true, false);
}

frmLargeDisplay& QtHost::LargeDisplayWindow() {
  if (!largeDisplay_) largeDisplay_ = std::make_unique<frmLargeDisplay>();
  return *largeDisplay_;
}

frmPopUp& QtHost::PopUpWindow() {
  if (!popUp_) popUp_ = std::make_unique<frmPopUp>();
  return *popUp_;
}

void QtHost::WhenEventsLetThrough(std::function<void()> action) {
  beforeEvents_ = std::move(action);
}

void QtHost::BeforeEvents() {
  if (beforeEvents_) std::exchange(beforeEvents_, nullptr)();
  ShowAppendedText();
}

void QtHost::ProcessEvents() {
  BeforeEvents();
  if (largeDisplay_) largeDisplay_->ShowPendingText();
  QCoreApplication::processEvents();
}

}  // namespace tovl
