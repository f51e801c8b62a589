#pragma once
// The search module's window: the person names an index file, the top folder (or one file
// under it) and the search words, searches, reads the files found in the results box and asks
// for a report or a listing of the index. It reads its controls into the search module's form
// and calls the search module for every step; the module shows what it does through the
// window's SearchView (the results box, the labels, the captions of the search and report
// buttons) and asks it for the person's stop requests.
//
// The launcher makes it once and shows it when the module is called up, filling the top
// folder and index file first when the index module handed an index over; quitting or closing
// it hides it, makes it new (as a window loaded again) and shows the launcher.
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "modules/SearchView.h"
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
class QtHost;
class SearchModule;
struct SearchSettings;

class frmSearchMain : public QWidget, public SearchView {
  Q_OBJECT

 public:
  // The host's boxes and shared windows serve the window and its module.
  frmSearchMain(frmMain& launcher, QtHost& host, QWidget* parent = nullptr);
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

  // What the search module shows and asks. The files found are gathered and shown at once, when
  // the host shows what it gathered.
  void ShowFilesFound(std::string_view text) override;
  void AppendFileFound(std::string_view text) override;
  std::string FilesFoundText() const override;
  void ShowNumFilesFound(std::string_view text) override;
  void ShowSearchableWords(std::string_view text) override;
  void ShowIndexTitle(std::string_view title) override;
  void SetSearchRunning(bool running) override;
  void SetReportRunning(bool running) override;
  bool StopRequested() const override { return stopRequested_; }
  bool ReportStopRequested() const override { return reportStopRequested_; }
  bool QuitRequested() const override;

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The clear buttons, in the order of cmdClear.
  enum Clear {
    kClearResults,
    kClearTopFolder,
    kClearIndexFile,
    kClearSearchWords,
    kClearSingleFile
  };
  // The items of cboSettings.
  enum SettingsAction { kSaveForNextRun, kSaveToFile, kSaveBothWays, kLoadFromFile };
  static constexpr const char* kStopCaption = "Stop";
  static constexpr const char* kSearchCaption = "Search";
  static constexpr const char* kReportCaption = "Report ->";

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
  void WhileLocked(QPushButton* stopButton, const std::function<void()>& operation);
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
  void ShowGatheredFilesFound() const;

  frmMain& launcher_;
  QtHost& host_;
  std::unique_ptr<SearchModule> module_;
  QString strFullCaption_;
  std::string strManualAddress_;  // the address lblUserManualURL opens
  bool busy_ = false;
  bool quitRequested_ = false;
  // The search and the report running, and the person's requests to stop them.
  bool searchRunning_ = false;
  bool reportRunning_ = false;
  bool stopRequested_ = false;
  bool reportStopRequested_ = false;
  mutable std::string filesFoundGathered_;
  std::optional<ChangedFilesCheck> changedFilesCounted_;
};

}  // namespace tovl
