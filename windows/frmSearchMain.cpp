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
#include <QScreen>
#include <QTextCursor>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include "common/FileProc.h"
#include "common/Folder.h"
#include "common/Language.h"
#include "common/ProgramTextNumbers.h"
#include "common/StrProc.h"
#include "common/UserManual.h"
#include "modules/ChangedFilesNote.h"
#include "modules/ControlNames.h"
#include "modules/Host.h"
#include "modules/PreviewSubject.h"
#include "modules/SearchModule.h"
#include "modules/SearchSettings.h"
#include "search/QueryParsing.h"
#include "windows/ChooseFolder.h"
#include "windows/CommonDialog.h"
#include "windows/FormControls.h"
#include "windows/FoundFileActions.h"
#include "windows/LauncherColours.h"
#include "windows/NamedControl.h"
#include "windows/QtHost.h"
#include "windows/QtText.h"
#include "windows/Twips.h"
#include "windows/WindowsHost.h"
#include "windows/frmLargeDisplay.h"
#include "windows/frmMain.h"
#include "windows/frmPopUp.h"
#include "windows/frmPreview.h"
#include "windows/weblink.h"

namespace tovl {
namespace {

constexpr int kCopySelectionWidth = 3700, kCopyAllWidth = 2400;
constexpr int kStartWidth = 10800, kStartHeight = 9600;
constexpr std::size_t kSchemeLength = 7;  // "http://", "file://"
constexpr int kTimerInterval = 1000;
constexpr const char* kMinimisedCaption = "TOVL -- Search Module";
constexpr const char* kStopCaption = "Stop";
constexpr const char* kSearchCaption = "Search";

enum ClearButton { kClearResults, kClearTopFolder, kClearIndexFile, kClearSearchWords,
                   kClearSingleFile };

enum SettingsAction { kSaveForNextRun, kSaveToFile, kSaveBothWays, kLoadFromFile };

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

QPushButton* ClearButton(QWidget* parent, int index, const char* what) {
  const std::string name = "cmdClear(" + std::to_string(index) + ")";
  QPushButton* button = Button(parent, name, "Clear");
  button->setAccessibleName(QString("Clear ") + what);
  return button;
}

void SetItems(QComboBox& combo, const QStringList& items, int selected) {
  combo.clear();
  combo.addItems(items);
  combo.setCurrentIndex(selected);
}

void SetBold(QWidget& control, bool bold) {
  QFont font = control.font();
  font.setBold(bold);
  control.setFont(font);
}

}  // namespace

frmSearchMain::frmSearchMain(frmMain& launcher, QWidget* parent)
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
      cmdGenerateHTML(Button(this, control::cmdGenerateHTML, "Report ->")),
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
      launcher_(launcher) {
  setObjectName("frmSearchMain");
  txbFiles->setObjectName(ObjectName(control::txbFiles));
  txbFiles->setReadOnly(true);
  // Only the program writes the results box: nothing there to undo, and keeping the record of
  // each line written would cost a search that lists 500 files a good part of its time.
  txbFiles->setUndoRedoEnabled(false);
  txbFiles->setAccessibleName("Files found");
  txbFiles->viewport()->installEventFilter(this);
  FoundFileActions::Attach(
      *txbFiles,
      [this](int line, int lineCount, const LineAt& lineAt) {
        return SubjectInResults(*module_, line, lineCount, lineAt);
      },
      *this);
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
  resize(TwipsToPixels(kStartWidth), TwipsToPixels(kStartHeight));
  // Tab follows the reading order; of two controls sharing a place only one is shown.
  QWidget* const readingOrder[] = {
      cmdIndexFile, txbIndexFile, cmdClear[kClearIndexFile], cmdTopFolder, txbTopFolder,
      cmdClear[kClearTopFolder], optSearchAllFiles, optSearchSingleFile, cmdSpecifyFile,
      cmdListIndexedFiles, txbSingleFile, optAlphabetically, optByFolder,
      cmdClear[kClearSingleFile], txbSearchWords, cmdClear[kClearSearchWords], cboSearchType,
      cmdSearch, txbFiles, cmdClear[kClearResults], cmdCopyToClipboard, chkGenerateHTML,
      optHTMLReport, optTextReport, cmdGenerateHTML, chkSortMatches, txbMaxNumExtracts,
      chkDisplayDescriptions, chkDisplayFilepaths, cboSizeOfExtract, cboSettings, cmdSettings,
      chkOnQuitDeleteDataFile, cmdQuit};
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
  for (QCheckBox* check : {chkGenerateHTML, chkDisplayDescriptions, chkDisplayFilepaths,
                           chkOnQuitDeleteDataFile}) {
    connect(check, &QCheckBox::toggled, this, &frmSearchMain::SetFocusToNextInput);
  }
  for (QComboBox* combo : {cboSearchType, cboSizeOfExtract}) {
    connect(combo, &QComboBox::currentIndexChanged, this, &frmSearchMain::SetFocusToNextInput);
  }
  for (QRadioButton* option : {optHTMLReport, optTextReport}) {
    connect(option, &QRadioButton::toggled, this, [this](bool on) {
      if (on && isVisible() && cmdGenerateHTML->isEnabled()) cmdGenerateHTML->setFocus();
    });
  }
  for (int index = 0; index < int(cmdClear.size()); ++index) {
    connect(cmdClear[std::size_t(index)], &QPushButton::clicked, this,
            [this, index] { cmdClear_Click(index); });
  }
  connect(cmdCopyToClipboard, &QPushButton::clicked, this,
          &frmSearchMain::cmdCopyToClipboard_Click);
  connect(cboSettings, &QComboBox::activated, this, &frmSearchMain::cboSettings_Click);
  connect(cmdSettings, &QPushButton::clicked, this, &frmSearchMain::cmdSettings_Click);
  connect(cmdQuit, &QPushButton::clicked, this, &frmSearchMain::cmdQuit_Click);
  connect(Timer1, &QTimer::timeout, this, &frmSearchMain::Timer1_Timer);

  Form_Load();
  Timer1->start(kTimerInterval);
}

frmSearchMain::~frmSearchMain() {
  for (QThread* counting : findChildren<QThread*>()) counting->wait();
}

void frmSearchMain::Form_Load() {
  blnStartupCompleted = false;
  setWindowIcon(launcher_.windowIcon());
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
  if (FileExists(strDefaultSettingsFile)) LoadSettings(strDefaultSettingsFile);
  blnStartupCompleted = true;
  SetFormBackColor(*this, LauncherBackColour());
  AdjustCopyToClipboardButton();
  Timer1_Timer();
}

void frmSearchMain::SetDefaults() {
  // The module is new: no index loaded, nothing found, the top folder not checked.
  module_ = std::make_unique<SearchModule>();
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
  strDefaultSettingsFile =
      GetAppDataFilePath(kDefaultSettingsFileName, GetProgramText(text::kDataFolder));
  for (int index = kClearTopFolder; index <= kClearSingleFile; ++index) {
    cmdClear[std::size_t(index)]->hide();
  }
}

void frmSearchMain::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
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
  if (windowState() & Qt::WindowMinimized) {
    setWindowTitle(kMinimisedCaption);
  } else if (!(windowState() & Qt::WindowMaximized)) {
    setWindowTitle(strFullCaption_);
  }
}

