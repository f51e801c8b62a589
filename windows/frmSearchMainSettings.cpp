// The search window's settings: saved for the next run or to a file of the person's choice,
// loaded from one.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <utility>

#include "common/Language.h"
#include "common/ProgramTextNumbers.h"
#include "modules/SearchModule.h"
#include "modules/SearchSettings.h"
#include "windows/CommonDialog.h"
#include "windows/QtHost.h"
#include "windows/QtText.h"
#include "windows/Twips.h"
#include "windows/frmPopUp.h"
#include "windows/frmSearchMain.h"

namespace tovl {

// Choices made before startup completes are ignored, so setting the combo box while the window is
// being prepared neither saves nor loads.
void frmSearchMain::cboSettings_Click() {
  if (!blnStartupCompleted) return;
  cmdSettings_Click();
  SetFocusToNextInput();
}

void frmSearchMain::cmdSettings_Click() {
  // An empty path makes SaveSettings or LoadSettings ask for a file. Saving both ways writes the
  // next-run file silently, and the note pops up only after the chosen file is saved.
  switch (cboSettings->currentIndex()) {
    case kSaveForNextRun: SaveSettings(strDefaultSettingsFile, true); break;
    case kSaveToFile: SaveSettings("", true); break;
    case kSaveBothWays:
      SaveSettings(strDefaultSettingsFile, false);
      SaveSettings("", true);
      break;
    case kLoadFromFile: LoadSettings(""); break;
  }
}

SearchSettings frmSearchMain::CurrentSettings() {
  // ReadForm runs first so the settings hold what the controls show now, with the title taken from
  // the label.
  ReadForm();
  return {module_->form, FromQString(lblTitle[1]->text())};
}

// path is taken by value so a file chosen in the dialog can take its place; cancelling the dialog
// saves nothing.
void frmSearchMain::SaveSettings(std::string path, bool popUp) {
  if (path.empty()) {
    FileDialogRequest request;
    request.save = true;
    request.title = "Specify file for settings for search module";
    request.filter = "Settings file (*.usrs)";
    request.proposedName = ProposedSettingsName(PathFromQString(txbIndexFile->text()));
    path = ShowFileDialog(this, request);
    if (path.empty()) return;
  }
  // A failed write shows the error and returns before the note and the focus change.
  if (const Status written = WriteSettingsFile(path, CurrentSettings()); !written.Ok()) {
    host_.MsgBox("Error when attempting to save settings: " + written.Text(), MsgButtons::OK,
                 MsgIcon::Exclamation, "Save state");
    return;
  }
  if (popUp) {
    host_.PopUpWindow().PopUpNear(*cmdSettings, GetProgramText(text::kSettingsSaved), 2000, 380,
                                  2000);
  }
  // Focus goes to the search button only after a successful save.
  cmdSearch->setFocus();
}

void frmSearchMain::LoadSettings(std::string path) {
  if (path.empty()) {
    FileDialogRequest request;
    request.title = "Specify search module settings file";
    request.filter = "Settings file (*.usrs)";
    path = ShowFileDialog(this, request);
    // A cancelled dialog loads nothing, and the window is only repainted.
    if (path.empty()) {
      repaint();
      return;
    }
  }
  // Defaults are set first so any setting a short file lacks keeps its default value.
  SetDefaults();
  const SettingsFile file = ReadSettingsFile(path);
  // Settings are applied in line order, and only for the lines the file held.
  for (int line = 1; line <= file.linesRead; ++line) ApplySetting(line, file.settings);
  // A file shorter than kSettingsLines stops here, leaving the scope, top folder, index file and
  // clear buttons as they were.
  if (file.linesRead < kSettingsLines) return;
  // The top folder and index file pass through TopFolderFromSettings and IndexFileFromSettings
  // rather than going straight into the text boxes. Each clear button shows only when its box is
  // not empty.
  module_->ScopeChanged();
  const std::string top =
      TopFolderFromSettings(host_, file.settings.form.txbTopFolder, blnStartupCompleted);
  txbTopFolder->setText(PathToQString(top));
  cmdClear[kClearTopFolder]->setVisible(!top.empty());
  const std::string index = IndexFileFromSettings(file.settings.form.txbIndexFile);
  txbIndexFile->setText(PathToQString(index));
  cmdClear[kClearIndexFile]->setVisible(!index.empty());
  // The single-file clear button also needs the single-file option to be chosen.
  cmdClear[kClearSingleFile]->setVisible(!txbSingleFile->text().isEmpty() &&
                                         optSearchSingleFile->isChecked());
  repaint();
}

// One line of a settings file put into its control, whose own handlers then run as though the
// person had made the choice.
void frmSearchMain::ApplySetting(int line, const SearchSettings& settings) {
  const SearchForm& form = settings.form;
  // The line number is turned into a SettingsLine to pick the control; the header line sets
  // nothing.
  switch (SettingsLine(line)) {
    case SettingsLine::Header: break;
    case SettingsLine::SearchType: cboSearchType->setCurrentIndex(form.cboSearchType); break;
    case SettingsLine::MaxNumExtracts:
      txbMaxNumExtracts->setText(ToQString(form.txbMaxNumExtracts));
      break;
    case SettingsLine::SizeOfExtract:
      cboSizeOfExtract->setCurrentIndex(form.cboSizeOfExtract);
      break;
    case SettingsLine::SortMatches: chkSortMatches->setChecked(form.chkSortMatches); break;
    case SettingsLine::GenerateHTML: chkGenerateHTML->setChecked(form.chkGenerateHTML); break;
    case SettingsLine::DisplayDescriptions:
      chkDisplayDescriptions->setChecked(form.chkDisplayDescriptions);
      break;
    case SettingsLine::DisplayFilepaths:
      chkDisplayFilepaths->setChecked(form.chkDisplayFilepaths);
      break;
    case SettingsLine::OnQuitDeleteDataFile:
      chkOnQuitDeleteDataFile->setChecked(form.chkOnQuitDeleteDataFile);
      break;
    case SettingsLine::IndexFile:
    case SettingsLine::TopFolder: break;  // taken once the whole file is read
    case SettingsLine::Title: lblTitle[1]->setText(ToQString(settings.title)); break;
    case SettingsLine::HTMLReport:
      (form.optHTMLReport ? optHTMLReport : optTextReport)->setChecked(true);
      break;
    // Likewise chooses between a single file and all files.
    case SettingsLine::SearchAllFiles:
      (form.optSearchSingleFile ? optSearchSingleFile : optSearchAllFiles)->setChecked(true);
      break;
    case SettingsLine::SingleFile: txbSingleFile->setText(PathToQString(form.txbSingleFile)); break;
    case SettingsLine::SearchWords: txbSearchWords->setText(ToQString(form.txbSearchWords)); break;
  }
}

}  // namespace tovl
