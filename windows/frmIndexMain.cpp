/*
 * Builds and runs the index module's window. MakeControls creates the controls in reading order,
 * which is also their Tab order, and lays them out; ConnectHandlers wires up their handlers. The
 * first show runs Form_Load, which sets texts, applies defaults, loads the default settings file
 * when one exists and checks the project name. ReadProject and ApplyProject convert between the
 * controls and an IndexProject: paths as file-system bytes, other text as Windows-1252. Switching,
 * quitting and closing all go through the launcher's SetQuit and ModuleUnloaded, and run_ holds
 * the run state that the window and the run share.
 */
#include "windows/frmIndexMain.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "common/FileProc.h"
#include "common/Folder.h"
#include "common/Language.h"
#include "common/ProgramTextNumbers.h"
#include "common/StrProc.h"
#include "common/UserManual.h"
#include "index/CommonWords.h"
#include "index/ProjectFiles.h"
#include "modules/ControlNames.h"
#include "modules/Host.h"
#include "modules/IndexSettings.h"
#include "modules/ProjectNameCheck.h"
#include "windows/FormControls.h"
#include "windows/LauncherColours.h"
#include "windows/NamedControl.h"
#include "windows/PathLines.h"
#include "windows/QtHost.h"
#include "windows/QtText.h"
#include "windows/Twips.h"
#include "windows/frmMain.h"
#include "windows/weblink.h"