void frmSearchMain::Timer1_Timer() {
  if (!cmdListIndexedFiles->isHidden()) {
    optByFolder->setEnabled(cmdListIndexedFiles->isEnabled());
    optAlphabetically->setEnabled(cmdListIndexedFiles->isEnabled());
  }
  const QString indexFile = txbIndexFile->text().trimmed();
  if (indexFile != txbIndexFile->text()) txbIndexFile->setText(indexFile);
  if (busy_) return;
  const bool indexNamed = !txbIndexFile->text().isEmpty();
  optSearchAllFiles->setEnabled(indexNamed);
  optSearchSingleFile->setEnabled(indexNamed);
  cmdClear[kClearResults]->setEnabled(!txbFiles->document()->isEmpty());
  cmdCopyToClipboard->setEnabled(cmdClear[kClearResults]->isEnabled());
}

void frmSearchMain::SetFocusToNextInput() {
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

void frmSearchMain::ReadForm() {
  SearchForm& form = module_->form;
  form.txbIndexFile = PathFromQString(txbIndexFile->text());
  form.txbTopFolder = PathFromQString(txbTopFolder->text());
  form.optSearchSingleFile = optSearchSingleFile->isChecked();
  form.txbSingleFile = PathFromQString(txbSingleFile->text());
  form.txbSearchWords = FromQString(txbSearchWords->text());
  form.cboSearchType = static_cast<std::int16_t>(cboSearchType->currentIndex());
  form.chkSortMatches = chkSortMatches->isChecked();
  form.chkGenerateHTML = chkGenerateHTML->isChecked();
  form.optHTMLReport = optHTMLReport->isChecked();
  form.chkDisplayDescriptions = chkDisplayDescriptions->isChecked();
  form.chkDisplayFilepaths = chkDisplayFilepaths->isChecked();
  form.txbMaxNumExtracts = FromQString(txbMaxNumExtracts->text());
  form.cboSizeOfExtract = static_cast<std::int16_t>(cboSizeOfExtract->currentIndex());
  form.chkOnQuitDeleteDataFile = chkOnQuitDeleteDataFile->isChecked();
  form.optByFolder = optByFolder->isChecked();
  form.caption = FromQString(strFullCaption_);
}

void frmSearchMain::ShowFormChanges() {
  const SearchForm& form = module_->form;
  cboSearchType->setCurrentIndex(form.cboSearchType);
  txbMaxNumExtracts->setText(ToQString(form.txbMaxNumExtracts));
}

template <typename Operation>
void frmSearchMain::WhileLocked(QPushButton* stopButton, Operation operation) {
  busy_ = true;
  // Nothing can be clicked until the operation lets events through: a quick one never locks.
  bool locked = false;
  QtHost& host = WindowsHost();
  host.WhenEventsLetThrough([&] {
    locked = true;
    EnableFormControls(*this, false, true, true, true);
    for (QWidget* control : {static_cast<QWidget*>(cmdQuit), static_cast<QWidget*>(txbFiles)}) {
      control->setEnabled(true);
    }
    if (stopButton != nullptr) stopButton->setEnabled(true);
    // A report started meanwhile has made its button a stop button.
    if (cmdGenerateHTML->text() == kStopCaption) cmdGenerateHTML->setEnabled(true);
  });
  host.RestartEventClock();
  operation();
  host.WhenEventsLetThrough(nullptr);
  host.ShowAppendedText();
  busy_ = false;
  if (locked) EnableFormControls(*this, true, true, true, true);
  cmdListIndexedFiles->setEnabled(!txbIndexFile->text().isEmpty());
  Timer1_Timer();
  CountChangedFiles();
  if (quitRequested_) Unload();
}

void frmSearchMain::CountChangedFiles() {
  std::optional<ChangedFilesCheck> check = module_->ChangedFilesSinceIndexMade(
      PathFromQString(txbIndexFile->text()), PathFromQString(txbTopFolder->text()));
  if (check == changedFilesCounted_) return;
  changedFilesCounted_ = check;
  lblChangedFiles->clear();
  if (!check) return;
  auto counted = std::make_shared<const ChangedFilesCheck>(std::move(*check));
  auto changed = std::make_shared<std::int32_t>(0);
  QThread* counting =
      QThread::create([counted, changed] { *changed = tovl::CountChangedFiles(*counted); });
  counting->setParent(this);
  connect(counting, &QThread::finished, this, [this, counting, counted, changed] {
    ShowChangedFiles(*counted, *changed);
    counting->deleteLater();
  });
  counting->start(QThread::LowPriority);
}

void frmSearchMain::ShowChangedFiles(const ChangedFilesCheck& counted, std::int32_t changed) {
  if (changedFilesCounted_ == counted) {
    lblChangedFiles->setText(ToQString(ChangedFilesNote(changed)));
  }
}

void frmSearchMain::cmdIndexFile_Click() {
  FileDialogRequest request;
  request.title = GetProgramText(text::kChooseIndexFile);
  request.filter = "TOVL index files (*.tovl)";
  const std::string name = ShowFileDialog(this, request);
  if (name.empty()) {
    SetFocusToNextInput();
    return;
  }
  ReadForm();
  txbIndexFile->setText(PathToQString(Trim(name)));
  cmdClear[kClearIndexFile]->show();
  WhileLocked(nullptr, [&] { module_->ChooseIndexFile(name); });
  if (module_->form.txbIndexFile.empty()) {
    txbIndexFile->clear();
    cmdClear[kClearIndexFile]->hide();
  }
  SetFocusToNextInput();
}

void frmSearchMain::cmdTopFolder_Click() {
  std::string folder = ChooseFolder(this, GetProgramText(text::kChooseTopFolder), false);
  if (folder.empty()) return;
  AddTrailingBackslash(folder);
  txbTopFolder->setText(PathToQString(folder));
  cmdClear[kClearTopFolder]->show();
  module_->ScopeChanged();
  lblNumFilesFound->clear();
  txbFiles->clear();
  CountChangedFiles();
}

void frmSearchMain::cmdSpecifyFile_Click() {
  const std::string caption = FromQString(cmdSpecifyFile->text());
  const std::string top = PathFromQString(txbTopFolder->text());
  if (top.empty()) {
    MsgBox(GetProgramText(text::kTopFolderFirst), MsgButtons::OK, MsgIcon::None, caption);
    return;
  }
  FileDialogRequest request;
  request.title = GetProgramText(text::kChooseSingleFile);
  request.folder = top;
  const std::string name = Trim(ShowFileDialog(this, request));
  if (!name.empty()) {
    txbFiles->clear();
    lblNumFilesFound->clear();
    module_->ScopeChanged();
    txbSingleFile->setText(PathToQString(name));
    if (!IsInFolder(name, top, false)) {
      MsgBox(GetProgramText(text::kSingleFileOutsideTopFolder), MsgButtons::OK,
             MsgIcon::Exclamation, caption);
      txbSingleFile->clear();
      return;
    }
    ReadForm();
    if (!module_->form.txbIndexFile.empty() && module_->blnIndexLoaded() &&
        !module_->CheckSingleFileIndexed(GetProgramText(text::kFileNotInIndex))) {
      return;
    }
  }
  cmdClear[kClearSingleFile]->setVisible(!txbSingleFile->text().isEmpty());
}

void frmSearchMain::optSearchAllFiles_Click() {
  fraListIndexedFilesBy->show();
  cmdListIndexedFiles->show();
  cmdListIndexedFiles->setEnabled(!txbIndexFile->text().isEmpty());
  txbSingleFile->hide();
  cmdSpecifyFile->hide();
  cmdClear[kClearSingleFile]->hide();
  ShowScopeBold();
  SetFocusToNextInput();
}

void frmSearchMain::optSearchSingleFile_Click() {
  fraListIndexedFilesBy->hide();
  cmdListIndexedFiles->hide();
  txbSingleFile->show();
  cmdSpecifyFile->show();
  cmdClear[kClearSingleFile]->setVisible(!txbSingleFile->text().isEmpty());
  ShowScopeBold();
  if (isVisible() && cmdSpecifyFile->isEnabled()) cmdSpecifyFile->setFocus();
}

void frmSearchMain::txbTopFolder_Change() { ShowScopeBold(); }

void frmSearchMain::ShowScopeBold() {
  const bool topFolderNamed = !txbTopFolder->text().isEmpty();
  SetBold(*optSearchAllFiles, topFolderNamed && optSearchAllFiles->isChecked());
  SetBold(*optSearchSingleFile, topFolderNamed && optSearchSingleFile->isChecked());
}

void frmSearchMain::cmdListIndexedFiles_Click() {
  ReadForm();
  PlaceLargeDisplay(LargeDisplayPlace::OverTheSingleFile);
  WhileLocked(nullptr, [&] { module_->cmdListIndexedFiles_Click(); });
}

void frmSearchMain::PlaceLargeDisplay(LargeDisplayPlace place) {
  frmLargeDisplay& display = WindowsHost().LargeDisplayWindow();
  display.setWindowIcon(launcher_.windowIcon());
  if (display.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)) {
    display.setWindowState(Qt::WindowNoState);
  }
  const QRect frame = frameGeometry();
  // Above the settings row: the settings, Quit and the links stay in sight.
  const int bottom = cboSettings->mapToGlobal(QPoint(0, 0)).y() - TwipsToPixels(200);
  QRect area;
  if (place == LargeDisplayPlace::OverTheSingleFile) {
    // Over the lower right part of this window, from the single file's place on.
    const QPoint corner = frame.topLeft() + txbSingleFile->mapTo(this, QPoint(0, 0)) +
                          QPoint(TwipsToPixels(40), TwipsToPixels(310));
    area = QRect(corner, QPoint(frame.right() - TwipsToPixels(150), bottom));
  } else {
    // Below the search type, four fifths of this window's width, centred on the screen.
    const QRect screenArea = screen()->geometry();
    const int top = frame.top() + lblSearchType->mapTo(this, QPoint(0, 0)).y() + TwipsToPixels(350);
    const int width = frame.width() * 4 / 5;
    area = QRect(screenArea.x() + (screenArea.width() - width) / 2, top, width, bottom - top);
  }
  display.Place(area.normalized());
  // The headings of a text report lead to the files' previews; a listing's lines do not.
  if (place == LargeDisplayPlace::BelowTheSearchType) {
    FoundFileActions::Attach(
        *display.txbOutput,
        [this](int line, int lineCount, const LineAt& lineAt) {
          return SubjectInReport(*module_, line, lineCount, lineAt);
        },
        *this);
  } else {
    FoundFileActions::Detach(*display.txbOutput);
  }
}

