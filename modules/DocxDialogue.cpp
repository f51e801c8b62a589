#include "modules/DocxDialogue.h"

#include "modules/ControlNames.h"
#include "modules/Host.h"

namespace tovl {
namespace {

std::string PathText(std::string_view path) { return CurrentHost().PathText(path); }

// "Error -6 when processing" and the document's path, after the reader's reason when it gave one.
std::string ErrorWhenProcessing(const Status& failure, std::string_view path) {
  std::string text = failure.Text().empty() ? std::string() : failure.Text() + "\r\n";
  return text + "Error " + std::to_string(failure.Code()) + " when processing \r\n" +
         PathText(path);
}

}  // namespace

bool DocxDialogue::ScanBigPart(std::string_view path) {
  std::string question = PathText(path);
  question.append("\r\nis rather large.  It may take awhile to scan.\r\nDo you wish to continue?");
  if (MsgBox(question, MsgButtons::YesNo, MsgIcon::None, "Big file") == MsgAnswer::Yes) return true;
  MsgBox("You could try saving it as a text file\r\nand applying this program to that file.",
         MsgButtons::OK, MsgIcon::None, "Big file");
  return false;
}

bool DocxDialogue::ScanDespiteChecksum(std::string_view path) {
  std::string question = "Invalid checksum found when processing\r\n";
  question.append(PathText(path)).append("\r\n\r\nDo you wish to scan this file anyway?");
  return MsgBox(question, MsgButtons::YesNo, MsgIcon::None, "") == MsgAnswer::Yes;
}

bool DocxDialogue::StopRequested() { return CurrentHost().Flag(flag::blnStopRun); }

Pace& DocxDialogue::ReadingPace() { return CurrentHost(); }

void DocxDialogue::DocumentNotRead(const Status& failure, const std::string& path,
                                   bool phraseCheckOnly) {
  if (!phraseCheckOnly) {
    if (ReportDocxProblem(failure, path)) CurrentHost().SetFlag(flag::blnStop, true);
    return;
  }
  if (failure.Code() == kDocxChecksumDeclined || failure.Code() == kDocxBigPartDeclined) return;
  MsgBox(ErrorWhenProcessing(failure, path) + "\r\n\r\nThe search goes on without this file.",
         MsgButtons::OK, MsgIcon::Exclamation, "Error");
}

bool ReportDocxProblem(const Status& failure, std::string_view path) {
  const std::string shownPath = PathText(path);
  switch (failure.Code()) {
    case kDocxPartTooLarge:
      MsgBox(shownPath + "\r\nis too large to include in the index.\r\n\r\n" +
                 "This indexing operation will now end.",
             MsgButtons::OK, MsgIcon::Exclamation, "File too large");
      return true;
    case kDocxBigPartDeclined:
      return MsgBox(shownPath + "\r\n may be too large to index.\r\n\r\n" +
                        "Press 'OK' to attempt to include it, or 'Cancel' to stop this indexing "
                        "operation.",
                    MsgButtons::OKCancel, MsgIcon::Exclamation,
                    "File possibly too large") != MsgAnswer::OK;
    default:
      MsgBox(ErrorWhenProcessing(failure, path), MsgButtons::OK, MsgIcon::Exclamation, "Error");
      return true;
  }
}

}  // namespace tovl