namespace tovl {
namespace {

// Form_Resize sets this caption while the window is minimised.
constexpr const char* kMinimisedCaption = "TOVL -- Index Module";

// These values follow the order in which SetDefaults adds the items to cboClear, because
// cmdClear_Click switches on the current index. Reordering one without the other clears the wrong
// setting.
enum ClearItem {
  kClearOutputFolder,
  kClearMaximumFilesize,
  kClearMinimumFilesize,
  kClearExcludedFilepaths,
  kClearExcludedFiles,
  kClearIncludedSubfolders,
  kClearTopFolder,
  kClearTitle,
  kClearProjectName,
};

// Each control's object name is the name the windows' tables use for it, so other code can find
// the control by that name.
QLabel* Label(QWidget* parent, std::string_view name, const QString& text = {}) {
  return Named(new QLabel(text, parent), name);
}

QPushButton* Button(QWidget* parent, std::string_view name, const QString& caption) {
  return Named(new QPushButton(caption, parent), name);
}

QLineEdit* TextBox(QWidget* parent, std::string_view name, const QString& tip, int maxLength = 0) {
  auto* box = Named(new QLineEdit(parent), name);
  box->setToolTip(tip);
  // A maxLength of 0 keeps the line edit's default length limit.
  if (maxLength > 0) box->setMaxLength(maxLength);
  return box;
}

// The height of the two list boxes at the window's designed size, in twips.
constexpr int kListHeight = 1000;

// The fixed height is 1000 twips, or 67 pixels; resizeEvent adds whatever height the window gains
// on top of it.
QPlainTextEdit* ListBox(QWidget* parent, const char* name, const QString& accessibleName) {
  auto* box = Named(new QPlainTextEdit(parent), name);
  box->setAccessibleName(accessibleName);
  box->setLineWrapMode(QPlainTextEdit::NoWrap);
  // Tab moves to the next control instead of typing a tab into the list.
  box->setTabChangesFocus(true);
  box->setFixedHeight(TwipsToPixels(kListHeight));
  return box;
}

QLabel* Link(QWidget* parent, const char* name, const QString& text, QObject* filter) {
  QLabel* label = Label(parent, name, text);
  label->setCursor(Qt::PointingHandCursor);
  // Blue and underlined like a link; a click arrives at the filter as a MouseButtonRelease.
  label->setStyleSheet(QString("color: %1; text-decoration: underline").arg(LinkColour().name()));
  label->installEventFilter(filter);
  return label;
}

}  // namespace

// The top-folder box and the Quit button are made here without a parent. MakeControls gives them
// the window as parent at their place in reading order, which is where they join the Tab order.
frmIndexMain::frmIndexMain(frmMain& launcher, QtHost& host, QWidget* parent)
    : QWidget(parent, Qt::Window),
      txbTopFolder(TextBox(nullptr, "txbTopFolder", {})),
      cmdQuit(Button(nullptr, "cmdQuit", "Quit")),
      launcher_(launcher),
      host_(host),
      run_(host, *this) {
  setObjectName("frmIndexMain");
  MakeControls();
  ConnectHandlers();
}

void frmIndexMain::MakeControls() {
  // Made (or given to the window) in reading order, which is the order the Tab key follows.
  lblIntro = Label(this, "lblIntro");
  lblIntro->setWordWrap(true);
  lblProjectName = Label(this, "lblProjectName", "Project name:");
  txbProjectName = TextBox(this, "txbProjectName", "Maximum 17 characters.", 17);
  lblSearchDomain = Label(this, "lblSearchDomain", "Title:");
  txbTitle = TextBox(this, "txbTitle", "This is a title for the project.");
  cmdTopFolder = Button(this, "cmdTopFolder", "Top folder");
  // Reparenting here, after cmdTopFolder, puts the box after that button in the Tab order.
  txbTopFolder->setParent(this);
  txbTopFolder->setReadOnly(true);
  txbTopFolder->setAccessibleName("Top folder");
  // The filter makes a click on the empty box act like the Top folder button.
  txbTopFolder->installEventFilter(this);
  cmdSelectSubfolders = Button(this, "cmdSelectSubfolders", "Include subfolders");
  txbIncludedFolders = ListBox(this, "txbIncludedFolders", "Included subfolders");
  // The person cannot type here; the included subfolders come from cmdSelectSubfolders.
  txbIncludedFolders->setReadOnly(true);
  lblNumSubfoldersSelected = Label(this, "lblNumSubfoldersSelected");
  chkIncludeSubfoldersOfSubfolders =
      Named(new QCheckBox("Include subfolders of these subfolders", this),
            "chkIncludeSubfoldersOfSubfolders");
  chkExcludeFilesInTopFolder = Named(new QCheckBox(this), "chkExcludeFilesInTopFolder");
  lblTopFolderIsEmpty = Label(this, "lblTopFolderIsEmpty", "The top folder has no files.");
  cmdExcludeFiles = Button(this, "cmdExcludeFiles", "Exclude files");
  txbExcludedFiles = ListBox(this, "txbExcludedFiles", "Excluded files");
  // The filter runs txbExcludedFiles_LostFocus when the focus leaves this list for another
  // control.
  txbExcludedFiles->installEventFilter(this);
  lblNumExcludedFiles = Label(this, "lblNumExcludedFiles");
  lblExcludeFilepathsContaining =
      Label(this, "lblExcludeFilepathsContaining", "Exclude filepaths containing:");
  txbExcludedFilepaths = TextBox(this, "txbExcludedFilepaths",
                                 "Filepaths containing these character strings will be excluded.  "
                                 "Separate strings with comma.");
  cmdExpandFilepathExclusions = Button(this, "cmdExpandFilepathExclusions", "Expand");
  lblMinFilesize = Label(this, "lblMinFilesize", "Minimum filesize (bytes) for inclusion:");
  // Both file-size boxes take at most four characters.
  txbMinimumFilesize = TextBox(this, "txbMinimumFilesize", {}, 4);
  lblMaxFilesize = Label(this, "lblMaxFilesize", "Maximum filesize (Kb) for inclusion:");
  txbMaximumFilesize = TextBox(this, "txbMaximumFilesize", {}, 4);
  chkExcludeSpecialLetters = Named(new QCheckBox(this), "chkExcludeSpecialLetters");
  cmdOutputFolder = Button(this, "cmdOutputFolder", "Output folder");
  txbOutputFolder = TextBox(this, "txbOutputFolder",
                            "This is the folder where the index file will be created.  Click on "
                            "'Output folder' to specify.");
  txbOutputFolder->setReadOnly(true);
  txbOutputFolder->setAccessibleName("Output folder");
  cmdListFiles[0] = Button(this, "cmdListFiles(0)", "List files");
  cmdListFiles[1] = Button(this, "cmdListFiles(1)", "List files which were indexed");
  // Progress and result controls take their names from the control table, so the run can find them
  // by name.
  cmdExtractData = Button(this, control::cmdExtractData, IndexModule::kCreateCaption);
  cmdSwitchToSearchModule = Button(this, "cmdSwitchToSearchModule", "Go to search modlule");
  lblTotalNumFiles = Label(this, control::lblTotalNumFiles);
  lblTotalFileSize = Label(this, control::lblTotalFileSize);
  lblTotalTextSize = Label(this, control::lblTotalTextSize);
  lblNowProcessingFile = Label(this, control::lblNowProcessingFile);
  lblCurrentFile = Label(this, control::lblCurrentFile);
  lblDifferentWordsFoundSoFar = Label(this, control::lblDifferentWordsFoundSoFar);
  lblAsterisks = Label(this, control::lblAsterisks);
  // A fixed-width font keeps the width of the asterisks steady as their number changes.
  lblAsterisks->setFont(QFont("Monospace"));
  cboSettings = Named(new QComboBox(this), "cboSettings");
  cboSettings->setAccessibleName("Settings");
  cmdSettings = Button(this, "cmdSettings", "Settings -->");
  cboClear = Named(new QComboBox(this), "cboClear");
  cboClear->setAccessibleName("Clear");
  cmdClear = Button(this, "cmdClear", "Clear -->");
  cmdReset = Button(this, "cmdReset", "Reset");
  cmdQuit->setParent(this);
  lblUserManual = Label(this, "lblUserManual", "Online user manual: ");
  lblUserManualURL = Link(this, "lblUserManualURL", {}, this);
  lblQuorvexSystems = Link(this, "lblQuorvexSystems", "Quorvex Systems", this);

  // A text box is named by the label beside it.
  const std::pair<QLabel*, QLineEdit*> buddies[] = {
      {lblProjectName, txbProjectName},
      {lblSearchDomain, txbTitle},
      {lblExcludeFilepathsContaining, txbExcludedFilepaths},
      {lblMinFilesize, txbMinimumFilesize},
      {lblMaxFilesize, txbMaximumFilesize}};
  for (const auto& [label, box] : buddies) {
    label->setBuddy(box);
    // chopped(1) drops the label's trailing colon, so "Project name:" gives the name "Project
    // name".
    box->setAccessibleName(label->text().chopped(1));
  }
  for (QLineEdit* box : {txbMinimumFilesize, txbMaximumFilesize}) {
    // 900 twips is 60 pixels; the project-name box below is 2400 twips, or 160 pixels.
    box->setFixedWidth(TwipsToPixels(900));
  }
  txbProjectName->setFixedWidth(TwipsToPixels(2400));

  auto* form = new QVBoxLayout(this);
  form->addWidget(lblIntro);

  auto* grid = new QGridLayout;
  int row = 0;
  auto* names = new QHBoxLayout;
  names->addWidget(txbProjectName);
  names->addSpacing(TwipsToPixels(300));
  names->addWidget(lblSearchDomain);
  names->addWidget(txbTitle, 1);
  grid->addWidget(lblProjectName, row, 0);
  // The name row spans columns 1 and 2, beside its label in column 0.
  grid->addLayout(names, row++, 1, 1, 2);
  grid->addWidget(cmdTopFolder, row, 0);
  grid->addWidget(txbTopFolder, row++, 1, 1, 2);
  auto* subfolderNotes = new QVBoxLayout;
  subfolderNotes->addWidget(lblNumSubfoldersSelected);
  subfolderNotes->addWidget(chkIncludeSubfoldersOfSubfolders);
  subfolderNotes->addWidget(chkExcludeFilesInTopFolder);
  subfolderNotes->addWidget(lblTopFolderIsEmpty);
  subfolderNotes->addStretch();
  // The list rows are taller than a button, so the buttons stay at the top of their rows.
  grid->addWidget(cmdSelectSubfolders, row, 0, Qt::AlignTop);
  grid->addWidget(txbIncludedFolders, row, 1);
  grid->addLayout(subfolderNotes, row++, 2);
  auto* exclusionNotes = new QVBoxLayout;
  exclusionNotes->addWidget(lblNumExcludedFiles);
  exclusionNotes->addStretch();
  grid->addWidget(cmdExcludeFiles, row, 0, Qt::AlignTop);
  grid->addWidget(txbExcludedFiles, row, 1);
  grid->addLayout(exclusionNotes, row++, 2);
  auto* fragments = new QHBoxLayout;
  fragments->addWidget(txbExcludedFilepaths, 1);
  fragments->addWidget(cmdExpandFilepathExclusions);
  grid->addWidget(lblExcludeFilepathsContaining, row, 0);
  grid->addLayout(fragments, row++, 1, 1, 2);
  auto* sizes = new QHBoxLayout;
  sizes->addWidget(lblMinFilesize);
  sizes->addWidget(txbMinimumFilesize);
  sizes->addSpacing(TwipsToPixels(450));
  sizes->addWidget(lblMaxFilesize);
  sizes->addWidget(txbMaximumFilesize);
  sizes->addSpacing(TwipsToPixels(450));
  sizes->addWidget(chkExcludeSpecialLetters);
  sizes->addStretch();
  // The file-size row spans all three columns.
  grid->addLayout(sizes, row++, 0, 1, 3);
  grid->addWidget(cmdOutputFolder, row, 0);
  grid->addWidget(txbOutputFolder, row++, 1, 1, 2);
  // Column 1, holding the text and list boxes, takes all the extra width.
  grid->setColumnStretch(1, 1);
  form->addLayout(grid);

  auto* runButtons = new QHBoxLayout;
  for (QPushButton* button :
       {cmdListFiles[0], cmdListFiles[1], cmdExtractData, cmdSwitchToSearchModule}) {
    runButtons->addWidget(button);
  }
  runButtons->addStretch();
  form->addLayout(runButtons);

  auto* totals = new QHBoxLayout;
  for (QLabel* label : {lblTotalNumFiles, lblTotalFileSize, lblTotalTextSize}) {
    totals->addWidget(label, 1);
  }
  form->addLayout(totals);
  form->addWidget(lblNowProcessingFile);
  form->addWidget(lblCurrentFile);
  auto* words = new QHBoxLayout;
  words->addWidget(lblDifferentWordsFoundSoFar, 1);
  words->addWidget(lblAsterisks);
  form->addLayout(words);
  // The progress and result labels have no name of their own: a screen reader reads what they
  // show, and hears it change. The asterisks say nothing by themselves.
  for (QLabel* label : {lblTotalNumFiles, lblTotalFileSize, lblTotalTextSize, lblNowProcessingFile,
                        lblCurrentFile, lblDifferentWordsFoundSoFar, lblAsterisks}) {
    // Each label reserves one line of height even while empty, so the layout does not jump when a
    // run first writes into it.
    label->setMinimumHeight(label->fontMetrics().height());
  }
  lblAsterisks->setAccessibleName("Activity");

  auto* actions = new QHBoxLayout;
  for (QWidget* control :
       {static_cast<QWidget*>(cboSettings), static_cast<QWidget*>(cmdSettings)}) {
    actions->addWidget(control);
  }
  actions->addSpacing(TwipsToPixels(300));
  actions->addWidget(cboClear);
  actions->addWidget(cmdClear);
  actions->addSpacing(TwipsToPixels(300));
  actions->addWidget(cmdReset);
  actions->addStretch();
  actions->addWidget(cmdQuit);
  form->addLayout(actions);

  auto* links = new QHBoxLayout;
  links->addWidget(lblUserManual);
  links->addWidget(lblUserManualURL);
  links->addStretch();
  links->addWidget(lblQuorvexSystems);
  form->addLayout(links);
  // 10500 twips is 700 pixels; the height is the smallest the layout allows.
  resize(TwipsToPixels(10500), minimumSizeHint().height());
  // The designed size is the smallest: its height here, its width what the controls need (the
  // layout's minimum, which widens it from 10500 twips once the texts are in place).
  setMinimumHeight(height());
}

void frmIndexMain::ConnectHandlers() {
  // textEdited is emitted only for the person's edits, not for setText, so the handler replacing
  // blanks does not trigger itself.
  connect(txbProjectName, &QLineEdit::textEdited, this, &frmIndexMain::txbProjectName_TextEdited);
  txbProjectName->installEventFilter(this);
  connect(cmdTopFolder, &QPushButton::clicked, this, &frmIndexMain::cmdTopFolder_Click);
  connect(cmdSelectSubfolders, &QPushButton::clicked, this,
          &frmIndexMain::cmdSelectSubfolders_Click);
  connect(cmdExcludeFiles, &QPushButton::clicked, this, &frmIndexMain::cmdExcludeFiles_Click);
  connect(cmdExpandFilepathExclusions, &QPushButton::clicked, this,
          &frmIndexMain::cmdExpandFilepathExclusions_Click);
  connect(cmdOutputFolder, &QPushButton::clicked, this, &frmIndexMain::cmdOutputFolder_Click);
  // Each button's lambda captures its own index by value.
  for (int index : {0, 1}) {
    connect(cmdListFiles[index], &QPushButton::clicked, this,
            [this, index] { cmdListFiles_Click(index); });
  }
  connect(cmdExtractData, &QPushButton::clicked, this, &frmIndexMain::cmdExtractData_Click);
  connect(cmdSwitchToSearchModule, &QPushButton::clicked, this,
          &frmIndexMain::cmdSwitchToSearchModule_Click);
  // activated fires only when the person picks an item, even the same item again, and not when
  // SetDefaults sets the index.
  connect(cboSettings, &QComboBox::activated, this, &frmIndexMain::cboSettings_Click);
  connect(cmdSettings, &QPushButton::clicked, this, &frmIndexMain::cmdSettings_Click);
  connect(cboClear, &QComboBox::activated, this, &frmIndexMain::cboClear_Click);
  connect(cmdClear, &QPushButton::clicked, this, &frmIndexMain::cmdClear_Click);
  connect(cmdReset, &QPushButton::clicked, this, &frmIndexMain::cmdReset_Click);
  connect(cmdQuit, &QPushButton::clicked, this, &frmIndexMain::cmdQuit_Click);
}

// ---- start-up and the window's own events ----------------------------------------------------

void frmIndexMain::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Cleared on every show, so the first activation after a show runs Form_Activate once.
  blnActivatedSinceShown = false;
  // Form_Unload clears blnLoaded, so a window shown again after unloading loads again.
  if (!blnLoaded) Form_Load();
}