void frmSearchMain::txbSearchWords_Change() {
  const std::string typed = FromQString(txbSearchWords->text());
  if (!typed.empty()) {
    const std::string aided = ApplyInputAid(typed);
    if (aided != typed) {
      const int cursor = txbSearchWords->cursorPosition() - int(typed.size() - aided.size());
      txbSearchWords->setText(ToQString(aided));
      txbSearchWords->setCursorPosition(cursor);
      return;
    }
  }
  module_->blnSearchWordsChanged = true;
  cmdClear[kClearSearchWords]->setVisible(!typed.empty());
}

void frmSearchMain::cmdSearch_Click() {
  if (cmdSearch->text() == kStopCaption) {
    CurrentHost().SetFlag(flag::blnStop, true);
    cmdSearch->setText(kSearchCaption);
    return;
  }
  if (busy_) return;
  ReadForm();
  if (chkGenerateHTML->isChecked() && optTextReport->isChecked()) {
    PlaceLargeDisplay(LargeDisplayPlace::BelowTheSearchType);
  }
  WhileLocked(cmdSearch, [&] { module_->cmdSearch_Click(); });
  ShowFormChanges();
}

void frmSearchMain::cmdGenerateHTML_Click() {
  if (cmdGenerateHTML->text() == kStopCaption) {
    CurrentHost().SetFlag(flag::blnStopHTMLReport, true);
    return;
  }
  if (busy_) return;
  ReadForm();
  if (optTextReport->isChecked()) PlaceLargeDisplay(LargeDisplayPlace::BelowTheSearchType);
  WhileLocked(nullptr, [&] { module_->cmdGenerateHTML_Click(); });
  ShowFormChanges();
}

