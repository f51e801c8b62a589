/*
 * Lets the text report write into the large display. The close button's caption doubles as the
 * stop flag: Started sets it to Stop, and reading Close again means stopped or finished.
 */
#include "modules/TextReportDisplay.h"

namespace tovl {
namespace {

constexpr const char* kStopCaption = "Stop";
constexpr const char* kCloseCaption = "Close";

}  // namespace

void TextReportDisplay::Started() {
  display_.caption = "Search results";
  display_.strBufferFullMessage = "THE REPORT BUFFER IS FULL.";
  display_.closeCaption = kStopCaption;
  display_.Clear();
  display_.Show();
}

bool TextReportDisplay::StopRequested() const { return display_.closeCaption == kCloseCaption; }

void TextReportDisplay::Finished() { display_.closeCaption = kCloseCaption; }

}  // namespace tovl
