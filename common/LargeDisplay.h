#pragma once
// The text of the large display window, the one place for long, growing texts (file lists,
// the text report). It stops taking text past its limit and ends the text with a note. The
// window shows this text; the command line prints it.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tovl {

class LargeDisplay {
 public:
  static constexpr std::int32_t lngMaxOutputLength = 61440;

  virtual ~LargeDisplay() = default;

  // Appends text and intNumCRLFs line ends, unless the text is full; the first time it finds
  // the text full it cuts 512 characters off the end and appends the buffer-full note.
  void Output(std::string_view strText, int intNumCRLFs = 0, bool blnToEnd = true);
  // Entries lngStart .. lngEnd of a list, one per line, in one Output; with blnSeparateFolders a
  // blank line wherever the folder part changes. strSuccessMessage closes a complete list.
  void DisplayArray(const std::vector<std::string>& strArray, std::int32_t lngStart,
                    std::int32_t lngEnd, std::string_view strSuccessMessage,
                    bool blnSeparateFolders);
  void Clear();

  const std::string& Text() const { return text_; }
  // Replaces the whole text (a caller rearranging what it wrote).
  void SetText(std::string text);
  // Cuts the text back to its first `length` characters (a caller taking back a note it wrote).
  void CutTo(std::size_t length);

  std::string strBufferFullMessage = "BUFFER FULL";
  std::string strBufferFullMessage2;
  bool blnReportBufferFull = false;

  std::string caption;
  std::string closeCaption = "Close";          // "Stop" while a caller runs
  std::string copyCaption = "Copy to clipboard";
  bool copyEnabled = true;

  // Whether the person still has the window open; a caller's long listing stops when not.
  virtual bool IsVisible() const { return true; }

  // What only a window does; nothing without one.
  // Shows the window (not modal).
  virtual void Show() {}
  // Puts the caret at the end of the text, which scrolls there.
  virtual void ShowEnd() {}
  // Widens the window, up to dblMaxScreenWidth of the screen, so that a line as long as strTemp
  // fits at intX twips a character.
  virtual void WidenDisplayIfNeeded(std::string_view /*strTemp*/, std::int16_t /*intX*/,
                                    double /*dblMaxScreenWidth*/) {}

 protected:
  // The window redraws (and scrolls to the end when asked).
  virtual void TextChanged(bool /*toEnd*/) {}

 private:
  std::string text_;
  bool blnBufferFullNoteShown_ = false;
};

}  // namespace tovl
