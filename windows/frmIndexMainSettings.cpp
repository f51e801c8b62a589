// The index window's settings: saved for the next run or to a file of the person's choice,
// loaded from one.
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>

#include "common/Cp1252.h"
#include "common/Folder.h"
#include "common/Language.h"
#include "common/ProgramTextNumbers.h"
#include "common/StrProc.h"
#include "modules/Host.h"
#include "modules/IndexSettings.h"
#include "windows/QtHost.h"
#include "windows/QtText.h"
#include "windows/Twips.h"
#include "windows/frmIndexMain.h"
#include "windows/frmPopUp.h"

namespace tovl {
namespace {

// Name filter for both file dialogs; setDefaultSuffix adds the same extension to a typed name that
// lacks one.
constexpr const char* kSettingsFilter = "Settings file (*.usri)";

// Numbered as the settings combo box's items. cmdSettings_Click compares the box's current index
// with these values, so their order must match the box.
enum SettingsItem { kSaveForNextRun, kSaveToFile, kSaveInBothWays, kLoadFromFile };

void Warn(Host& host, const std::string& text, const char* title) {
  host.MsgBox(text, MsgButtons::OK, MsgIcon::Exclamation, title);
}

// A file dialog for settings files, opened in the folder of the last file chosen.
std::string ChooseSettingsFile(QWidget* owner, const char* title, QFileDialog::AcceptMode mode,
                               const std::string& lastFile, const std::string& suggestedName) {
  QFileDialog dialog(owner, title);
  dialog.setAcceptMode(mode);
  dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile
                                                     : QFileDialog::ExistingFile);
  dialog.setNameFilter(kSettingsFilter);
  dialog.setDefaultSuffix("usri");
  if (!lastFile.empty()) dialog.setDirectory(PathToQString(FolderOf(lastFile)));
  if (!suggestedName.empty()) dialog.selectFile(PathToQString(suggestedName));
  // A cancelled dialog gives an empty path, which the callers take as nothing to do.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return PathFromQString(dialog.selectedFiles().constFirst());
}

}  // namespace

// Before startup is complete, changing the combo box only selects an item and neither saves nor
// loads.
void frmIndexMain::cboSettings_Click() {
  if (blnStartupCompleted) cmdSettings_Click();
}

void frmIndexMain::cmdSettings_Click() {
  switch (cboSettings->currentIndex()) {
    case kSaveForNextRun: SaveSettings(strDefaultSettingsFile, true); break;
    case kSaveToFile: SaveSettings("", true); break;
    // The default file is saved without a note and the chosen file with one, so one pop-up reports
    // both saves.
    case kSaveInBothWays:
      SaveSettings(strDefaultSettingsFile, false);
      SaveSettings("", true);
      break;
    case kLoadFromFile: LoadSettings(""); break;
    default: break;
  }
  FocusNextEmptyField();
}

// An empty path asks for a file, suggesting the trimmed project name with .usri. Only a path the
// person chose is remembered as the folder the next dialog opens in. A failed save shows its error
// text, converted from UTF-8 to CP1252, and ends before the note and the focus change.
void frmIndexMain::SaveSettings(std::string file, bool blnPopUp) {
  if (file.empty()) {
    const std::string name = Trim(ProjectName());
    file = ChooseSettingsFile(this, "Specify file for settings for index module",
                              QFileDialog::AcceptSave, strLastSettingsFile,
                              name.empty() ? "" : name + ".usri");
    if (file.empty()) return;
    strLastSettingsFile = file;
  }
  if (const Status saved = SaveIndexSettings(file, ReadProject()); !saved.Ok()) {
    Warn(host_, "Error when attempting to save settings: " + Utf8ToCp1252(saved.Text()),
         "Save settings");
    return;
  }
  if (blnPopUp) {
    host_.PopUpWindow().PopUpNear(*cmdSettings, GetProgramText(text::kSettingsSaved), 2000, 380,
                                  2000);
  }
  cmdExtractData->setFocus();
}

// Has three outcomes. A file that is not a settings file gives a warning, yet the project
// LoadIndexSettings returned is still applied. Any other failure warns only after startup and
// restores the defaults. Success applies the project and unticks special-letter exclusion.
void frmIndexMain::LoadSettings(std::string file) {
  if (file.empty()) {
    file = ChooseSettingsFile(this, "Specify index module settings file", QFileDialog::AcceptOpen,
                              strLastSettingsFile, "");
    if (file.empty()) return;
    strLastSettingsFile = file;
    ShowListFilesWhichWereIndexed(false);
  }
  const LoadedIndexSettings loaded = LoadIndexSettings(file, ReadProject());
  if (loaded.status.Code() == kNotASettingsFile) {
    Warn(host_, "Invalid input.  Probably this is not a settings file for this index module.",
         "Load settings");
    ApplyProject(loaded.project);
    ClearProgressLabels();
    return;
  }
  if (loaded.status.Ok()) {
    ApplyProject(loaded.project);
    chkExcludeSpecialLetters->setChecked(false);
  } else {
    if (blnStartupCompleted) {
      Warn(host_, "Error when attempting to load settings: " + Utf8ToCp1252(loaded.status.Text()),
           "Load config");
    }
    SetDefaults();
  }
  // Only once the window is set up are the project name, progress labels, top-folder controls and
  // excluded-files count brought in line with the loaded settings.
  if (blnStartupCompleted) {
    txbProjectName_LostFocus();
    ClearProgressLabels();
    RefreshTopFolderState();
    ShowExcludedFilesCount();
  }
  if (isVisible()) FocusNextEmptyField();
}

}  // namespace tovl
