#pragma once
// The large display window: the one window for long, growing texts (file lists, the text
// report). Callers write through Display() piece by piece while they work; the person scrolls
// and copies the text, pauses the caller with the copy button (captioned "Pause" by a caller
// that lists) and stops it with the close button (captioned "Stop" while a caller runs). There
// is one window: callers set its caption, messages and button captions each time, and what they
// leave alone keeps the value the last caller gave it.
#include <QRect>
#include <QWidget>
#include <optional>
#include <string>
#include <string_view>

#include "modules/LargeDisplay.h"

class QPlainTextEdit;
class QPushButton;

namespace tovl {

class frmLargeDisplay : public QWidget {
  Q_OBJECT

 public:
  explicit frmLargeDisplay(QWidget* parent = nullptr);

  // The text, its limit and notes, and the captions callers set.
  LargeDisplay& Display() { return display_; }

  void ShowBeginning();
  // Scrolls to the end; while a caller runs, when what it wrote is next shown.
  void ShowEnd();
  // While a caller runs (the close button reads "Stop"), what it writes is gathered and shown
  // here: when events are processed, when the caller is stopped, and once it returned. Text
  // laid out and scrolled to at every line cost a report more than writing it.
  void ShowPendingText();
  // Widens the window (up to dblMaxScreenWidth of the screen, centred) so that a line of
  // strTemp's length at intX twips a character fits.
  void WidenDisplayIfNeeded(std::string_view strTemp, int intX, double dblMaxScreenWidth);
  // Caption and width of the copy button: kept while it serves as Pause / Continue, otherwise
  // it offers to copy the selection or, with nothing selected, the whole text.
  void SetCopyToClipboardButton();
  // Shows the caption and button captions callers set on Display().
  void ShowDisplayState();

  // Puts the window at `area` (its frame's place and its size), also when it is shown again
  // later: a hidden window shown again would take back the size it had.
  void Place(const QRect& area);

  bool blnPaused = false;

  QPlainTextEdit* const txbOutput;
  QPushButton* const cmdCopyToClipboard;
  QPushButton* const cmdClose;

 protected:
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The text as the window shows it.
  class WindowText final : public LargeDisplay {
   public:
    explicit WindowText(frmLargeDisplay& window) : window_(window) {}
    bool IsVisible() const override { return window_.isVisible(); }
    void Show() override {
      window_.show();
      window_.raise();
    }
    void ShowEnd() override { window_.ShowEnd(); }
    void WidenDisplayIfNeeded(std::string_view strTemp, std::int16_t intX,
                              double dblMaxScreenWidth) override {
      window_.WidenDisplayIfNeeded(strTemp, intX, dblMaxScreenWidth);
    }

   protected:
    void TextChanged(bool toEnd) override { window_.ShowText(toEnd); }

   private:
    frmLargeDisplay& window_;
  };

  void cmdCopyToClipboard_Click();
  void cmdClose_Click();
  void ShowText(bool toEnd);
  // Puts the model's text into the box: what was added, or the end taken back, or all of it.
  void ShowWrittenText();
  void SetCopyCaption(std::string caption);
  void SetCopyButtonWidth(int twips);

  bool CallerRuns() const;
  void ScrollToEnd();

  WindowText display_{*this};
  bool textPending_ = false;
  bool endPending_ = false;
  // The text txbOutput holds, as written (it is the model's text, or a start of it).
  std::string shown_;
  // Where Place put the window while it was hidden.
  std::optional<QRect> placed_;
};

}  // namespace tovl
