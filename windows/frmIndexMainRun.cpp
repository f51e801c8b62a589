// The index window's runs: creating the index, listing the files a run would take and those
// the last run took, and the state of the controls while one goes.
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

#include "common/StrProc.h"
#include "index/ProjectFiles.h"
#include "windows/FormControls.h"
#include "windows/QtHost.h"
#include "windows/QtText.h"
#include "windows/Twips.h"
#include "windows/frmIndexMain.h"
#include "windows/frmLargeDisplay.h"

namespace tovl {

// While a run goes, the same button calls CreateIndex again instead of starting a second run.
void frmIndexMain::cmdExtractData_Click() {
  if (run_.IsRunning()) {
    run_.CreateIndex(ReadProject());  // pauses the run, or does nothing between walks
    return;
  }
  // The index and data file paths are kept from the trimmed project name and output folder before
  // the run starts.
  const std::string name = Trim(ProjectName());
  const ProjectFiles files(OutputFolder(), name);
  strIndexFilePath = files.index;
  strDataFilePath = files.data;
  // The button for listing indexed files stays hidden during the run and afterwards shows only if
  // run_.blnIndexCreated is set.
  ShowListFilesWhichWereIndexed(false);
  // Controls are disabled for the run, but the start button stays enabled and focused so a second
  // press can reach the running CreateIndex.
  EnableIndexControls(false, true);
  const RunOutcome outcome = run_.CreateIndex(ReadProject());
  EnableIndexControls(true, true);
  ShowListFilesWhichWereIndexed(run_.blnIndexCreated);
  // Focus follows the outcome: a completed run goes to listing what was indexed; a stop or
  // compression failure goes back to the start button; a refusal or no files goes to the first
  // empty field.
  switch (outcome) {
    case RunOutcome::Completed: cmdListFiles[1]->setFocus(); break;
    case RunOutcome::Stopped:
    case RunOutcome::CompressionFailed: cmdExtractData->setFocus(); break;
    case RunOutcome::Refused:
    case RunOutcome::NoFiles: FocusNextEmptyField(); break;
    default: break;
  }
}

void frmIndexMain::cmdListFiles_Click(int index) {
  PrepareLargeDisplay();
  frmLargeDisplay& display = host_.LargeDisplayWindow();
  // Index 1 lists what the last run indexed with no walk and leaves the controls enabled; index 0
  // walks the current selection with the controls disabled.
  if (index == 1) {
    run_.ListIndexedFiles();
    display.ShowDisplayState();
    display.SetCopyToClipboardButton();
    display.ShowEnd();
    return;
  }
  EnableIndexControls(false, false);
  const RunOutcome outcome = run_.ListFiles(ReadProject());
  if (outcome == RunOutcome::Stopped || outcome == RunOutcome::NoFiles) display.hide();
  if (outcome == RunOutcome::Listed) {
    display.ShowDisplayState();
    display.SetCopyToClipboardButton();
    display.ShowEnd();
    display.raise();
  }
  EnableIndexControls(true, false);
  if (!display.isVisible()) FocusNextEmptyField();  // closed by the person during the walk
}

// The listing window below the subfolder choices, reaching almost to this window's bottom,
// centred on the screen.
void frmIndexMain::PrepareLargeDisplay() {
  frmLargeDisplay& display = host_.LargeDisplayWindow();
  if (display.isMinimized()) display.showNormal();
  const QRect frame = frameGeometry();
  // The listing window's top is this window's frame top, plus the checkbox's offset inside this
  // window, plus 380 twips.
  const int top =
      frame.top() + chkExcludeFilesInTopFolder->mapTo(this, QPoint()).y() + TwipsToPixels(380);
  // The height is kept at 3000 twips or more even when this window is short.
  const int height = std::max(frame.bottom() - TwipsToPixels(200) - top, TwipsToPixels(3000));
  const int width = TwipsToPixels(6000);
  display.setGeometry((screen()->geometry().width() - width) / 2, top, width, height);
  display.txbOutput->setFont(QFont("Arial", 10));
  display.txbOutput->setReadOnly(true);
}

void frmIndexMain::EnableIndexControls(bool enabled, bool createRun) {
  EnableFormControls(*this, enabled, false, true, false);
  if (createRun) {
    cmdExtractData->setEnabled(true);
    cmdExtractData->setFocus();
  }
  // Quit is re-enabled and the start caption restored whatever enabled is.
  cmdQuit->setEnabled(true);
  cmdExtractData->setText(IndexModule::kCreateCaption);
  if (enabled) ShowTopFolderState();
}

void frmIndexMain::FocusNextEmptyField() {
  if (!isVisible() || !blnStartupCompleted) return;
  // The first entry whose flag is true and whose control is enabled gets focus, so an empty top
  // folder focuses its browse button, and the first listing button is the fallback.
  const std::pair<bool, QWidget*> fields[] = {
      {txbProjectName->text().isEmpty(), txbProjectName},
      {txbTopFolder->text().isEmpty(), cmdTopFolder},
      {txbTitle->text().isEmpty(), txbTitle},
      {txbOutputFolder->text().isEmpty(), cmdOutputFolder},
      {run_.blnIndexCreated, cmdSwitchToSearchModule},
      {true, cmdListFiles[0]},
  };
  for (const auto& [wanted, control] : fields) {
    if (wanted && control->isEnabled()) {
      control->setFocus();
      return;
    }
  }
}

void frmIndexMain::ShowListFilesWhichWereIndexed(bool visible) {
  cmdListFiles[1]->setVisible(visible);
}

}  // namespace tovl
