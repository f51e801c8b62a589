#pragma once
// The text of the large display window, the one place for long, growing texts (file lists,
// the text report). The window shows this text and stops taking text past its limit, ending it
// with a note; the command line prints it, and takes the text whole.
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace tovl {

class LargeDisplay {
 public:
  // The most text the window holds.
  static constexpr std::int32_t lngMaxOutputLength = 61440;
  // No limit: the command line's display, whose reader is no window, takes all it is given.
  static constexpr std::size_t kNoLimit = std::numeric_limits<std::size_t>::max();

  explicit LargeDisplay(std::size_t maxOutputLength = lngMaxOutputLength)
      : maxOutputLength_(maxOutputLength) {}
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
  std::string closeCaption = "Close";  // "Stop" while a caller runs
  std::string copyCaption = "Copy to clipboard";
  bool copyEnabled = true;

  // A path inside the text. Paths are the file system's bytes, the text is the code page's
  // characters: the window's text holds what the code page lacks as "?". A display whose reader
  // takes the path's own bytes holds the path in a form of its own.
  virtual std::string PathText(std::string_view path) const;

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
  std::size_t maxOutputLength_;
  std::string text_;
  bool blnBufferFullNoteShown_ = false;
};

}  // namespace tovl
