/*
 * Puts the DOCX reader's questions and failures to the person as message boxes through a host. The
 * two Ask functions put the big-part and checksum questions, and DocxDialogue hands its overrides
 * to them and to its stop flag. DocumentNotRead sends a report's DOCX failures to
 * ReportDocxProblem and records a stop choice. Other failures are named in an error box unless the
 * person declined the file.
 */
#include "modules/DocxDialogue.h"

#include "doctext/DocumentText.h"
#include "modules/Host.h"

namespace tovl {
namespace {

// "Error -6 when processing" and the document's path, after the reader's reason when it gave one.
std::string ErrorWhenProcessing(Host& host, const Status& failure, std::string_view path) {
  std::string text = failure.Text().empty() ? std::string() : failure.Text() + "\r\n";
  // PathText gives the path in the form the host's large display holds one.
  return text + "Error " + std::to_string(failure.Code()) + " when processing \r\n" +
         host.PathText(path);
}

}  // namespace

bool AskScanBigPart(Host& host, std::string_view path) {
  std::string question = host.PathText(path);
  question.append("\r\nis rather large.  It may take awhile to scan.\r\nDo you wish to continue?");
  if (host.MsgBox(question, MsgButtons::YesNo, MsgIcon::None, "Big file") == MsgAnswer::Yes) {
    return true;
  }
  // Only a No reaches here: the hint is shown and the part is left unscanned.
  host.MsgBox("You could try saving it as a text file\r\nand applying this program to that file.",
              MsgButtons::OK, MsgIcon::None, "Big file");
  return false;
}

bool AskScanDespiteChecksum(Host& host, std::string_view path) {
  std::string question = "Invalid checksum found when processing\r\n";
  question.append(host.PathText(path)).append("\r\n\r\nDo you wish to scan this file anyway?");
  return host.MsgBox(question, MsgButtons::YesNo, MsgIcon::None, "") == MsgAnswer::Yes;
}

bool DocxDialogue::ScanBigPart(std::string_view path) { return AskScanBigPart(host_, path); }

bool DocxDialogue::ScanDespiteChecksum(std::string_view path) {
  return AskScanDespiteChecksum(host_, path);
}

bool DocxDialogue::StopRequested() { return tovl::StopRequested(stop_); }

Pace& DocxDialogue::ReadingPace() { return host_; }

void DocxDialogue::DocumentNotRead(const Status& failure, const std::string& path,
                                   bool phraseCheckOnly) {
  // A DOCX document's failure may stop a report's extracts; a converted document is only named.
  if (!phraseCheckOnly && !IsConversionFailure(failure)) {
    // A true from ReportDocxProblem means the run must stop; StopChosen reports it afterwards.
    if (ReportDocxProblem(host_, failure, path)) stopChosen_ = true;
    return;
  }
  // These two codes follow the person's own refusal in a question, so no error box is added.
  if (failure.Code() == kDocxChecksumDeclined || failure.Code() == kDocxBigPartDeclined) return;
  host_.MsgBox(
      ErrorWhenProcessing(host_, failure, path) + "\r\n\r\nThe search goes on without this file.",
      MsgButtons::OK, MsgIcon::Exclamation, "Error");
}

bool ReportDocxProblem(Host& host, const Status& failure, std::string_view path) {
  const std::string shownPath = host.PathText(path);
  switch (failure.Code()) {
    case kDocxPartTooLarge:
      host.MsgBox(shownPath + "\r\nis too large to include in the index.\r\n\r\n" +
                      "This indexing operation will now end.",
                  MsgButtons::OK, MsgIcon::Exclamation, "File too large");
      return true;
    case kDocxBigPartDeclined:
      // OK means try to include it, so only Cancel returns true and ends the run.
      return host.MsgBox(
                 shownPath + "\r\n may be too large to index.\r\n\r\n" +
                     "Press 'OK' to attempt to include it, or 'Cancel' to stop this indexing "
                     "operation.",
                 MsgButtons::OKCancel, MsgIcon::Exclamation,
                 "File possibly too large") != MsgAnswer::OK;
    // Every other code gets the generic error box and always asks for a stop.
    default:
      host.MsgBox(ErrorWhenProcessing(host, failure, path), MsgButtons::OK, MsgIcon::Exclamation,
                  "Error");
      return true;
  }
}

}  // namespace tovl