void frmIndexMain::Form_Load() {
  blnLoaded = true;
  // Keeps cboClear_Click from acting until start-up has finished.
  blnStartupCompleted = false;
  // For example "<index module name> -- <launcher title>"; Form_Resize restores this caption.
  strWindowCaption =
      GetProgramText(text::kIndexModuleName) + " -- " + FromQString(launcher_.windowTitle());
  setWindowTitle(ToQString(strWindowCaption));
  strManualAddress = UserManualAddress(kManualIndexModulePage, text::kIndexManualAddress);
  // The label says whether the manual is a local file or a web page.
  lblUserManual->setText(IsLocalAddress(strManualAddress) ? "User manual: "
                                                          : "Online user manual: ");
  lblUserManualURL->setText(ToQString(strManualAddress));
  lblQuorvexSystems->setToolTip(ToQString("Click to visit the web site of Quorvex Systems, " +
                                          GetProgramText(text::kMakerSite)));
  SetDefaults();
  // SetDefaults sets strDefaultSettingsFile and the default values, so it must run first; the
  // file's values then override the defaults.
  if (FileExists(strDefaultSettingsFile)) LoadSettings(strDefaultSettingsFile);
  // Trims the loaded project name and works out the index file path from it.
  txbProjectName_LostFocus();
  ClearProgressLabels();
  SetFormBackColor(*this, LauncherBackColour());
  RefreshTopFolderState();
  // The excluded-files handler runs only when settings put files in the list.
  if (!txbExcludedFiles->toPlainText().isEmpty()) txbExcludedFiles_LostFocus();
  blnStartupCompleted = true;
  raise();
  activateWindow();
  FocusNextEmptyField();
}

