/*
 * Gives a plain text box ways to reach the file behind a line it lists. Attach makes one of these
 * objects as a child of the box, so it is deleted with the box, and Detach finds it again by its
 * object name. The object filters events on both the box and its viewport, and replaces the box's
 * context menu. Each action turns a character position into a line number and asks the caller's
 * FindSubject which file that line belongs to. The answer is then previewed, opened, shown in its
 * folder or copied; when no file is found, the box's standard menu is shown.
 */
#include "windows/FoundFileActions.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <algorithm>

#include "windows/QtText.h"
#include "windows/Shell.h"
#include "windows/frmPreview.h"

namespace tovl {
namespace {

// Detach looks for the instance among the box's children by this name, so the constructor must set
// exactly this name.
constexpr const char* kActionsName = "foundFileActions";

}  // namespace

void FoundFileActions::Attach(QPlainTextEdit& box, FindSubject find, QWidget& owner, Host& host) {
  // Removing any earlier instance first keeps one per box; with two, each would preview on the
  // same double-click.
  Detach(box);
  // The constructor makes box the parent, so the object is owned by the box: Qt deletes it with
  // the box, or Detach deletes it earlier.
  new FoundFileActions(box, std::move(find), owner, host);
}

void FoundFileActions::Detach(QPlainTextEdit& box) {
  if (auto* actions = box.findChild<FoundFileActions*>(kActionsName)) {
    // Undoes what the constructor installed. Deleting the object also drops its connection to
    // customContextMenuRequested, because the receiver is gone.
    box.removeEventFilter(actions);
    box.viewport()->removeEventFilter(actions);
    box.setContextMenuPolicy(Qt::DefaultContextMenu);
    delete actions;
  }
}

FoundFileActions::FoundFileActions(QPlainTextEdit& box, FindSubject find, QWidget& owner,
                                   Host& host)
    : QObject(&box), box_(box), find_(std::move(find)), owner_(owner), host_(host) {
  setObjectName(kActionsName);
  box.installEventFilter(this);
  // Mouse events reach the viewport and key events reach the box itself, so both need the filter.
  box.viewport()->installEventFilter(this);
  // A keyboard reaches the lines as well: the caret moves through the box.
  box.setTextInteractionFlags(box.textInteractionFlags() | Qt::TextSelectableByKeyboard);
  // With CustomContextMenu the box emits customContextMenuRequested instead of showing its own
  // menu; ShowMenu builds the standard menu itself when no file matches.
  box.setContextMenuPolicy(Qt::CustomContextMenu);
  connect(&box, &QPlainTextEdit::customContextMenuRequested, this, &FoundFileActions::ShowMenu);
}

std::optional<PreviewSubject> FoundFileActions::SubjectAt(int position) const {
  // A box's lines may be paragraphs or lines of one paragraph.
  const QString text = box_.document()->toPlainText();
  const auto isLineEnd = [](QChar c) { return c == '\n' || c == QChar::LineSeparator; };
  const QStringList lines = text.split(QRegularExpression("[\n\u2028]"));
  const auto line =
      static_cast<int>(std::count_if(text.begin(), text.begin() + position, isLineEnd));
  // lineAt holds lines by reference, so it is valid only during this call. It gives the line in
  // the program's Windows-1252 text.
  return find_(line, static_cast<int>(lines.size()),
               [&lines](int at) { return FromQString(lines[at]); });
}

std::optional<PreviewSubject> FoundFileActions::SubjectAtCursor() const {
  return SubjectAt(box_.textCursor().position());
}

void FoundFileActions::Preview(const PreviewSubject& subject) {
  frmPreview::Of(host_, owner_).Preview(subject);
}

bool FoundFileActions::eventFilter(QObject* watched, QEvent* event) {
  if (watched == box_.viewport() && event->type() == QEvent::MouseButtonDblClick) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    // Maps the click point to a character position in the document, the same kind of position the
    // text cursor reports.
    const int position = box_.cursorForPosition(mouse->position().toPoint()).position();
    // The box goes on to select the word clicked, as before.
    if (const auto subject = SubjectAt(position)) Preview(*subject);
  } else if (watched == &box_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // With a selection, Enter is left to the box. Only Return or Enter with a bare caret asks for
    // a file.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !box_.textCursor().hasSelection()) {
      if (const auto subject = SubjectAtCursor()) {
        Preview(*subject);
        // The key is consumed only when a file matched; otherwise it goes on to the box.
        return true;
      }
    }
  }
  // Nothing else is consumed, so the box keeps its own handling of every other event.
  return QObject::eventFilter(watched, event);
}

void FoundFileActions::ShowMenu(const QPoint& at) {
  // For a scroll area such as this box, customContextMenuRequested gives at in viewport
  // coordinates, which is why the viewport maps it to the screen below.
  const std::optional<PreviewSubject> subject = SubjectAt(box_.cursorForPosition(at).position());
  QMenu* menu = nullptr;
  if (subject) {
    menu = new QMenu(&box_);
    menu->setObjectName("mnuFoundFile");
    const std::string path = subject->path;
    // The lambda keeps its own copy of the subject, and path is copied out for the other actions,
    // so the actions never refer back to the optional after ShowMenu returns.
    menu->addAction("Preview", this, [this, found = *subject] { Preview(found); });
    menu->addAction("Open", this, [this, path] { OpenFileWithProgram(host_, path, true, true); });
    menu->addAction("Open containing folder", this,
                    [this, path] { OpenContainingFolder(host_, path); });
    menu->addAction("Copy path", this,
                    [path] { QApplication::clipboard()->setText(PathToQString(path)); });
  } else {
    menu = box_.createStandardContextMenu(at);
  }
  // popup does not block, so the menu deletes itself when closed instead of at the end of this
  // method.
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(box_.viewport()->mapToGlobal(at));
}

}  // namespace tovl
