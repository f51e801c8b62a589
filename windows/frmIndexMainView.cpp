// What the index window shows while a run goes, and the requests it passes on: the window as
// its module's IndexView.
#include <QLabel>
#include <QPushButton>

#include "windows/QtText.h"
#include "windows/WindowsHost.h"
#include "windows/frmIndexMain.h"
#include "windows/frmMain.h"

namespace tovl {
namespace {

// What was written piece by piece into a shared window is shown before the label changes.
template <typename Control>
void Show(Control& control, std::string_view text) {
  WindowsHost().ShowAppendedText();
  control.setText(ToQString(text));
}

}  // namespace

void frmIndexMain::SetStartCaption(std::string_view caption) { Show(*cmdExtractData, caption); }
void frmIndexMain::ShowTotalFiles(std::string_view text) { Show(*lblTotalNumFiles, text); }
void frmIndexMain::ShowTotalFileSize(std::string_view text) { Show(*lblTotalFileSize, text); }
void frmIndexMain::ShowTotalTextSize(std::string_view text) { Show(*lblTotalTextSize, text); }
void frmIndexMain::ShowNowProcessing(std::string_view text) { Show(*lblNowProcessingFile, text); }
void frmIndexMain::ShowCurrentFile(std::string_view text) { Show(*lblCurrentFile, text); }
void frmIndexMain::ShowWordsFound(std::string_view text) {
  Show(*lblDifferentWordsFoundSoFar, text);
}
void frmIndexMain::ShowProgressMark(std::string_view text) { Show(*lblAsterisks, text); }

// The run's quit is the launcher's: Quit, closing the window, or leaving for the search module.
void frmIndexMain::ClearRequests() { launcher_.SetQuit(false); }
// The window has no stop of its own: the run's pause box stops it.
bool frmIndexMain::StopRequested() { return false; }
bool frmIndexMain::QuitRequested() { return launcher_.blnQuit(); }

}  // namespace tovl