void frmIndexMain::Form_Activate() { FocusNextEmptyField(); }

void frmIndexMain::Form_Resize() {
  // A maximised window keeps whatever caption it already has.
  if (isMinimized()) {
    setWindowTitle(kMinimisedCaption);
  } else if (!isMaximized()) {
    setWindowTitle(ToQString(strWindowCaption));
  }
}

// The controls keep their designed places and sizes; what the window is taller than designed
// goes to the two list boxes, shared between them, and what it is wider to the column they share
// with the text boxes.
void frmIndexMain::resizeEvent(QResizeEvent* event) {
  // For example, 41 pixels taller than the minimum gives the included folders 20 extra pixels and
  // the excluded files 21.
  const int grown = std::max(0, height() - minimumHeight());
  txbIncludedFolders->setFixedHeight(TwipsToPixels(kListHeight) + grown / 2);
  txbExcludedFiles->setFixedHeight(TwipsToPixels(kListHeight) + grown - grown / 2);
  // The list heights are fixed before the base class handles the event.
  QWidget::resizeEvent(event);
}

void frmIndexMain::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // Changes of window state (minimised, maximised, restored) update the caption.
  if (event->type() == QEvent::WindowStateChange) Form_Resize();
  // Activated when shown, not each time one of its own boxes or dialogs closes: the focus stays
  // where the person was.
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && !blnActivatedSinceShown) {
    blnActivatedSinceShown = true;
    Form_Activate();
  }
}

