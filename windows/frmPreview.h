#pragma once
// The preview window: a file found, as the search reads its text, with every occurrence of the
// search words marked; the person steps from hit to hit (F3 and Shift+F3, Enter and
// Shift+Enter in the text, or the buttons), opens the file in its program or its folder, and
// closes it with Escape. One window, reused for every file and never modal.
//
// A large file is read a piece at a time between events: its first hit is shown as soon as it
// is read, and the rest follows while the person reads.
#include <QWidget>
#include <cstddef>
#include <memory>
#include <optional>

#include "modules/DocxDialogue.h"
#include "modules/PreviewSubject.h"
#include "search/HitText.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace tovl {

class frmPreview : public QWidget {
  Q_OBJECT

 public:
  // The DOCX reader's questions go to host.
  explicit frmPreview(Host& host, QWidget* parent = nullptr);

  // The preview window of `owner` (one window for its files found), made at first use.
  static frmPreview& Of(Host& host, QWidget& owner);

  // Shows the file with its hits marked and the first hit in sight.
  void Preview(const PreviewSubject& subject);
  // The hit after or before the current one; past the last hit comes the first again.
  void NextHit();
  void PreviousHit();

  // What has been read of the file and its hits; the current hit, counted from 0.
  const HitText* Text() const { return text_.get(); }
  std::optional<std::size_t> CurrentHit() const { return current_; }

  QLabel* const lblPath;
  QLabel* const lblTitle;
  QLabel* const lblNote;
  QPlainTextEdit* const txbText;
  QPushButton* const cmdPreviousHit;
  QPushButton* const cmdNextHit;
  QLabel* const lblHitCount;
  QPushButton* const cmdOpen;
  QPushButton* const cmdOpenFolder;
  QPushButton* const cmdClose;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Reads the next piece of the file, shows it and says how many hits there are so far.
  void ReadPiece();
  // Puts the text read since the last time into the box.
  void ShowTextRead();
  void GoToHit(std::size_t k);
  // Marks the hits in sight, the current one apart.
  void MarkHitsInSight();
  void ShowHitCount();
  void cmdOpen_Click();
  void cmdOpenFolder_Click();

  Host& host_;
  PreviewSubject subject_;
  DocxDialogue documents_;
  std::unique_ptr<HitText> text_;
  std::size_t shown_ = 0;  // characters of the text in the box
  std::optional<std::size_t> current_;
  QTimer* const reading_;
};

}  // namespace tovl
