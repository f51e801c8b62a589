// The index window's selection: the top folder and the output folder, the included subfolders,
// the excluded files, and the notes that tell what they hold.
#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "common/DiskProc.h"
#include "common/Folder.h"
#include "common/Language.h"
#include "common/ProgramTextNumbers.h"
#include "common/StrProc.h"
#include "index/ProjectFiles.h"
#include "index/SelectionCheck.h"
#include "modules/FileExclusion.h"
#include "windows/ChooseFolder.h"
#include "windows/PathLines.h"
#include "windows/QtHost.h"
#include "windows/QtText.h"
#include "windows/Twips.h"
#include "windows/frmFilepathExclusions.h"
#include "windows/frmIndexMain.h"
#include "windows/frmSelectSubfolders.h"

namespace tovl {
// Choosing a new top folder resets what depended on the old one. Included subfolders and excluded
// files are checked against the new folder and the top-files box is unticked. The index is marked
// as not created, so the list of indexed files and the word count stop showing. A cancelled dialog
// returns an empty path and changes nothing.
void frmIndexMain::cmdTopFolder_Click() {
  std::string folder =
      ChooseFolder(this, "Specify top folder containing files and subfolders to be indexed", false);
  if (folder.empty()) return;
  AddTrailingBackslash(folder);
  txbTopFolder->setText(PathToQString(folder));
  CheckIncludedFolders();
  CheckExcludedFiles();
  chkExcludeFilesInTopFolder->setChecked(false);
  RefreshTopFolderState();
  run_.blnIndexCreated = false;
  ShowListFilesWhichWereIndexed(false);
  lblDifferentWordsFoundSoFar->clear();
}

// A folder on a CD-ROM is refused by emptying the box. When the drive type cannot be read, the
// folder is accepted.
void frmIndexMain::cmdOutputFolder_Click() {
  std::string folder = ChooseFolder(this, "Specify folder for output files", true);
  if (folder.empty()) return;
  AddTrailingBackslash(folder);
  txbOutputFolder->setText(PathToQString(folder));
  ClearProgressLabels();
  std::int32_t driveType = kDriveUnknown;
  if (GetDriveType(folder, driveType).Ok() && driveType == kDriveCdRom) {
    host_.MsgBox("The output folder cannot be located on a CD-ROM.", MsgButtons::OK,
                 MsgIcon::Exclamation, "Error");
    txbOutputFolder->clear();
  } else {
    // The index file named when the project name was checked lies in the output folder.
    if (!strIndexFilePath.empty())
      strIndexFilePath = ProjectFiles(folder, Trim(ProjectName())).index;
    cmdExtractData->setFocus();
  }
}

// Opens the subfolder picker only once a top folder is given. Otherwise it warns, with the
// button's caption as the title, and moves focus to the first empty field. The picker receives the
// included folders as lines and offers at most 13 checkboxes.
void frmIndexMain::cmdSelectSubfolders_Click() {
  if (TopFolder().empty()) {
    host_.MsgBox(GetProgramText(text::kNoTopFolderYet), MsgButtons::OK, MsgIcon::Exclamation,
                 FromQString(cmdSelectSubfolders->text()));
    FocusNextEmptyField();
    return;
  }
  frmSelectSubfolders selection(host_, this);
  // Reset before exec so that a picker closed without accepting leaves the included folders
  // unchanged.
  selection.blnFolderSelectionAccepted = false;
  selection.strCaption = GetProgramText(text::kSelectSubfoldersCaption);
  selection.strTopFolder = TopFolder();
  selection.intMaxNumCheckboxes = 13;
  selection.setWindowIcon(windowIcon());
  // Over the index window from the button's top left down to near the window's bottom right.
  const QRect frame = frameGeometry();
  const QPoint button = cmdSelectSubfolders->mapTo(this, QPoint());
  // Example: with the button 40 px right and 300 px down inside a window framed at left 100 and
  // top 50, the picker's top is 50 twips above 350 and its left 50 twips right of 140. Its right
  // and bottom edges stop 150 and 200 twips short of the frame's edges.
  const int top = button.y() + frame.top() - TwipsToPixels(50);
  const int left = button.x() + frame.left() + TwipsToPixels(50);
  selection.setGeometry(left, top, frame.width() + frame.left() - left - TwipsToPixels(150),
                        frame.height() + frame.top() - top - TwipsToPixels(200));
  selection.strFoldersPassedToSelectFoldersForm = PathLines(*txbIncludedFolders);
  selection.exec();
  if (selection.blnFolderSelectionAccepted) {
    std::string folders = selection.strFoldersReturnedFromSelectFoldersForm;
    // The picker's list ends in CR LF, which is stripped so the box holds no empty last line.
    StripTrailing(folders, kCrLf);
    txbIncludedFolders->setPlainText(PathLinesText(folders));
    RefreshTopFolderState();
    ShowExcludedFilesCount();
  }
  FocusNextEmptyField();
}

void frmIndexMain::cmdExpandFilepathExclusions_Click() {
  // The exclusions window is handed txbExcludedFilepaths itself, so nothing is read back here
  // after it closes.
  frmFilepathExclusions exclusions(*this, *txbExcludedFilepaths);
  exclusions.exec();
}

// Several existing files can be picked at once, starting in the top folder. AddExcludedFiles
// merges the picks with the project as the window holds it, and its result replaces the box's
// text. A cancelled dialog changes nothing.
void frmIndexMain::cmdExcludeFiles_Click() {
  QFileDialog dialog(this, ToQString(GetProgramText(text::kSelectFilesToExclude)),
                     PathToQString(TopFolder()));
  dialog.setFileMode(QFileDialog::ExistingFiles);
  if (dialog.exec() != QDialog::Accepted) return;
  std::vector<std::string> chosen;
  for (const QString& file : dialog.selectedFiles()) chosen.push_back(PathFromQString(file));
  txbExcludedFiles->setPlainText(PathLinesText(
      AddExcludedFiles(host_, ReadProject(), chosen, FromQString(cmdExcludeFiles->text()))));
  ShowExcludedFilesCount();
}

// Typed or pasted exclusions are put in sorted order when the box loses focus, and the count is
// shown again.
void frmIndexMain::txbExcludedFiles_LostFocus() {
  txbExcludedFiles->setPlainText(PathLinesText(SortedLines(PathLines(*txbExcludedFiles))));
  ShowExcludedFilesCount();
}

// The progress labels of an earlier run are cleared whenever the selection's shown state is
// refreshed.
void frmIndexMain::RefreshTopFolderState() {
  ShowTopFolderState();
  ClearProgressLabels();
}

// Decides which selection controls show from what the top folder holds, in three cases: no top
// folder, a top folder without subfolders, and one with subfolders, where the count of included
// folders decides the rest. Example: a top folder with no files of its own but two included
// subfolders shows the empty-folder note and hides the top-files box. File exclusion is still
// enabled, because that button is enabled again once a subfolder is included.
void frmIndexMain::ShowTopFolderState() {
  lblTopFolderIsEmpty->clear();
  const bool hasTopFolder = !TopFolder().empty();
  cmdExcludeFiles->setEnabled(hasTopFolder);
  txbExcludedFiles->setEnabled(hasTopFolder);
  lblNumExcludedFiles->setVisible(hasTopFolder);
  lblTopFolderIsEmpty->hide();
  if (!hasTopFolder) {
    // With no folder the subfolder flag is cleared, so nothing later reads a value left from the
    // previous folder.
    blnTopFolderHasSubfolders = false;
    chkExcludeFilesInTopFolder->setChecked(false);
    chkExcludeFilesInTopFolder->hide();
    cmdSelectSubfolders->setEnabled(false);
    chkIncludeSubfoldersOfSubfolders->hide();
    lblNumSubfoldersSelected->hide();
    return;
  }
  const TopFolderContents contents = ReadTopFolderContents(TopFolder());
  blnTopFolderHasSubfolders = contents.hasSubfolders;
  ShowExcludedFilesCount();
  if (contents.files == 0) {
    lblTopFolderIsEmpty->setText(ToQString(GetProgramText(text::kTopFolderEmpty)));
    lblTopFolderIsEmpty->show();
    cmdExcludeFiles->setEnabled(false);
  }
  cmdSelectSubfolders->setEnabled(blnTopFolderHasSubfolders);
  // The top-files box shows only when files lie in the top folder and subfolders exist as well.
  chkExcludeFilesInTopFolder->setVisible(contents.files > 0 && blnTopFolderHasSubfolders);
  chkExcludeFilesInTopFolder->setText(ToQString(ExcludeTopFilesCaption(contents.files)));
  lblNumSubfoldersSelected->show();
  if (!blnTopFolderHasSubfolders) {
    chkExcludeFilesInTopFolder->setChecked(false);
    chkIncludeSubfoldersOfSubfolders->hide();
    txbIncludedFolders->setEnabled(false);
    lblNumSubfoldersSelected->setText(ToQString(GetProgramText(text::kTopFolderNoSubfolders)));
    return;
  }
  txbIncludedFolders->setEnabled(true);
  chkExcludeFilesInTopFolder->setEnabled(true);
  const auto included =
      static_cast<std::int32_t>(ParseLines(PathLines(*txbIncludedFolders)).size());
  // The deeper-subfolders box shows once at least one subfolder is included, with its caption
  // worded for one or for several.
  chkIncludeSubfoldersOfSubfolders->setVisible(included > 0);
  chkIncludeSubfoldersOfSubfolders->setText(ToQString(GetProgramText(
      included == 1 ? text::kIncludeSubfoldersOfOne : text::kIncludeSubfoldersOfSeveral)));
  if (included > 0) {
    cmdExcludeFiles->setEnabled(true);
    ShowIncludedFoldersCount();
  } else {
    lblNumSubfoldersSelected->setText(ToQString(GetProgramText(text::kNoSubfoldersIncluded)));
    // Unticked whenever no subfolder is included, though the box stays visible when the top folder
    // has files.
    chkExcludeFilesInTopFolder->setChecked(false);
  }
}

// The list is rewritten only when KeepExistingFolders reports a change, so an unchanged box keeps
// its text and cursor. The count is shown again either way.
void frmIndexMain::CheckIncludedFolders() {
  bool changed = false;
  const std::string kept =
      KeepExistingFolders(TopFolder(), PathLines(*txbIncludedFolders), changed);
  if (changed) txbIncludedFolders->setPlainText(PathLinesText(kept));
  ShowIncludedFoldersCount();
}

// The same check, made for the excluded files against the top folder.
void frmIndexMain::CheckExcludedFiles() {
  bool changed = false;
  const std::string kept = KeepExistingFiles(TopFolder(), PathLines(*txbExcludedFiles), changed);
  if (changed) txbExcludedFiles->setPlainText(PathLinesText(kept));
  ShowExcludedFilesCount();
}

// Counts the lines ParseLines finds in the box; IncludedFoldersCountText gives the label's wording
// for that count.
void frmIndexMain::ShowIncludedFoldersCount() {
  const auto count = static_cast<std::int32_t>(ParseLines(PathLines(*txbIncludedFolders)).size());
  lblNumSubfoldersSelected->setText(ToQString(IncludedFoldersCountText(count)));
}

void frmIndexMain::ShowExcludedFilesCount() {
  const auto count = static_cast<std::int32_t>(ParseLines(PathLines(*txbExcludedFiles)).size());
  lblNumExcludedFiles->setText(ToQString(ExcludedFilesCountText(count)));
}

}  // namespace tovl