bool frmIndexMain::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut) {
    // A box the check itself shows takes the focus too; only a move to another control counts.
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    // ActiveWindowFocusReason covers another window, such as a message box from the check itself,
    // taking the focus, and PopupFocusReason covers a menu; neither runs the check.
    const bool leftForControl =
        reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
    if (leftForControl && watched == txbProjectName) txbProjectName_LostFocus();
    if (leftForControl && watched == txbExcludedFiles) txbExcludedFiles_LostFocus();
  }
  if (event->type() == QEvent::MouseButtonRelease) {
    // When the box already holds a folder, a click does nothing; only the button changes it.
    if (watched == txbTopFolder && txbTopFolder->text().isEmpty()) cmdTopFolder_Click();
    if (watched == lblUserManualURL) OpenWebPage(host_, strManualAddress);
    if (watched == lblQuorvexSystems) OpenWebPage(host_, GetProgramText(text::kMakerSite));
  }
  // No event is consumed here, so every control still gets its own events.
  return QWidget::eventFilter(watched, event);
}

void frmIndexMain::SetDefaults() {
  txbTopFolder->setToolTip(
      "Click on the button at left to specify the top folder holding files to be indexed.");
  // No index counts as made, so the button for the indexed files is hidden.
  run_.blnIndexCreated = false;
  ShowListFilesWhichWereIndexed(false);
  run_.options.maxNumFiles = IndexModule::kMaxNumFiles;
  chkExcludeSpecialLetters->setText(ToQString(GetProgramText(text::kExcludeSpecialLetters)));
  run_.SetCommonWords(LoadCommonWords().strCommonWords);
  lblIntro->setText(ToQString(GetProgramText(text::kIndexIntro)));
  lblNumExcludedFiles->clear();
  strLastSettingsFile.clear();
  strDefaultSettingsFile = DefaultIndexSettingsFile();
  lblNumSubfoldersSelected->setText(ToQString(GetProgramText(text::kNoSubfoldersIncluded)));
  txbExcludedFiles->setToolTip(ToQString(GetProgramText(text::kExcludedFilesTip)));
  cboSettings->clear();
  // These are the cboSettings choices, in this order.
  cboSettings->addItems(
      {"Save for next run", "Save to file", "Save in both ways", "Load from file"});
  cboSettings->setCurrentIndex(0);
  cboClear->clear();
  cboClear->addItems({"Output folder", "Maximum filesize", "Minimum filesize", "Excluded filepaths",
                      "Excluded files", "Included subfolders", "Top folder", "Title",
                      "Project name"});
  // No clear item is chosen until the person picks one.
  cboClear->setCurrentIndex(-1);
  for (QLabel* label : {lblTotalNumFiles, lblTotalFileSize, lblTotalTextSize, lblNowProcessingFile,
                        lblCurrentFile, lblDifferentWordsFoundSoFar}) {
    label->clear();
  }
  // An empty project empties every project control and both lists.
  ApplyProject(IndexProject{});
  // This box is not part of IndexProject, so it is reset separately.
  chkExcludeSpecialLetters->setChecked(false);
}

