// What the index window shows while a run goes, and the requests it passes on: the window as
// its module's IndexView.
#include <QLabel>
#include <QPushButton>

#include "windows/QtHost.h"
#include "windows/QtText.h"
#include "windows/frmIndexMain.h"
#include "windows/frmMain.h"

namespace tovl {
namespace {

// What was written piece by piece into a shared window is shown before the label changes.
template <typename Control>
void Show(QtHost& host, Control& control, std::string_view text) {
  host.ShowAppendedText();
  control.setText(ToQString(text));
}

}  // namespace

void frmIndexMain::SetStartCaption(std::string_view caption) {
  Show(host_, *cmdExtractData, caption);
}
void frmIndexMain::ShowTotalFiles(std::string_view text) { Show(host_, *lblTotalNumFiles, text); }
void frmIndexMain::ShowTotalFileSize(std::string_view text) {
  Show(host_, *lblTotalFileSize, text);
}
void frmIndexMain::ShowTotalTextSize(std::string_view text) {
  Show(host_, *lblTotalTextSize, text);
}
void frmIndexMain::ShowNowProcessing(std::string_view text) {
  Show(host_, *lblNowProcessingFile, text);
}
void frmIndexMain::ShowCurrentFile(std::string_view text) { Show(host_, *lblCurrentFile, text); }
void frmIndexMain::ShowWordsFound(std::string_view text) {
  Show(host_, *lblDifferentWordsFoundSoFar, text);
}
void frmIndexMain::ShowProgressMark(std::string_view text) { Show(host_, *lblAsterisks, text); }

// The run's quit is the launcher's: Quit, closing the window, or leaving for the search module.
void frmIndexMain::ClearRequests() { launcher_.SetQuit(false); }
// The window has no stop of its own: the run's pause box stops it.
bool frmIndexMain::StopRequested() { return false; }
bool frmIndexMain::QuitRequested() { return launcher_.blnQuit(); }

}  // namespace tovl
