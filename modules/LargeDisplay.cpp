/*
 * Keeps the large display's text and caps its length. Output appends until the text is found past
 * the maximum length, then once replaces its last 512 characters with the buffer-full note. Clear
 * empties the text, and its empty Output resets the buffer-full state. DisplayArray builds a whole
 * list in one string, ending it with the buffer-full message where the next entry would pass the
 * limit, and hands it to Output. Each change reaches the window through TextChanged.
 */
#include "modules/LargeDisplay.h"

#include "common/Cp1252.h"
#include "common/Folder.h"
#include "common/StrProc.h"

namespace tovl {
namespace {

constexpr std::size_t kCutBeforeNote = 512;

}  // namespace

// The length is checked before appending, so one call can carry the text past the limit and only
// the next call finds it full. Example: limit 61440, text 61000, 1000 more appended gives 62000;
// the next call cuts it to 61488 and adds the note.
void LargeDisplay::Output(std::string_view strText, int intNumCRLFs, bool blnToEnd) {
  const std::size_t n = text_.size();
  if (n == 0) {
    blnReportBufferFull = false;
    blnBufferFullNoteShown_ = false;
  } else if (!blnReportBufferFull && n > maxOutputLength_) {
    blnReportBufferFull = true;
  }
  if (!blnReportBufferFull) {
    text_ += strText;
    for (int i = 0; i < intNumCRLFs; ++i) text_ += kCrLf;
    TextChanged(blnToEnd);
    return;
  }
  // Once the note is shown, all further text is dropped until the text is emptied and an Output
  // resets the flags.
  if (blnBufferFullNoteShown_) return;
  text_.resize(n > kCutBeforeNote ? n - kCutBeforeNote : 0);
  text_ += " ...\r\n\r\n";
  text_ += strBufferFullMessage;
  text_ += "  ";
  text_ += strBufferFullMessage2;
  text_ += kCrLf;
  blnBufferFullNoteShown_ = true;
  copyEnabled = true;
  TextChanged(true);
}

void LargeDisplay::DisplayArray(const std::vector<std::string>& strArray, std::int32_t lngStart,
                                std::int32_t lngEnd, std::string_view strSuccessMessage,
                                bool blnSeparateFolders) {
  std::string acc;
  std::string previousFolder;
  bool complete = true;
  for (std::int32_t i = lngStart; i <= lngEnd; ++i) {
    const std::string& entry = strArray[i];
    // The blank line added at a folder change is not counted here, so the list can pass the limit
    // by those line ends.
    if (std::string_view(kCrLf).size() + entry.size() + acc.size() > maxOutputLength_) {
      acc += kCrLf;
      acc += strBufferFullMessage;
      complete = false;
      break;
    }
    const std::string folder = blnSeparateFolders ? FolderOf(entry) : std::string();
    // With blnSeparateFolders false, folder is always empty and no blank line is added.
    if (i != lngStart && blnSeparateFolders && folder != previousFolder) acc += kCrLf;
    acc += entry;
    acc += kCrLf;
    previousFolder = folder;
  }
  Output(acc, 0, true);
  // The closing message follows only a list whose every entry fitted.
  if (!strSuccessMessage.empty() && complete) {
    Output(std::string(kCrLf) + std::string(strSuccessMessage) + std::string(kCrLf), 0, false);
  }
}

std::string LargeDisplay::PathText(std::string_view path) const { return Utf8ToCp1252(path); }

void LargeDisplay::Clear() {
  text_.clear();
  // The empty Output sees a length of zero and so clears blnReportBufferFull and the note flag.
  Output("", 0, false);
}

void LargeDisplay::SetText(std::string text) {
  text_ = std::move(text);
  TextChanged(true);
}

void LargeDisplay::CutTo(std::size_t length) {
  if (length >= text_.size()) return;
  text_.resize(length);
  TextChanged(true);
}

}  // namespace tovl