void frmIndexMain::ClearTotalLabels() {
  for (QLabel* label : {lblTotalNumFiles, lblTotalFileSize, lblTotalTextSize}) label->clear();
}

void frmIndexMain::ClearProgressLabels() {
  ClearTotalLabels();
  lblNowProcessingFile->clear();
  lblCurrentFile->clear();
}

// Resets only on Yes. It repeats the start-up steps except loading the settings file.
void frmIndexMain::cmdReset_Click() {
  const std::string question =
      GetProgramText(text::kResetQuestion) + kCrLf + GetProgramText(text::kResetWarning);
  if (host_.MsgBox(question, MsgButtons::YesNo, MsgIcon::Question, "Reset") != MsgAnswer::Yes)
    return;
  SetDefaults();
  txbProjectName_LostFocus();
  ClearProgressLabels();
  RefreshTopFolderState();
}

// ---- the project name ----------------------------------------------------------------------

void frmIndexMain::txbProjectName_TextEdited() {
  // A blank cannot be part of a file name the index is known by; it becomes "_".
  const QString text = txbProjectName->text();
  // Text without a blank is left alone, so the caret is not disturbed.
  if (!text.contains(' ')) return;
  const int cursor = txbProjectName->cursorPosition();
  txbProjectName->setText(QString(text).replace(' ', '_'));
  // setText moves the caret to the end; each blank becomes exactly one character, so the saved
  // position is still valid.
  txbProjectName->setCursorPosition(cursor);
}

