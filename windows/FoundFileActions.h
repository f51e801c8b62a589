#pragma once
// From the lines of a file found, in a box that lists files found (the results box, the text
// report in the large display), to the file: a double-click or Enter on them opens its preview;
// their context menu offers the preview, opening the file or its folder, and copying its path.
// On any other line the box behaves as before: clicks, selecting and copying are its own.
#include <QObject>
#include <functional>
#include <optional>

#include "modules/PreviewSubject.h"

class QPlainTextEdit;
class QPoint;

namespace tovl {

class Host;

// The file found whose lines hold line `line` of the box's `lineCount` lines, if any.
using FindSubject =
    std::function<std::optional<PreviewSubject>(int line, int lineCount, const LineAt& lineAt)>;

class FoundFileActions : public QObject {
  Q_OBJECT

 public:
  // Gives `box` the actions, for the files `find` tells of, previewed in the preview window of
  // `owner` asking through `host`; what the box had before is replaced.
  static void Attach(QPlainTextEdit& box, FindSubject find, QWidget& owner, Host& host);
  // Takes them away again.
  static void Detach(QPlainTextEdit& box);

  // The file whose lines hold the text cursor's line.
  std::optional<PreviewSubject> SubjectAtCursor() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  FoundFileActions(QPlainTextEdit& box, FindSubject find, QWidget& owner, Host& host);
  // The file whose lines hold the character at `position` of the box.
  std::optional<PreviewSubject> SubjectAt(int position) const;
  void Preview(const PreviewSubject& subject);
  void ShowMenu(const QPoint& at);

  QPlainTextEdit& box_;
  FindSubject find_;
  QWidget& owner_;
  Host& host_;
};

}  // namespace tovl