void frmSearchMain::chkSortMatches_Click() {
  module_->blnSortRequestedLate = module_->result().intNumFilesFound > 0 &&
                                  optSearchAllFiles->isChecked() && chkSortMatches->isChecked();
  SetFocusToNextInput();
}

void frmSearchMain::cmdClear_Click(int index) {
  const auto focusIfEnabled = [](QWidget* control) {
    if (control->isEnabled()) control->setFocus();
  };
  switch (index) {
    case kClearResults: txbFiles->clear(); break;
    case kClearTopFolder:
      txbTopFolder->clear();
      txbFiles->clear();
      cmdClear[kClearTopFolder]->hide();
      focusIfEnabled(cmdTopFolder);
      break;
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
      focusIfEnabled(txbSearchWords);
      break;
  }
}

void frmSearchMain::AdjustCopyToClipboardButton() {
  const bool selection = txbFiles->textCursor().hasSelection();
  cmdCopyToClipboard->setText(ToQString(
      GetProgramText(selection ? text::kCopySelectionToClipboard : text::kCopyAllToClipboard)));
  cmdCopyToClipboard->setFixedWidth(
      TwipsToPixels(selection ? kCopySelectionWidth : kCopyAllWidth));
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
  cursor.clearSelection();
  txbFiles->setTextCursor(cursor);
  AdjustCopyToClipboardButton();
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
    if (watched == lblQuorvexSystems) OpenWebPage(GetProgramText(text::kMakerSite));
    if (watched == lblUserManualURL) OpenWebPage(strManualAddress_);
  }
  return QWidget::eventFilter(watched, event);
}