void frmIndexMain::txbProjectName_LostFocus() {
  // The check can show a message box while it runs; this flag stops the check from starting again
  // from inside itself.
  if (blnCheckingProjectName) return;
  blnCheckingProjectName = true;
  txbProjectName->setText(PathToQString(Trim(ProjectName())));
  const std::string name = ProjectName();
  // The index path stays empty unless the name is non-empty and passes the check; it is built from
  // the output folder at that moment.
  strIndexFilePath.clear();
  if (!name.empty() && CheckProjectName(host_, name))
    strIndexFilePath = ProjectFiles(OutputFolder(), name).index;
  blnCheckingProjectName = false;
}

// ---- clearing one setting ------------------------------------------------------------------

void frmIndexMain::cboClear_Click() {
  // During start-up nothing is cleared and the focus is left alone.
  if (!blnStartupCompleted) return;
  if (host_.MsgBox("Are you sure?", MsgButtons::YesNo, MsgIcon::Question, "Clear") ==
      MsgAnswer::Yes) {
    cmdClear_Click();
  }
  // The focus moves to the next empty field whether the answer is Yes or No.
  FocusNextEmptyField();
}

void frmIndexMain::cmdClear_Click() {
  const auto clearIncludedFolders = [this] {
    txbIncludedFolders->clear();
    ClearTotalLabels();
  };
  const auto clearExcludedFiles = [this] {
    txbExcludedFiles->clear();
    ClearTotalLabels();
  };
  // Index -1, when nothing is chosen, falls through to default and clears nothing.
  switch (cboClear->currentIndex()) {
    case kClearOutputFolder: txbOutputFolder->clear(); break;
    case kClearMaximumFilesize: txbMaximumFilesize->clear(); break;
    case kClearMinimumFilesize:
      txbMinimumFilesize->clear();
      RefreshTopFolderState();
      break;
    case kClearExcludedFilepaths:
      txbExcludedFilepaths->clear();
      ClearTotalLabels();
      RefreshTopFolderState();
      break;
    case kClearExcludedFiles:
      clearExcludedFiles();
      RefreshTopFolderState();
      break;
    // The notes beside the boxes and what needs a top folder follow what is left.
    case kClearIncludedSubfolders:
      clearIncludedFolders();
      RefreshTopFolderState();
      break;
    case kClearTopFolder:
      txbTopFolder->clear();
      clearIncludedFolders();
      clearExcludedFiles();
      // Without a top folder no index counts as made, and the indexed-files button is hidden.
      run_.blnIndexCreated = false;
      ShowListFilesWhichWereIndexed(false);
      RefreshTopFolderState();
      break;
    case kClearTitle: txbTitle->clear(); break;
    case kClearProjectName:
      txbProjectName->clear();
      // With no project name there are no index or data file paths left.
      strIndexFilePath.clear();
      strDataFilePath.clear();
      break;
    default: break;
  }
  FocusNextEmptyField();
}

