/*
 * Drives the search module's window. It builds and lays out the controls, keeps their enabled and
 * visible states in step with what has been entered, and runs long operations under a lock. The
 * window owns a SearchModule, made with the host and this window and made anew by SetDefaults on
 * each Form_Load. The results box is wired through FoundFileActions to that module, so a line can
 * be turned into a preview subject. A one-second timer keeps the scope options and the results
 * buttons current. WhileLocked brackets an operation with busy_, and a quit asked for meanwhile is
 * finished by Unload, which resets the window with Form_Load and hands back to the launcher.
 */
#include "windows/frmSearchMain.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextCursor>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <utility>

#include "common/FileProc.h"
#include "common/Folder.h"
#include "common/Language.h"
#include "common/ProgramTextNumbers.h"
#include "common/UserManual.h"
#include "modules/ControlNames.h"
#include "modules/PreviewSubject.h"
#include "modules/SearchModule.h"
#include "modules/SearchSettings.h"
#include "windows/FormControls.h"
#include "windows/FoundFileActions.h"
#include "windows/LauncherColours.h"
#include "windows/NamedControl.h"
#include "windows/QtHost.h"
#include "windows/QtText.h"
#include "windows/Twips.h"
#include "windows/frmMain.h"
#include "windows/frmPreview.h"
#include "windows/weblink.h"

