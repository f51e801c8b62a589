#pragma once
// The search module's window: the person names an index file, the top folder (or one file
// under it) and the search words, searches, reads the files found in the results box and asks
// for a report or a listing of the index. It reads its controls into the search module's form
// and calls the search module for every step; the module writes back through the host by
// control name (the results box "txbFiles", "lblNumFilesFound", the captions of "cmdSearch"
// and "cmdGenerateHTML").
//
// The launcher makes it once and shows it when the module is called up, filling the top
// folder and index file first when the index module handed an index over; quitting or closing
// it hides it, makes it new (as a window loaded again) and shows the launcher.
#include <QWidget>
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "search/ChangedFiles.h"

class QCheckBox;
class QCloseEvent;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTimer;

namespace tovl {

class frmMain;
class SearchModule;
struct SearchSettings;

class frmSearchMain : public QWidget {
  Q_OBJECT

 public:
  explicit frmSearchMain(frmMain& launcher, QWidget* parent = nullptr);
  ~frmSearchMain() override;

  // The controls, in reading order.
  std::array<QLabel*, 2> const lblTitle;
  QPushButton* const cmdIndexFile;
  QLineEdit* const txbIndexFile;
  QPushButton* const cmdTopFolder;
  QLineEdit* const txbTopFolder;
  QRadioButton* const optSearchAllFiles;
  QRadioButton* const optSearchSingleFile;
  QPushButton* const cmdSpecifyFile;
  QLineEdit* const txbSingleFile;
  QPushButton* const cmdListIndexedFiles;
  QGroupBox* const fraListIndexedFilesBy;
  QRadioButton* const optAlphabetically;
  QRadioButton* const optByFolder;
  QLabel* const lblSearchableWords;
  QLabel* const lblSearchWords;
  QLineEdit* const txbSearchWords;
  QLabel* const lblSearchType;
  QComboBox* const cboSearchType;
  QPushButton* const cmdSearch;
  QLabel* const lblNumFilesFound;
  QPlainTextEdit* const txbFiles;
  QPushButton* const cmdCopyToClipboard;
  QCheckBox* const chkGenerateHTML;
  QCheckBox* const chkSortMatches;
  QCheckBox* const chkDisplayDescriptions;
  QCheckBox* const chkDisplayFilepaths;
  QGroupBox* const fraReport;
  QRadioButton* const optHTMLReport;
  QRadioButton* const optTextReport;
  QPushButton* const cmdGenerateHTML;
  QLabel* const lblMaxNumExtracts;
  QLineEdit* const txbMaxNumExtracts;
  QLabel* const lblLeaveBlank;
  QLabel* const lblSizeOfExtract;
  QComboBox* const cboSizeOfExtract;
  QComboBox* const cboSettings;
  QPushButton* const cmdSettings;
  QCheckBox* const chkOnQuitDeleteDataFile;
  QPushButton* const cmdQuit;
  QLabel* const lblUserManual;
  QLabel* const lblUserManualURL;
  QLabel* const lblQuorvexSystems;
  // Clear buttons of the results box, top folder, index file, search words and single file.
  std::array<QPushButton*, 5> const cmdClear;
  QTimer* const Timer1;
  // Beside the size of the index: how many of its files changed since it was made.
  QLabel* const lblChangedFiles;

  bool blnStartupCompleted = false;
  std::string strDefaultSettingsFile;

  void SetDefaults();
  void SetFocusToNextInput();
  void SaveSettings(std::string path, bool popUp);
  void LoadSettings(std::string path);
  void AdjustCopyToClipboardButton();

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Form_Load();
  void Form_Activate();
  void Timer1_Timer();
  void cmdIndexFile_Click();
  void cmdTopFolder_Click();
  void cmdSpecifyFile_Click();
  void optSearchAllFiles_Click();
  void optSearchSingleFile_Click();
  void txbTopFolder_Change();
  void cmdListIndexedFiles_Click();
  void txbSearchWords_Change();
  void cmdSearch_Click();
  void cmdGenerateHTML_Click();
  void chkSortMatches_Click();
  void cmdClear_Click(int index);
  void cmdCopyToClipboard_Click();
  void cboSettings_Click();
  void cmdSettings_Click();
  void cmdQuit_Click();

  // The window's controls as the search module reads them, and back where it changed them.
  void ReadForm();
  void ShowFormChanges();
  SearchSettings CurrentSettings();
  void ApplySetting(int line, const SearchSettings& settings);
  // Runs one of the module's long operations with the window locked but for Quit, the results
  // box and the stop button named; unlocks it however the operation ends and finishes a quit
  // asked for meanwhile.
  template <typename Operation>
  void WhileLocked(QPushButton* stopButton, Operation operation);
  void ShowScopeBold();
  // Places the large display window for the listing of indexed files or for the text report.
  enum class LargeDisplayPlace { OverTheSingleFile, BelowTheSearchType };
  void PlaceLargeDisplay(LargeDisplayPlace place);
  void Unload();
  // Counts, on a thread of its own, the files of the loaded index changed since it was made,
  // unless the same index under the same top folder was counted last; the count is shown when
  // it ends if that index is still the one loaded.
  void CountChangedFiles();
  void ShowChangedFiles(const ChangedFilesCheck& counted, std::int32_t changed);

  frmMain& launcher_;
  std::unique_ptr<SearchModule> module_;
  QString strFullCaption_;
  std::string strManualAddress_;  // the address lblUserManualURL opens
  bool busy_ = false;
  bool quitRequested_ = false;
  std::optional<ChangedFilesCheck> changedFilesCounted_;
};

}  // namespace tovl