// ---- leaving -------------------------------------------------------------------------------

void frmIndexMain::cmdSwitchToSearchModule_Click() {
  // The launcher is given the top folder and the index file path to use in the search module.
  launcher_.SetQuit(true);
  launcher_.blnIndexModuleToSearchModule = true;
  launcher_.strTopFolder = TopFolder();
  launcher_.strIndexFile = strIndexFilePath;
  hide();
  // Hidden first, then unloaded, so the launcher learns of it once the window is out of sight.
  Form_Unload();
}

void frmIndexMain::cmdQuit_Click() {
  launcher_.SetQuit(true);
  hide();
  Form_Unload();
}

void frmIndexMain::closeEvent(QCloseEvent* event) {
  // A run whose window closes ends as on Quit, so that its partial files go.
  if (run_.IsRunning()) launcher_.SetQuit(true);
  event->accept();
  Form_Unload();
}

void frmIndexMain::Form_Unload() {
  // The next show runs Form_Load again.
  blnLoaded = false;
  launcher_.ModuleUnloaded();
}

// ---- the controls as a project -------------------------------------------------------------

std::string frmIndexMain::TopFolder() const { return PathFromQString(txbTopFolder->text()); }
// Folder and project names are read as file-system bytes, not as code-page text.
std::string frmIndexMain::OutputFolder() const { return PathFromQString(txbOutputFolder->text()); }
std::string frmIndexMain::ProjectName() const { return PathFromQString(txbProjectName->text()); }

// Paths come in as file-system bytes, list boxes as CR LF lines through PathLines, and the title
// and file sizes as Windows-1252.
IndexProject frmIndexMain::ReadProject() const {
  IndexProject project;
  project.txbProjectName = ProjectName();
  project.txbTitle = FromQString(txbTitle->text());
  project.txbTopFolder = TopFolder();
  project.txbIncludedFolders = PathLines(*txbIncludedFolders);
  project.chkIncludeSubfoldersOfSubfolders = chkIncludeSubfoldersOfSubfolders->isChecked();
  project.chkExcludeFilesInTopFolder = chkExcludeFilesInTopFolder->isChecked();
  project.txbExcludedFiles = PathLines(*txbExcludedFiles);
  project.txbExcludedFilepaths = PathFromQString(txbExcludedFilepaths->text());
  project.txbMinimumFilesize = FromQString(txbMinimumFilesize->text());
  project.txbMaximumFilesize = FromQString(txbMaximumFilesize->text());
  project.txbOutputFolder = OutputFolder();
  return project;
}

// The inverse of ReadProject, converting each field the same way. setText does not emit
// textEdited, so a loaded name keeps any blanks until txbProjectName_LostFocus trims it.
void frmIndexMain::ApplyProject(const IndexProject& project) {
  txbProjectName->setText(PathToQString(project.txbProjectName));
  txbTitle->setText(ToQString(project.txbTitle));
  txbTopFolder->setText(PathToQString(project.txbTopFolder));
  txbIncludedFolders->setPlainText(PathLinesText(project.txbIncludedFolders));
  chkIncludeSubfoldersOfSubfolders->setChecked(project.chkIncludeSubfoldersOfSubfolders);
  chkExcludeFilesInTopFolder->setChecked(project.chkExcludeFilesInTopFolder);
  txbExcludedFiles->setPlainText(PathLinesText(project.txbExcludedFiles));
  txbExcludedFilepaths->setText(PathToQString(project.txbExcludedFilepaths));
  txbMinimumFilesize->setText(ToQString(project.txbMinimumFilesize));
  txbMaximumFilesize->setText(ToQString(project.txbMaximumFilesize));
  txbOutputFolder->setText(PathToQString(project.txbOutputFolder));
}

}  // namespace tovl