namespace tovl {
namespace {

// Widths in twips of the copy button for its two captions, chosen in AdjustCopyToClipboardButton.
constexpr int kCopySelectionWidth = 3700, kCopyAllWidth = 2400;
constexpr int kStartWidth = 10800, kStartHeight = 9600;
constexpr std::size_t kSchemeLength = 7;  // "http://", "file://"
// Milliseconds between Timer1 ticks.
constexpr int kTimerInterval = 1000;
// The caption while minimised, set in changeEvent.
constexpr const char* kMinimisedCaption = "TOVL -- Search Module";

QPushButton* Button(QWidget* parent, std::string_view name, const char* caption) {
  auto* button = Named(new QPushButton(caption, parent), name);
  button->setAutoDefault(false);
  return button;
}

QLabel* Label(QWidget* parent, std::string_view name, const char* caption) {
  return Named(new QLabel(caption, parent), name);
}

QLineEdit* TextBox(QWidget* parent, const char* name, bool locked) {
  auto* box = Named(new QLineEdit(parent), name);
  box->setReadOnly(locked);
  return box;
}

QRadioButton* Option(QWidget* parent, const char* name, const char* caption) {
  return Named(new QRadioButton(caption, parent), name);
}

QCheckBox* Check(QWidget* parent, const char* name, const char* caption) {
  return Named(new QCheckBox(caption, parent), name);
}

QComboBox* Combo(QWidget* parent, const char* name) { return Named(new QComboBox(parent), name); }

QGroupBox* Frame(QWidget* parent, const char* name, const char* caption) {
  return Named(new QGroupBox(caption, parent), name);
}

// The object name carries the index, and the screen-reader name says what is cleared. For example,
// index 2 with "top folder" gives "cmdClear(2)" and "Clear top folder".
QPushButton* ClearButton(QWidget* parent, int index, const char* what) {
  const std::string name = "cmdClear(" + std::to_string(index) + ")";
  QPushButton* button = Button(parent, name, "Clear");
  button->setAccessibleName(QString("Clear ") + what);
  return button;
}

// Items are cleared first, so each Form_Load does not add to the list. setCurrentIndex emits
// currentIndexChanged, and for two combos that is connected to SetFocusToNextInput.
void SetItems(QComboBox& combo, const QStringList& items, int selected) {
  combo.clear();
  combo.addItems(items);
  combo.setCurrentIndex(selected);
}

}  // namespace

// The braced cmdClear list must follow the numeric order of the kClear constants, because the
// buttons are looked up as cmdClear[kClear...]. Form_Load runs only after every signal is
// connected, so signals raised while the defaults are set reach their slots. SetFocusToNextInput
// moves focus only once the window is visible.
frmSearchMain::frmSearchMain(frmMain& launcher, QtHost& host, QWidget* parent)
    : QWidget(parent, Qt::Window),
      lblTitle{Label(this, "lblTitle(0)", "Title:"), Label(this, control::lblTitle1, "")},
      cmdIndexFile(Button(this, "cmdIndexFile", "Index file")),
      txbIndexFile(TextBox(this, "txbIndexFile", true)),
      cmdTopFolder(Button(this, "cmdTopFolder", "Top folder")),
      txbTopFolder(TextBox(this, "txbTopFolder", true)),
      optSearchAllFiles(Option(this, "optSearchAllFiles", "Search all indexed files")),
      optSearchSingleFile(Option(this, "optSearchSingleFile", "Search a single indexed file")),
      cmdSpecifyFile(Button(this, "cmdSpecifyFile", "Specify file")),
      txbSingleFile(TextBox(this, "txbSingleFile", true)),
      cmdListIndexedFiles(Button(this, "cmdListIndexedFiles", "List indexed files")),
      fraListIndexedFilesBy(Frame(this, "fraListIndexedFilesBy", "")),
      optAlphabetically(Option(fraListIndexedFilesBy, "optAlphabetically", "alphabetically")),
      optByFolder(Option(fraListIndexedFilesBy, "optByFolder", "by folder")),
      lblSearchableWords(Label(this, control::lblSearchableWords, "")),
      lblSearchWords(Label(this, "lblSearchWords", "Search words:")),
      txbSearchWords(TextBox(this, "txbSearchWords", false)),
      lblSearchType(Label(this, "lblSearchType", "Search type:")),
      cboSearchType(Combo(this, "cboSearchType")),
      cmdSearch(Button(this, control::cmdSearch, kSearchCaption)),
      lblNumFilesFound(Label(this, control::lblNumFilesFound, "")),
      txbFiles(new QPlainTextEdit(this)),
      cmdCopyToClipboard(Button(this, "cmdCopyToClipboard", "")),
      chkGenerateHTML(Check(this, "chkGenerateHTML", "Generate report on completion of search")),
      chkSortMatches(Check(this, "chkSortMatches", "Sort files found by search word occurrence")),
      chkDisplayDescriptions(
          Check(this, "chkDisplayDescriptions", "Include descriptions in report")),
      chkDisplayFilepaths(Check(this, "chkDisplayFilepaths", "Include filepaths in HTML report")),
      fraReport(Frame(this, "fraReport", "Report")),
      optHTMLReport(Option(fraReport, "optHTMLReport", "HTML")),
      optTextReport(Option(fraReport, "optTextReport", "Text")),
      cmdGenerateHTML(Button(this, control::cmdGenerateHTML, kReportCaption)),
      lblMaxNumExtracts(Label(this, "lblMaxNumExtracts", "Maximum number of extracts:")),
      txbMaxNumExtracts(TextBox(this, "txbMaxNumExtracts", false)),
      lblLeaveBlank(Label(this, "lblLeaveBlank", "Leave blank if no limit.")),
      lblSizeOfExtract(Label(this, "lblSizeOfExtract", "Size of extract:")),
      cboSizeOfExtract(Combo(this, "cboSizeOfExtract")),
      cboSettings(Combo(this, "cboSettings")),
      cmdSettings(Button(this, "cmdSettings", "Settings -->")),
      chkOnQuitDeleteDataFile(
          Check(this, "chkOnQuitDeleteDataFile", "On quit delete the data file")),
      cmdQuit(Button(this, "cmdQuit", "Quit")),
      lblUserManual(Label(this, "lblUserManual", "User manual:")),
      lblUserManualURL(Label(this, "lblUserManualURL", "")),
      lblQuorvexSystems(Label(this, "lblQuorvexSystems", "Quorvex Systems")),
      cmdClear{ClearButton(this, kClearResults, "results"),
               ClearButton(this, kClearTopFolder, "top folder"),
               ClearButton(this, kClearIndexFile, "index file"),
               ClearButton(this, kClearSearchWords, "search words"),
               ClearButton(this, kClearSingleFile, "single file")},
      Timer1(new QTimer(this)),
      lblChangedFiles(Label(this, "lblChangedFiles", "")),
      launcher_(launcher),
      host_(host) {
  setObjectName("frmSearchMain");
  // The host calls back into this window to show gathered text. The destructor unregisters the
  // callback, so the host never calls into a destroyed window.
  host_.ShowGatheredTextWith([this] { ShowGatheredFilesFound(); });
  txbFiles->setObjectName(ObjectName(control::txbFiles));
  txbFiles->setReadOnly(true);
  // Only the program writes the results box: nothing there to undo, and keeping the record of
  // each line written would cost a search that lists 500 files a good part of its time.
  txbFiles->setUndoRedoEnabled(false);
  txbFiles->setAccessibleName("Files found");
  // Mouse events go to a scroll area's viewport, not to the box, so the filter watches the
  // viewport.
  txbFiles->viewport()->installEventFilter(this);
  FoundFileActions::Attach(
      *txbFiles,
      [this](int line, int lineCount, const LineAt& lineAt) {
        // module_ is dereferenced at each call, so the lookup follows the module made anew by each
        // SetDefaults.
        return SubjectInResults(host_, *module_, line, lineCount, lineAt);
      },
      *this, host_);
  Timer1->setObjectName("Timer1");
  txbIndexFile->setAccessibleName("Index file");
  txbTopFolder->setAccessibleName("Top folder");
  txbSingleFile->setAccessibleName("Single file");
  cboSettings->setAccessibleName("Settings action");
  // The labels that show a result have no name of their own: a screen reader reads their text.
  lblSearchWords->setBuddy(txbSearchWords);
  lblSearchType->setBuddy(cboSearchType);
  lblMaxNumExtracts->setBuddy(txbMaxNumExtracts);
  lblSizeOfExtract->setBuddy(cboSizeOfExtract);
  fraListIndexedFilesBy->setAccessibleName("List indexed files by");
  lblSearchableWords->setWordWrap(true);
  // The filter turns Enter in the search words into a click on Search.
  txbSearchWords->installEventFilter(this);
  for (QLabel* link : {lblUserManualURL, lblQuorvexSystems}) {
    link->setCursor(Qt::PointingHandCursor);
    link->installEventFilter(this);
    QPalette palette = link->palette();
    palette.setColor(QPalette::WindowText, LinkColour());
    link->setPalette(palette);
  }
  lblQuorvexSystems->setToolTip("Click here for the maker's web site.");

  // Reading order: the index and its scope, the words and the search, the files found, the
  // report and its options, the settings, then the links.
  auto* grid = new QGridLayout;
  grid->addWidget(lblTitle[0], 0, 0);
  grid->addWidget(lblTitle[1], 0, 1, 1, 2);
  grid->addWidget(cmdIndexFile, 1, 0);
  grid->addWidget(txbIndexFile, 1, 1);
  grid->addWidget(cmdClear[kClearIndexFile], 1, 2);
  grid->addWidget(cmdTopFolder, 2, 0);
  grid->addWidget(txbTopFolder, 2, 1);
  grid->addWidget(cmdClear[kClearTopFolder], 2, 2);
  auto* scope = new QHBoxLayout;
  scope->addWidget(optSearchAllFiles);
  scope->addWidget(optSearchSingleFile);
  scope->addStretch();
  grid->addLayout(scope, 3, 0, 1, 3);
  // The single file and the listing of indexed files share one place; one is shown at a time.
  auto* listingBy = new QHBoxLayout(fraListIndexedFilesBy);
  listingBy->setContentsMargins(6, 0, 6, 0);
  listingBy->addWidget(optAlphabetically);
  listingBy->addWidget(optByFolder);
  listingBy->addStretch();
  grid->addWidget(cmdSpecifyFile, 4, 0);
  // Two cells are shared: (4,0) by cmdSpecifyFile and cmdListIndexedFiles, and (4,1) by
  // txbSingleFile and the listing frame.
  grid->addWidget(cmdListIndexedFiles, 4, 0);
  grid->addWidget(txbSingleFile, 4, 1);
  grid->addWidget(fraListIndexedFilesBy, 4, 1);
  grid->addWidget(cmdClear[kClearSingleFile], 4, 2);
  // Both keep their room while the other is shown: nothing moves when the scope changes.
  for (QWidget* shared : std::initializer_list<QWidget*>{cmdSpecifyFile, cmdListIndexedFiles,
                                                         txbSingleFile, fraListIndexedFilesBy}) {
    QSizePolicy policy = shared->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    shared->setSizePolicy(policy);
  }
  auto* indexSize = new QHBoxLayout;
  indexSize->addWidget(lblSearchableWords, 1);
  indexSize->addWidget(lblChangedFiles);
  grid->addLayout(indexSize, 5, 0, 1, 3);
  grid->addWidget(lblSearchWords, 6, 0);
  grid->addWidget(txbSearchWords, 6, 1);
  grid->addWidget(cmdClear[kClearSearchWords], 6, 2);
  grid->addWidget(lblSearchType, 7, 0);
  auto* typeAndSearch = new QHBoxLayout;
  typeAndSearch->addWidget(cboSearchType);
  typeAndSearch->addStretch();
  typeAndSearch->addWidget(cmdSearch);
  grid->addLayout(typeAndSearch, 7, 1);
  grid->setColumnStretch(1, 1);

  auto* copying = new QHBoxLayout;
  copying->addWidget(cmdClear[kClearResults]);
  copying->addStretch();
  copying->addWidget(cmdCopyToClipboard);
  copying->addStretch();

  auto* reportKind = new QHBoxLayout(fraReport);
  reportKind->addWidget(optHTMLReport);
  reportKind->addWidget(optTextReport);
  // The report options in rows, each check box beside the choice on its line.
  auto* options = new QGridLayout;
  options->addWidget(chkGenerateHTML, 0, 0);
  options->addWidget(fraReport, 0, 2);
  options->addWidget(cmdGenerateHTML, 0, 3);
  options->addWidget(chkSortMatches, 1, 0);
  options->addWidget(lblMaxNumExtracts, 1, 2);
  options->addWidget(txbMaxNumExtracts, 1, 3);
  options->addWidget(chkDisplayDescriptions, 2, 0);
  options->addWidget(lblLeaveBlank, 2, 2, 1, 2, Qt::AlignRight);
  options->addWidget(chkDisplayFilepaths, 3, 0);
  options->addWidget(lblSizeOfExtract, 3, 2);
  options->addWidget(cboSizeOfExtract, 3, 3);
  options->setColumnStretch(1, 1);
  txbMaxNumExtracts->setMaximumWidth(TwipsToPixels(1200));

  auto* settings = new QHBoxLayout;
  settings->addWidget(cboSettings);
  settings->addWidget(cmdSettings);
  settings->addStretch();
  settings->addWidget(chkOnQuitDeleteDataFile);
  settings->addStretch();
  settings->addWidget(cmdQuit);

  auto* links = new QHBoxLayout;
  links->addWidget(lblUserManual);
  links->addWidget(lblUserManualURL);
  links->addStretch();
  links->addWidget(lblQuorvexSystems);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addWidget(lblNumFilesFound);
  layout->addWidget(txbFiles, 1);
  layout->addLayout(copying);
  layout->addLayout(options);
  layout->addLayout(settings);
  layout->addLayout(links);
  // The designed size is the smallest; what the window grows by goes to the results box.
  setMinimumSize(TwipsToPixels(kStartWidth), TwipsToPixels(kStartHeight));
  resize(minimumSize());
  // Tab follows the reading order; of two controls sharing a place only one is shown.
  QWidget* const readingOrder[] = {cmdIndexFile,
                                   txbIndexFile,
                                   cmdClear[kClearIndexFile],
                                   cmdTopFolder,
                                   txbTopFolder,
                                   cmdClear[kClearTopFolder],
                                   optSearchAllFiles,
                                   optSearchSingleFile,
                                   cmdSpecifyFile,
                                   cmdListIndexedFiles,
                                   txbSingleFile,
                                   optAlphabetically,
                                   optByFolder,
                                   cmdClear[kClearSingleFile],
                                   txbSearchWords,
                                   cmdClear[kClearSearchWords],
                                   cboSearchType,
                                   cmdSearch,
                                   txbFiles,
                                   cmdClear[kClearResults],
                                   cmdCopyToClipboard,
                                   chkGenerateHTML,
                                   optHTMLReport,
                                   optTextReport,
                                   cmdGenerateHTML,
                                   chkSortMatches,
                                   txbMaxNumExtracts,
                                   chkDisplayDescriptions,
                                   chkDisplayFilepaths,
                                   cboSizeOfExtract,
                                   cboSettings,
                                   cmdSettings,
                                   chkOnQuitDeleteDataFile,
                                   cmdQuit};
  for (std::size_t i = 1; i < std::size(readingOrder); ++i) {
    setTabOrder(readingOrder[i - 1], readingOrder[i]);
  }

  connect(cmdIndexFile, &QPushButton::clicked, this, &frmSearchMain::cmdIndexFile_Click);
  connect(cmdTopFolder, &QPushButton::clicked, this, &frmSearchMain::cmdTopFolder_Click);
  connect(cmdSpecifyFile, &QPushButton::clicked, this, &frmSearchMain::cmdSpecifyFile_Click);
  connect(optSearchAllFiles, &QRadioButton::toggled, this, [this](bool on) {
    if (on) optSearchAllFiles_Click();
  });
  connect(optSearchSingleFile, &QRadioButton::toggled, this, [this](bool on) {
    if (on) optSearchSingleFile_Click();
  });
  connect(txbTopFolder, &QLineEdit::textChanged, this, &frmSearchMain::txbTopFolder_Change);
  connect(cmdListIndexedFiles, &QPushButton::clicked, this,
          &frmSearchMain::cmdListIndexedFiles_Click);
  connect(txbSearchWords, &QLineEdit::textChanged, this, &frmSearchMain::txbSearchWords_Change);
  connect(cmdSearch, &QPushButton::clicked, this, &frmSearchMain::cmdSearch_Click);
  connect(cmdGenerateHTML, &QPushButton::clicked, this, &frmSearchMain::cmdGenerateHTML_Click);
  connect(chkSortMatches, &QCheckBox::toggled, this, &frmSearchMain::chkSortMatches_Click);
  for (QCheckBox* check :
       {chkGenerateHTML, chkDisplayDescriptions, chkDisplayFilepaths, chkOnQuitDeleteDataFile}) {
    // A changed check box or choice moves focus to the next input that still needs filling.
    connect(check, &QCheckBox::toggled, this, &frmSearchMain::SetFocusToNextInput);
  }
  for (QComboBox* combo : {cboSearchType, cboSizeOfExtract}) {
    connect(combo, &QComboBox::currentIndexChanged, this, &frmSearchMain::SetFocusToNextInput);
  }
  for (QRadioButton* option : {optHTMLReport, optTextReport}) {
    connect(option, &QRadioButton::toggled, this, [this](bool on) {
      // A report kind chosen moves focus to the report button, but only while the window is shown
      // and the button can be pressed.
      if (on && isVisible() && cmdGenerateHTML->isEnabled()) cmdGenerateHTML->setFocus();
    });
  }
  // Each lambda captures its own index by value, so each button clears its own box.
  for (int index = 0; index < int(cmdClear.size()); ++index) {
    connect(cmdClear[std::size_t(index)], &QPushButton::clicked, this,
            [this, index] { cmdClear_Click(index); });
  }
  connect(cmdCopyToClipboard, &QPushButton::clicked, this,
          &frmSearchMain::cmdCopyToClipboard_Click);
  // activated fires only on the person's choice, even of the same entry again, and not on the
  // programmatic selection in SetItems.
  connect(cboSettings, &QComboBox::activated, this, &frmSearchMain::cboSettings_Click);
  connect(cmdSettings, &QPushButton::clicked, this, &frmSearchMain::cmdSettings_Click);
  connect(cmdQuit, &QPushButton::clicked, this, &frmSearchMain::cmdQuit_Click);
  connect(Timer1, &QTimer::timeout, this, &frmSearchMain::Timer1_Timer);

  Form_Load();
  // Timer1 starts only after Form_Load, which already ran one tick by hand.
  Timer1->start(kTimerInterval);
}

frmSearchMain::~frmSearchMain() {
  host_.ShowGatheredTextWith({});
  // The QObject destructor deletes child threads after this body, and a QThread must not be
  // destroyed while it runs. Each thread is therefore waited for first.
  for (QThread* counting : findChildren<QThread*>()) counting->wait();
}

void frmSearchMain::Form_Load() {
  // The flag is false while defaults and saved settings are applied, and true once they are in
  // place.
  blnStartupCompleted = false;
  setWindowIcon(launcher_.windowIcon());
  // The full caption is the launcher's title, " -- " and the module's name. changeEvent puts it
  // back after minimising.
  strFullCaption_ =
      launcher_.windowTitle() + " -- " + ToQString(GetProgramText(text::kSearchModuleName));
  setWindowTitle(strFullCaption_);
  strManualAddress_ = UserManualAddress(kManualSearchModulePage, text::kSearchManual);
  lblUserManualURL->setText(
      ToQString(strManualAddress_.substr(std::min(strManualAddress_.size(), kSchemeLength))));
  lblUserManualURL->setToolTip(IsLocalAddress(strManualAddress_)
                                   ? "Click here for the user manual."
                                   : "Click here for the online user manual.");
  SetDefaults();
  // Saved settings, when their file exists, override the defaults just set.
  if (FileExists(strDefaultSettingsFile)) LoadSettings(strDefaultSettingsFile);
  blnStartupCompleted = true;
  SetFormBackColor(*this, LauncherBackColour());
  AdjustCopyToClipboardButton();
  // One tick by hand sets the controls right before the timer's first tick.
  Timer1_Timer();
}

void frmSearchMain::SetDefaults() {
  // The module is new: no index loaded, nothing found, the top folder not checked.
  module_ = std::make_unique<SearchModule>(host_, *this);
  txbFiles->clear();
  txbIndexFile->clear();
  txbTopFolder->clear();
  txbSearchWords->clear();
  lblTitle[1]->clear();
  optSearchAllFiles->setChecked(true);
  optAlphabetically->setChecked(true);
  optHTMLReport->setChecked(true);
  SetItems(*cboSearchType, {"Any word", "All words", "Exact phrase"}, kAllWords);
  txbMaxNumExtracts->clear();
  // Index 4 selects "5" as the extract size.
  SetItems(*cboSizeOfExtract, {"1", "2", "3", "4", "5", "6", "7", "8", "9"}, 4);
  SetItems(*cboSettings,
           {"Save for next run", "Save to file", "Save in both ways", "Load from file"},
           kSaveForNextRun);
  chkSortMatches->setChecked(false);
  chkGenerateHTML->setChecked(true);
  chkDisplayDescriptions->setChecked(true);
  chkDisplayFilepaths->setChecked(false);
  chkOnQuitDeleteDataFile->setChecked(false);
  txbIndexFile->setToolTip("Click on the button at left to specify the index file.");
  txbTopFolder->setToolTip(
      "Click on the button at left to specify the top folder in the folder tree of files to be "
      "searched.");
  txbSingleFile->setToolTip("Click on the button at left to specify a single file to be searched.");
  lblNumFilesFound->clear();
  lblSearchableWords->clear();
  lblChangedFiles->clear();
  changedFilesCounted_.reset();
  strDefaultSettingsFile = DefaultSearchSettingsFile();
  // Every clear button except the results one is hidden here. Form_Activate shows the top-folder,
  // index-file and search-words buttons again when their boxes hold text.
  for (int index = kClearTopFolder; index <= kClearSingleFile; ++index) {
    cmdClear[std::size_t(index)]->hide();
  }
}

void frmSearchMain::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Focus and clear buttons are brought up to date each time the window is shown, including each
  // call-up from the launcher.
  Form_Activate();
}

