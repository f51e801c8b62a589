/*
 * Builds the launcher window, from which the index and search module windows are called up, the
 * user manual is opened and the program is ended. Form_Load must run first: it loads the program
 * texts, fills the labels, then places and shows the window, and it reports failure before
 * anything is shown. Each module window is made on first use and kept while the launcher lives.
 * Calling one up hides the launcher and clears the quit flag that the index run reads. When a
 * module unloads, a queued Form_Activate hands strTopFolder and strIndexFile to the search window
 * if blnIndexModuleToSearchModule is set.
 */
#include "windows/frmMain.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdint>

#include "common/CharClasses.h"
#include "common/Language.h"
#include "common/ProgramTextNumbers.h"
#include "common/SpecifySoftware.h"
#include "common/UserManual.h"
#include "modules/ProgramTextLoad.h"
#include "windows/FormControls.h"
#include "windows/LauncherColours.h"
#include "windows/QtHost.h"
#include "windows/QtText.h"
#include "windows/Twips.h"
#include "windows/frmIndexMain.h"
#include "windows/frmPopUp.h"
#include "windows/frmSearchMain.h"
#include "windows/weblink.h"

namespace tovl {
namespace {

constexpr const char* kCaption = "Quorvex File Search";

// The manual's note: its size in twips and how long it stays, in milliseconds; its top lies
// this far below the top of the copyright notice.
constexpr int kNoteWidth = 7000, kNoteHeight = 300, kNoteInterval = 4000, kNoteBelowCopyright = 400;

// Launcher width in twips; the height follows from the layout at this width.
constexpr int kLauncherWidth = 8400;
constexpr int kModuleButtonHeight = 540, kButtonWidth = 1500, kGap = 120;

// A position in twips as the 16-bit number the pop-up takes.
int ToInt16(int twips) { return std::clamp<int>(twips, INT16_MIN, INT16_MAX); }

// Auto-default is off, so no button becomes the default button when it receives focus.
QPushButton* MakeButton(const char* caption, const char* name, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setAutoDefault(false);
  return button;
}

QLabel* MakeLabel(const char* name, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  return label;
}

// Counts as a click on the label: a left mouse release, or Return, Enter or Space pressed while
// the label has focus.
bool IsActivation(const QEvent& event) {
  if (event.type() == QEvent::MouseButtonRelease) {
    return static_cast<const QMouseEvent&>(event).button() == Qt::LeftButton;
  }
  if (event.type() != QEvent::KeyPress) return false;
  const int key = static_cast<const QKeyEvent&>(event).key();
  return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
}

}  // namespace

frmMain::frmMain(QtHost& host, QWidget* parent)
    : QWidget(parent),
      Frame1(new QGroupBox(this)),
      cmdIndexModule(MakeButton("Call up the index module", "cmdIndexModule", Frame1)),
      cmdSearchModule(MakeButton("Call up the search module", "cmdSearchModule", Frame1)),
      cmdHelp(MakeButton("User manual", "cmdHelp", Frame1)),
      cmdQuit(MakeButton("Quit", "cmdQuit", Frame1)),
      lblIntro(MakeLabel("lblIntro", this)),
      lblQuorvexSystems(MakeLabel("lblQuorvexSystems", this)),
      lblQS_URL(MakeLabel("lblQS_URL", this)),
      lblCopyright(MakeLabel("lblCopyright", Frame1)),
      host_(host) {
  setObjectName("frmMain");
  Frame1->setObjectName("Frame1");
  Frame1->setAccessibleName("Modules");
  setWindowTitle(kCaption);

  lblIntro->setWordWrap(true);
  lblIntro->setTextInteractionFlags(Qt::TextSelectableByMouse);
  // The module buttons are bold and taller, and Help and Quit get a minimum width.
  for (QPushButton* module : {cmdIndexModule, cmdSearchModule}) {
    module->setMinimumHeight(TwipsToPixels(kModuleButtonHeight));
    QFont font = module->font();
    font.setBold(true);
    module->setFont(font);
  }
  for (QPushButton* button : {cmdHelp, cmdQuit}) {
    button->setMinimumWidth(TwipsToPixels(kButtonWidth));
  }
  lblQuorvexSystems->setText("Quorvex Systems");
  lblQuorvexSystems->setCursor(Qt::PointingHandCursor);
  // Strong focus lets Tab reach the maker's label, so through eventFilter it opens with a key as
  // well as with a click.
  lblQuorvexSystems->setFocusPolicy(Qt::StrongFocus);
  lblQuorvexSystems->installEventFilter(this);
  lblQS_URL->setTextInteractionFlags(Qt::TextSelectableByMouse);
  lblCopyright->setAlignment(Qt::AlignCenter);

  auto* help = new QHBoxLayout;
  help->addWidget(cmdHelp);
  help->addStretch();
  help->addWidget(cmdQuit);
  auto* buttons = new QVBoxLayout(Frame1);
  buttons->addWidget(cmdIndexModule);
  buttons->addWidget(cmdSearchModule);
  buttons->addSpacing(TwipsToPixels(kGap));
  buttons->addLayout(help);
  buttons->addWidget(lblCopyright);
  auto* maker = new QHBoxLayout;
  maker->addWidget(lblQuorvexSystems);
  maker->addStretch();
  maker->addWidget(lblQS_URL);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lblIntro);
  layout->addWidget(Frame1);
  layout->addSpacing(TwipsToPixels(kGap));
  layout->addLayout(maker);
  // Tab runs through the two module buttons, Help, Quit and then the maker's label.
  setTabOrder(cmdIndexModule, cmdSearchModule);
  setTabOrder(cmdSearchModule, cmdHelp);
  setTabOrder(cmdHelp, cmdQuit);
  setTabOrder(cmdQuit, lblQuorvexSystems);

