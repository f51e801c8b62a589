// "List indexed files": the paths of the loaded index in the large display, alphabetically or
// in the order the index run met them, with a blank line wherever the folder changes.
#include "common/QuickSort.h"
#include "modules/SearchModule.h"

namespace tovl {

void SearchModule::ListIndexedFiles() {
  static constexpr const char* kCaption = "List indexed files";
  if (form.txbIndexFile.empty()) {
    ShowNotSpecified("Index file");
    return;
  }
  // The index is read when none is loaded or its file changed on disk; the results box shows a
  // note only while it is read.
  if (IndexNeedsLoading()) {
    view_.ShowFilesFound("Now reading index file ...");
    LoadIndex();
    view_.ShowFilesFound("");
    if (!blnIndexLoaded_) {
      host_.MsgBox(
          "Cannot list the files which were indexed\r\nbecause the index file could not be read.",
          MsgButtons::OK, MsgIcon::Exclamation, kCaption);
      return;
    }
  }
  const std::int16_t n = index_.numFilesInIndex;
  // fileList is numbered from 1, so entry 1 is the only file; it goes to a box instead of the
  // display.
  if (n == 1) {
    host_.MsgBox("Only one file was indexed:\r\n" + host_.PathText(index_.fileList[1]),
                 MsgButtons::OK, MsgIcon::Information, kCaption);
    return;
  }
  LargeDisplay& display = host_.Display();
  display.copyCaption = "Pause";
  display.strBufferFullMessage = "THE FILE LIST BUFFER IS FULL.";
  display.Clear();
  // Slot 0 stays unused so that paths keeps fileList's numbering; the sort and DisplayArray both
  // read entries 1 to n.
  std::vector<std::string> paths(std::size_t(n) + 1);
  for (std::size_t k = 1; k <= std::size_t(n); ++k) paths[k] = display.PathText(index_.fileList[k]);
  // By folder keeps the order the index holds, and DisplayArray adds a blank line at each folder
  // change.
  if (!form.optByFolder) SortAscendingEx(paths, 1, n, true);
  display.Clear();
  display.Show();
  display.caption = (form.optByFolder ? "Listing by folder of the filepaths of the "
                                      : "Alphabetical listing of the filepaths of the ") +
                    std::to_string(n) + " indexed files";
  display.Output(
      "The file(path)s given below are relative to the top folder at the time the index file was "
      "created.  Be sure to set the top folder to the one currently containing the files to be "
      "searched.",
      2, false);
  display.DisplayArray(paths, 1, n, "That's all.", form.optByFolder);
  // The caption set to "Pause" for the listing goes back to its usual text.
  display.copyCaption = "Copy to clipboard";
}

}  // namespace tovl