void frmSearchMain::Form_Activate() {
  cmdClear[kClearTopFolder]->setVisible(!txbTopFolder->text().isEmpty());
  cmdClear[kClearIndexFile]->setVisible(!txbIndexFile->text().isEmpty());
  cmdClear[kClearSearchWords]->setVisible(!txbSearchWords->text().isEmpty());
  SetFocusToNextInput();
}

void frmSearchMain::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() != QEvent::WindowStateChange) return;
  // Minimised, the window takes the short caption. On restore to normal it gets the full caption
  // back, and when maximised it keeps whatever it has.
  if (windowState() & Qt::WindowMinimized) {
    setWindowTitle(kMinimisedCaption);
  } else if (!(windowState() & Qt::WindowMaximized)) {
    setWindowTitle(strFullCaption_);
  }
}

void frmSearchMain::Timer1_Timer() {
  // The listing options follow the list button's enabled state only while that button is shown.
  if (!cmdListIndexedFiles->isHidden()) {
    optByFolder->setEnabled(cmdListIndexedFiles->isEnabled());
    optAlphabetically->setEnabled(cmdListIndexedFiles->isEnabled());
  }
  const QString indexFile = txbIndexFile->text().trimmed();
  // Spaces around the index file's name are removed. For example, " a.idx " becomes "a.idx".
  if (indexFile != txbIndexFile->text()) txbIndexFile->setText(indexFile);
  // While an operation runs, the controls below are left alone, so a tick cannot undo the lock.
  if (busy_) return;
  const bool indexNamed = !txbIndexFile->text().isEmpty();
  optSearchAllFiles->setEnabled(indexNamed);
  optSearchSingleFile->setEnabled(indexNamed);
  // Clearing and copying results are offered only when the results box holds text, and copying
  // follows the clear button.
  cmdClear[kClearResults]->setEnabled(!txbFiles->document()->isEmpty());
  cmdCopyToClipboard->setEnabled(cmdClear[kClearResults]->isEnabled());
}