  connect(cmdIndexModule, &QPushButton::clicked, this, &frmMain::cmdIndexModule_Click);
  connect(cmdSearchModule, &QPushButton::clicked, this, &frmMain::cmdSearchModule_Click);
  connect(cmdHelp, &QPushButton::clicked, this, &frmMain::cmdHelp_Click);
  connect(cmdQuit, &QPushButton::clicked, this, &frmMain::cmdQuit_Click);
}

frmMain::~frmMain() = default;

bool frmMain::Form_Load() {
  // The program text file is named from Tag in lower case. If it cannot be loaded, false is
  // returned before any text is set or the window is shown.
  strProgramTextFile = LowerCase(Tag) + ".dat";
  if (!LoadProgramText(host_, strProgramTextFile)) return false;
  strVersionText = VersionText();
  lblIntro->setText(ToQString(
      GetProgramText(text::kIntroStart) + " " + GetProgramText(text::kIntroContinued) + "\r\n\r\n" +
      GetProgramText(text::kIntroIndexModule) + "\r\n" + GetProgramText(text::kIntroSearchModule)));
  const QString makerSite = ToQString(GetProgramText(text::kMakerSite));
  lblQS_URL->setText(makerSite);
  lblQuorvexSystems->setToolTip("Click to visit the web site of Quorvex Systems, " + makerSite);
  lblCopyright->setText(ToQString("Version " + strVersionText + "   \xA9 Quorvex Systems"));
  SetFormBackColor(*this, LauncherBackColour());
  QPalette link = lblQuorvexSystems->palette();
  link.setColor(QPalette::WindowText, LinkColour());
  lblQuorvexSystems->setPalette(link);
  Place();
  show();
  return true;
}

// A quarter of the screen's height from its top, centred across it.
void frmMain::Place() {
  const int launcherWidth = TwipsToPixels(kLauncherWidth);
  // totalHeightForWidth gives the height the word-wrapped intro needs at this width. Example: on a
  // 1920 by 1080 primary screen at the origin, the left edge is at (1920 minus the width) / 2 and
  // the top is 270 pixels down.
  resize(launcherWidth, layout()->totalHeightForWidth(launcherWidth));
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  move(screen.left() + (screen.width() - width()) / 2, screen.top() + screen.height() / 4);
}

// The launcher shows again. The handover in Form_Activate is queued, so it runs from the event
// loop after the module that unloaded has finished its steps.
void frmMain::ModuleUnloaded() {
  show();
  // Handing an index over waits until the module that unloaded has finished its own steps.
  QMetaObject::invokeMethod(this, &frmMain::Form_Activate, Qt::QueuedConnection);
}

// Made on the first call and kept until the launcher is destroyed, so the module keeps its state
// between call-ups.
frmIndexMain& frmMain::IndexModuleWindow() {
  if (!indexModule_) indexModule_ = std::make_unique<frmIndexMain>(*this, host_);
  return *indexModule_;
}

frmSearchMain& frmMain::SearchModuleWindow() {
  if (!searchModule_) searchModule_ = std::make_unique<frmSearchMain>(*this, host_);
  return *searchModule_;
}

void frmMain::Form_Activate() {
  // Runs only when blnIndexModuleToSearchModule is set. cmdSearchModule_Click goes through CallUp,
  // which clears the flag, so the handover happens once.
  if (!blnIndexModuleToSearchModule) return;
  frmSearchMain& search = SearchModuleWindow();
  search.txbTopFolder->setText(PathToQString(strTopFolder));
  search.txbIndexFile->setText(PathToQString(strIndexFile));
  // The search window's second title and its search words are cleared so they start empty for the
  // index just handed over.
  search.lblTitle[1]->clear();
  search.txbSearchWords->clear();
  cmdSearchModule_Click();
}

void frmMain::cmdIndexModule_Click() { CallUp(IndexModuleWindow()); }

void frmMain::cmdSearchModule_Click() { CallUp(SearchModuleWindow()); }

// Hides the launcher, clears the quit flag that the index window reads through QuitRequested, and
// shows the module in front.
void frmMain::CallUp(QWidget& module) {
  hide();
  SetQuit(false);
  blnIndexModuleToSearchModule = false;
  module.show();
  module.raise();
  module.activateWindow();
}

void frmMain::cmdHelp_Click() {
  const int top =
      PixelsToTwips(Frame1->y()) + PixelsToTwips(lblCopyright->y()) + kNoteBelowCopyright;
  const int left = (PixelsToTwips(width()) - kNoteWidth) / 2;
  host_.PopUpWindow().PopUpInForm(*this, GetProgramText(text::kOpeningManualNote), kNoteWidth,
                                  kNoteHeight, kNoteInterval, ToInt16(top), ToInt16(left));
  OpenWebPage(host_, UserManualAddress(kManualStartPage, text::kLauncherManual));
}

void frmMain::lblQuorvexSystems_Click() { OpenWebPage(host_, GetProgramText(text::kMakerSite)); }

// Ends the program at once. The module windows are hidden while the launcher shows, so none of
// their closing steps or questions run; the shared windows still open are closed with it.
void frmMain::cmdQuit_Click() { QCoreApplication::quit(); }

// Closing the launcher ends the program as its Quit button does, even while a shared window
// such as the large display is still open.
void frmMain::closeEvent(QCloseEvent* event) {
  event->accept();
  cmdQuit_Click();
}

bool frmMain::eventFilter(QObject* watched, QEvent* event) {
  // An activation of the label opens the maker's site and is consumed; all other events pass on as
  // usual.
  if (watched == lblQuorvexSystems && IsActivation(*event)) {
    lblQuorvexSystems_Click();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace tovl