void frmSearchMain::cboSettings_Click() {
  if (!blnStartupCompleted) return;
  cmdSettings_Click();
  SetFocusToNextInput();
}

void frmSearchMain::cmdSettings_Click() {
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
  ReadForm();
  return {module_->form, FromQString(lblTitle[1]->text())};
}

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
  if (!WriteSettingsFile(path, CurrentSettings())) return;
  if (popUp) {
    WindowsHost().PopUpWindow().PopUpNear(*cmdSettings, GetProgramText(text::kSettingsSaved), 2000,
                                          380, 2000);
  }
  cmdSearch->setFocus();
}

void frmSearchMain::LoadSettings(std::string path) {
  if (path.empty()) {
    FileDialogRequest request;
    request.title = "Specify search module settings file";
    request.filter = "Settings file (*.usrs)";
    path = ShowFileDialog(this, request);
    if (path.empty()) {
      repaint();
      return;
    }
  }
  SetDefaults();
  const SettingsFile file = ReadSettingsFile(path);
  for (int line = 1; line <= file.linesRead; ++line) ApplySetting(line, file.settings);
  if (file.linesRead < kSettingsLines) return;
  module_->ScopeChanged();
  const std::string top =
      TopFolderFromSettings(file.settings.form.txbTopFolder, blnStartupCompleted);
  txbTopFolder->setText(PathToQString(top));
  cmdClear[kClearTopFolder]->setVisible(!top.empty());
  const std::string index = IndexFileFromSettings(file.settings.form.txbIndexFile);
  txbIndexFile->setText(PathToQString(index));
  cmdClear[kClearIndexFile]->setVisible(!index.empty());
  cmdClear[kClearSingleFile]->setVisible(!txbSingleFile->text().isEmpty() &&
                                         optSearchSingleFile->isChecked());
  repaint();
}