void frmSearchMain::SetFocusToNextInput() {
  // Focus goes to the first input still empty, in order: top folder, index file, search words,
  // else the Search button. This happens only while the window is shown. The list button's state
  // is set either way.
  if (isVisible()) {
    if (txbTopFolder->text().isEmpty() && cmdTopFolder->isEnabled() && !txbTopFolder->isHidden()) {
      cmdTopFolder->setFocus();
    } else if (txbIndexFile->text().isEmpty() && cmdIndexFile->isEnabled()) {
      cmdIndexFile->setFocus();
    } else if (txbSearchWords->text().isEmpty() && txbSearchWords->isEnabled()) {
      txbSearchWords->setFocus();
    } else if (cmdSearch->isEnabled()) {
      cmdSearch->setFocus();
    }
  }
  cmdListIndexedFiles->setEnabled(!txbIndexFile->text().isEmpty());
}

void frmSearchMain::cmdClear_Click(int index) {
  const auto focusIfEnabled = [](QWidget* control) {
    if (control->isEnabled()) control->setFocus();
  };
  switch (index) {
    // Clearing results leaves focus where it was.
    case kClearResults: txbFiles->clear(); break;
    case kClearTopFolder:
      txbTopFolder->clear();
      txbFiles->clear();
      cmdClear[kClearTopFolder]->hide();
      focusIfEnabled(cmdTopFolder);
      break;
    // Everything derived from the index goes with it: searchable words, changed files, files
    // found, title and the listing button.
    case kClearIndexFile:
      txbIndexFile->clear();
      txbFiles->clear();
      cmdClear[kClearIndexFile]->hide();
      lblSearchableWords->clear();
      lblChangedFiles->clear();
      changedFilesCounted_.reset();
      lblNumFilesFound->clear();
      lblTitle[1]->clear();
      focusIfEnabled(cmdIndexFile);
      cmdListIndexedFiles->setEnabled(false);
      break;
    case kClearSearchWords:
      txbSearchWords->clear();
      cmdClear[kClearSearchWords]->hide();
      focusIfEnabled(txbSearchWords);
      break;
    case kClearSingleFile:
      txbSingleFile->clear();
      cmdClear[kClearSingleFile]->hide();
      // After the single file is cleared, focus goes to the search words.
      focusIfEnabled(txbSearchWords);
      break;
  }
}

