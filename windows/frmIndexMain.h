#pragma once
// The index module's window. The launcher makes it once and shows it when the module is called
// up; quitting or closing it hides it and shows the launcher again.
//
// The window reads its controls into a plain project and hands it to the index module, which
// shows a run's progress in the window's labels and its start button's caption through the
// window's IndexView. Its handlers are split by subject: frmIndexMain.cpp (making, loading,
// resetting, clearing, leaving), frmIndexMainRun.cpp (index runs and listings),
// frmIndexMainView.cpp (what a run shows), frmIndexMainSelection.cpp (the top folder,
// subfolders and exclusions), frmIndexMainSettings.cpp (settings files).
#include <QWidget>
#include <array>
#include <string>

#include "modules/IndexModule.h"
#include "modules/IndexProject.h"
#include "modules/IndexView.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace tovl {

class frmMain;
class QtHost;

class frmIndexMain : public QWidget, private IndexView {
  Q_OBJECT

 public:
  // The host's boxes and shared windows serve the window and its module.
  frmIndexMain(frmMain& launcher, QtHost& host, QWidget* parent = nullptr);

  QLineEdit* const txbTopFolder;
  QPushButton* const cmdQuit;

  // True once the window has finished starting: until then its combo boxes do not act and a
  // settings file that fails to load is not told of.
  bool blnStartupCompleted = false;

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void MakeControls();
  void ConnectHandlers();

  // Start-up, defaults and leaving (frmIndexMain.cpp).
  void Form_Load();
  void Form_Activate();
  void Form_Resize();
  void Form_Unload();
  void SetDefaults();
  void ClearProgressLabels();
  void ClearTotalLabels();
  void cmdReset_Click();
  void txbProjectName_TextEdited();
  void txbProjectName_LostFocus();
  void cboClear_Click();
  void cmdClear_Click();
  void cmdSwitchToSearchModule_Click();
  void cmdQuit_Click();

  // Runs (frmIndexMainRun.cpp).
  void cmdExtractData_Click();
  void cmdListFiles_Click(int index);
  void PrepareLargeDisplay();
  void EnableIndexControls(bool enabled, bool createRun);
  void FocusNextEmptyField();
  void ShowListFilesWhichWereIndexed(bool visible);

  // The selection (frmIndexMainSelection.cpp).
  void cmdTopFolder_Click();
  void cmdOutputFolder_Click();
  void cmdSelectSubfolders_Click();
  void cmdExcludeFiles_Click();
  void cmdExpandFilepathExclusions_Click();
  void txbExcludedFiles_LostFocus();
  void RefreshTopFolderState();
  void ShowTopFolderState();
  void CheckIncludedFolders();
  void CheckExcludedFiles();
  void ShowIncludedFoldersCount();
  void ShowExcludedFilesCount();

  // What a run shows, and the person's requests (frmIndexMainView.cpp).
  void SetStartCaption(std::string_view caption) override;
  void ShowTotalFiles(std::string_view text) override;
  void ShowTotalFileSize(std::string_view text) override;
  void ShowTotalTextSize(std::string_view text) override;
  void ShowNowProcessing(std::string_view text) override;
  void ShowCurrentFile(std::string_view text) override;
  void ShowWordsFound(std::string_view text) override;
  void ShowProgressMark(std::string_view text) override;
  void ClearRequests() override;
  bool StopRequested() override;
  bool QuitRequested() override;

  // Settings (frmIndexMainSettings.cpp).
  void cboSettings_Click();
  void cmdSettings_Click();
  void SaveSettings(std::string file, bool blnPopUp);
  void LoadSettings(std::string file);

  // The controls as a project, and a project into the controls.
  IndexProject ReadProject() const;
  void ApplyProject(const IndexProject& project);
  std::string TopFolder() const;
  std::string OutputFolder() const;
  std::string ProjectName() const;

  frmMain& launcher_;
  QtHost& host_;
  IndexModule run_;

  std::string strWindowCaption;
  std::string strManualAddress;  // the address lblUserManualURL shows and opens
  std::string strDefaultSettingsFile;
  std::string strLastSettingsFile;
  std::string strIndexFilePath;
  std::string strDataFilePath;
  bool blnTopFolderHasSubfolders = false;
  bool blnLoaded = false;
  bool blnActivatedSinceShown = false;
  bool blnCheckingProjectName = false;

  QLabel* lblIntro = nullptr;
  QLabel* lblProjectName = nullptr;
  QLineEdit* txbProjectName = nullptr;
  QLabel* lblSearchDomain = nullptr;
  QLineEdit* txbTitle = nullptr;
  QPushButton* cmdTopFolder = nullptr;
  QPushButton* cmdSelectSubfolders = nullptr;
  QPlainTextEdit* txbIncludedFolders = nullptr;
  QLabel* lblNumSubfoldersSelected = nullptr;
  QCheckBox* chkIncludeSubfoldersOfSubfolders = nullptr;
  QCheckBox* chkExcludeFilesInTopFolder = nullptr;
  QLabel* lblTopFolderIsEmpty = nullptr;
  QPushButton* cmdExcludeFiles = nullptr;
  QPlainTextEdit* txbExcludedFiles = nullptr;
  QLabel* lblNumExcludedFiles = nullptr;
  QLabel* lblExcludeFilepathsContaining = nullptr;
  QLineEdit* txbExcludedFilepaths = nullptr;
  QPushButton* cmdExpandFilepathExclusions = nullptr;
  QLabel* lblMinFilesize = nullptr;
  QLineEdit* txbMinimumFilesize = nullptr;
  QLabel* lblMaxFilesize = nullptr;
  QLineEdit* txbMaximumFilesize = nullptr;
  QCheckBox* chkExcludeSpecialLetters = nullptr;
  QPushButton* cmdOutputFolder = nullptr;
  QLineEdit* txbOutputFolder = nullptr;
  std::array<QPushButton*, 2> cmdListFiles{};
  QPushButton* cmdExtractData = nullptr;
  QPushButton* cmdSwitchToSearchModule = nullptr;
  QLabel* lblTotalNumFiles = nullptr;
  QLabel* lblTotalFileSize = nullptr;
  QLabel* lblTotalTextSize = nullptr;
  QLabel* lblNowProcessingFile = nullptr;
  QLabel* lblCurrentFile = nullptr;
  QLabel* lblDifferentWordsFoundSoFar = nullptr;
  QLabel* lblAsterisks = nullptr;
  QComboBox* cboSettings = nullptr;
  QPushButton* cmdSettings = nullptr;
  QComboBox* cboClear = nullptr;
  QPushButton* cmdClear = nullptr;
  QPushButton* cmdReset = nullptr;
  QLabel* lblUserManual = nullptr;
  QLabel* lblUserManualURL = nullptr;
  QLabel* lblQuorvexSystems = nullptr;
};

}  // namespace tovl