// One line of a settings file put into its control, whose own handlers then run as though the
// person had made the choice.
void frmSearchMain::ApplySetting(int line, const SearchSettings& settings) {
  const SearchForm& form = settings.form;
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
    case SettingsLine::SearchAllFiles:
      (form.optSearchSingleFile ? optSearchSingleFile : optSearchAllFiles)->setChecked(true);
      break;
    case SettingsLine::SingleFile:
      txbSingleFile->setText(PathToQString(form.txbSingleFile));
      break;
    case SettingsLine::SearchWords:
      txbSearchWords->setText(ToQString(form.txbSearchWords));
      break;
  }
}

void frmSearchMain::cmdQuit_Click() {
  if (!busy_) {
    Unload();
    return;
  }
  // The running operation stops at its next look at the flags; the quit ends once it returned.
  quitRequested_ = true;
  Host& host = CurrentHost();
  host.SetFlag(flag::blnStop, true);
  host.SetFlag(flag::blnStopHTMLReport, true);
  if (host.Display().closeCaption == kStopCaption) host.Display().closeCaption = "Close";
  launcher_.SetQuit(true);
  hide();
}

void frmSearchMain::closeEvent(QCloseEvent* event) {
  event->accept();
  cmdQuit_Click();
}

void frmSearchMain::Unload() {
  quitRequested_ = false;
  ReadForm();
  module_->OfferDataFileDeletion();
  // The preview belongs to the files found, which go with the window.
  if (auto* preview = findChild<frmPreview*>()) preview->close();
  hide();
  Form_Load();
  launcher_.SetQuit(true);
  launcher_.ModuleUnloaded();
}

}  // namespace tovl