void frmSearchMain::AdjustCopyToClipboardButton() {
  // The copy button's caption and width follow whether the results hold a selection. It is set on
  // each mouse release in the results and after each copy.
  const bool selection = txbFiles->textCursor().hasSelection();
  cmdCopyToClipboard->setText(ToQString(
      GetProgramText(selection ? text::kCopySelectionToClipboard : text::kCopyAllToClipboard)));
  cmdCopyToClipboard->setFixedWidth(TwipsToPixels(selection ? kCopySelectionWidth : kCopyAllWidth));
}

void frmSearchMain::cmdCopyToClipboard_Click() {
  QTextCursor cursor = txbFiles->textCursor();
  QClipboard& clipboard = *QApplication::clipboard();
  clipboard.clear();
  // A selection ends its lines with the paragraph or line separator; the clipboard takes line
  // ends.
  clipboard.setText(cursor.hasSelection() ? cursor.selectedText()
                                                .replace(QChar::ParagraphSeparator, '\n')
                                                .replace(QChar::LineSeparator, '\n')
                                          : txbFiles->toPlainText());
  // The selection is removed after copying, so the button goes back to copying all.
  cursor.clearSelection();
  txbFiles->setTextCursor(cursor);
  AdjustCopyToClipboardButton();
  // Focus moves to the results' clear button, the next likely step.
  if (isVisible() && cmdClear[kClearResults]->isEnabled()) cmdClear[kClearResults]->setFocus();
}

bool frmSearchMain::eventFilter(QObject* watched, QEvent* event) {
  if (watched == txbSearchWords && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      cmdSearch->click();
      return true;
    }
  } else if (event->type() == QEvent::MouseButtonRelease &&
             static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    if (watched == txbFiles->viewport()) AdjustCopyToClipboardButton();
    if (watched == lblQuorvexSystems) OpenWebPage(host_, GetProgramText(text::kMakerSite));
    if (watched == lblUserManualURL) OpenWebPage(host_, strManualAddress_);
  }
  return QWidget::eventFilter(watched, event);
}

// Runs operation with busy_ set, and locks the form only if the operation lets events through. On
// return it restores the controls, counts changed files, and finishes any quit asked for
// meanwhile.
void frmSearchMain::WhileLocked(QPushButton* stopButton, const std::function<void()>& operation) {
  busy_ = true;
  // Nothing can be clicked until the operation lets events through: a quick one never locks.
  bool locked = false;
  QtHost& host = host_;
  // While locked, only Quit, the results box and any stop button stay enabled. `locked` lives on
  // this stack frame, which is why the callback is cleared below before return.
  host.WhenEventsLetThrough([&] {
    locked = true;
    EnableFormControls(*this, false, true, true, true);
    for (QWidget* control : {static_cast<QWidget*>(cmdQuit), static_cast<QWidget*>(txbFiles)}) {
      control->setEnabled(true);
    }
    if (stopButton != nullptr) stopButton->setEnabled(true);
    // A report started meanwhile has made its button a stop button.
    if (reportRunning_) cmdGenerateHTML->setEnabled(true);
  });
  host.RestartEventClock();
  operation();
  // The callback is removed before the locals it captured go out of scope.
  host.WhenEventsLetThrough(nullptr);
  host.ShowAppendedText();
  // busy_ is cleared before Timer1_Timer below, so that tick updates the controls.
  busy_ = false;
  // Controls are re-enabled only if the lock was actually applied.
  if (locked) EnableFormControls(*this, true, true, true, true);
  cmdListIndexedFiles->setEnabled(!txbIndexFile->text().isEmpty());
  Timer1_Timer();
  CountChangedFiles();
  // A quit asked for during the operation is carried out only now, after the operation has
  // returned.
  if (quitRequested_) Unload();
}

void frmSearchMain::cmdQuit_Click() {
  // When nothing is running, the window is unloaded at once.
  if (!busy_) {
    Unload();
    return;
  }
  // The running operation stops at its next look at the flags; the quit ends once it returned.
  quitRequested_ = true;
  stopRequested_ = true;
  reportStopRequested_ = true;
  if (host_.Display().closeCaption == kStopCaption) host_.Display().closeCaption = "Close";
  // The launcher learns of the quit now, and the window hides. Unload follows from WhileLocked
  // once the operation returns.
  launcher_.SetQuit(true);
  hide();
}

void frmSearchMain::closeEvent(QCloseEvent* event) {
  // The close is always accepted. cmdQuit_Click either unloads or hides the window, and the window
  // object is kept for the next call-up.
  event->accept();
  cmdQuit_Click();
}

void frmSearchMain::Unload() {
  // The flag is cleared, so a later operation does not unload again.
  quitRequested_ = false;
  ReadForm();
  module_->OfferDataFileDeletion();
  // The preview belongs to the files found, which go with the window.
  if (auto* preview = findChild<frmPreview*>()) preview->close();
  hide();
  // Form_Load puts the window back in its start state before the launcher shows itself again.
  Form_Load();
  launcher_.SetQuit(true);
  launcher_.ModuleUnloaded();
}

}  // namespace tovl
