/*
 * Exercises the launcher window over a quick host. It checks the texts and position shown on
 * start-up, the fatal message when the program texts cannot be read, calling up each module window
 * and coming back, and handing a finished index to the search module. It also covers the help
 * note, the user manual installed or online, the maker's web link, and ending the program.
 * RecordingDesktop replaces the shell opener so opened addresses are collected rather than
 * launched, and Control and Click find widgets by object name. The Launcher fixture keeps module
 * settings in a temporary data folder and loads the launcher before every test.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <fstream>
#include <functional>

#include "Accessible.h"
#include "QuickQtHost.h"
#include "WhenShown.h"
#include "common/CharClasses.h"
#include "common/Language.h"
#include "common/ProgramFolder.h"
#include "common/ProgramTextNumbers.h"
#include "common/SpecifySoftware.h"
#include "common/UserManual.h"
#include "tests/ScopedEnv.h"
#include "tests/TempFolder.h"
#include "windows/LauncherColours.h"
#include "windows/QtText.h"
#include "windows/Shell.h"
#include "windows/frmIndexMain.h"
#include "windows/frmLargeDisplay.h"
#include "windows/frmMain.h"
#include "windows/frmPopUp.h"
#include "windows/frmSearchMain.h"

namespace tovl {
namespace {

// The desktop as the test sees it: every target handed to it is recorded and accepted.
class RecordingDesktop {
 public:
  // Every address the program asks the desktop to open is kept in order and answered as accepted.
  // The destructor installs an empty opener again, so no recorder outlives the test.
  RecordingDesktop() {
    SetShellOpener([this](const QUrl& url) {
      opened.push_back(url);
      return kShellAccepted;
    });
  }
  ~RecordingDesktop() { SetShellOpener({}); }
  std::vector<QUrl> opened;
};

// Parses the numbered program text into a URL the way typed user input is parsed.
QUrl WebAddress(int number) { return QUrl::fromUserInput(ToQString(GetProgramText(number))); }

template <typename T>
T& Control(QWidget& window, const char* name) {
  // A missing control throws, which gtest reports as a failure of the running test.
  T* control = window.findChild<T*>(name);
  if (control == nullptr) throw std::runtime_error(std::string("no control ") + name);
  return *control;
}

void Click(QWidget& window, const char* name) {
  QTest::mouseClick(&Control<QWidget>(window, name), Qt::LeftButton);
}

class Launcher : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(launcher.Form_Load()); }

  // Members are built in this order: the temporary folder exists before XDG_DATA_HOME points into
  // it, and both come before the host and launcher that use it.
  TempFolder folder;
  // The modules keep their settings in the per-user data folder.
  ScopedEnv dataHome{"XDG_DATA_HOME", folder.Path() + "data"};
  QuickQtHost host;
  frmMain launcher{host};
};

TEST(LauncherStartUp, WritesItsTextsAndStandsAQuarterDownTheScreenCentred) {
  QuickQtHost host;
  frmMain launcher{host};
  ASSERT_TRUE(launcher.Form_Load());
  EXPECT_TRUE(launcher.isVisible());
  EXPECT_EQ(launcher.windowTitle(), "Quorvex File Search");
  EXPECT_EQ(launcher.strProgramTextFile, "tovl.dat");
  EXPECT_EQ(launcher.strVersionText, VersionText());
  EXPECT_EQ(
      launcher.lblIntro->text(),
      ToQString(GetProgramText(text::kIntroStart) + " " + GetProgramText(text::kIntroContinued) +
                "\r\n\r\n" + GetProgramText(text::kIntroIndexModule) + "\r\n" +
                GetProgramText(text::kIntroSearchModule)));
  EXPECT_EQ(launcher.lblQS_URL->text(), ToQString(GetProgramText(text::kMakerSite)));
  EXPECT_TRUE(launcher.lblCopyright->text().contains(QString::fromStdString(VersionText())));
  EXPECT_EQ(launcher.palette().color(QPalette::Window), LauncherBackColour());
  EXPECT_EQ(launcher.lblQuorvexSystems->palette().color(QPalette::WindowText), QColor(0, 0, 255));

  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  // Centred across the primary screen, with its top a quarter of the way down.
  EXPECT_EQ(launcher.pos(), QPoint((screen.width() - launcher.width()) / 2, screen.height() / 4));
  // The introduction is read whole, not cut off by the window's height.
  EXPECT_GE(launcher.lblIntro->height(),
            launcher.lblIntro->heightForWidth(launcher.lblIntro->width()));
  ExpectAccessible(launcher);
}

class FailingProgramTexts : public ::testing::Test {
 protected:
  // The other window tests read the program's own texts.
  void TearDown() override { LoadProgramTextFile(TOVL_BINARY_DIR "/tovl.dat"); }
};

TEST_F(FailingProgramTexts, EndTheProgramWithTheirMessage) {
  struct Case {
    std::string tag;
    const char* content;  // nullptr: no file
    std::string message;
  };
  const Case cases[] = {
      {"TOVL-NO-SUCH-TEXTS", nullptr,
       "Cannot open file containing program text.\n" + ProgramFolder() + "tovl-no-such-texts.dat"},
      {"TOVL-TEXTS-TWICE", "60=One\r\n60=Two\r\n", "Duplicate in program text at line 2."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    // The Tag chooses the text file: its lower-case form plus .dat in the program folder. The
    // first case therefore looks for tovl-no-such-texts.dat, which is never written.
    const std::string file = ProgramFolder() + LowerCase(c.tag) + ".dat";
    if (c.content != nullptr) std::ofstream(file, std::ios::binary) << c.content;
    QuickQtHost host;
    frmMain launcher{host};
    launcher.Tag = c.tag;
    QString message;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // The message box is modal, so its text and icon are read and OK pressed from the hook as it
    // appears; otherwise Form_Load would wait on it.
    WhenModalShown<QMessageBox>([&](QMessageBox& box) {
      message = box.text();
      icon = box.icon();
      box.button(QMessageBox::Ok)->click();
    });
    EXPECT_FALSE(launcher.Form_Load());
    // The file is removed before the checks, so a failing expectation leaves nothing behind for
    // the next case.
    std::remove(file.c_str());
    EXPECT_EQ(message.toStdString(), c.message);
    EXPECT_EQ(icon, QMessageBox::Critical);
    EXPECT_FALSE(launcher.isVisible());
  }
}

TEST_F(Launcher, EachModuleIsCalledUpAloneAndLeftBackToTheLauncher) {
  enum class Leave { ByQuit, ByClosing };
  struct Case {
    const char* module;
    Leave leave;
    bool quitAfterwards;
  };
  const Case cases[] = {
      {"cmdIndexModule", Leave::ByQuit, true},
      {"cmdIndexModule", Leave::ByClosing, false},
      {"cmdSearchModule", Leave::ByQuit, true},
      {"cmdSearchModule", Leave::ByClosing, true},
  };
  // Both module windows are made before the loop; the cases check these are the ones the buttons
  // show.
  QWidget* const windows[] = {&launcher.IndexModuleWindow(), &launcher.SearchModuleWindow()};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.module) + (c.leave == Leave::ByQuit ? " quit" : " closed"));
    QWidget& module = std::string(c.module) == "cmdIndexModule" ? *windows[0] : *windows[1];
    // The quit flag is set first so the test can see that calling up a module clears it.
    launcher.SetQuit(true);
    Click(launcher, c.module);
    EXPECT_FALSE(launcher.isVisible());
    EXPECT_TRUE(module.isVisible());
    EXPECT_FALSE(launcher.blnQuit());
    EXPECT_FALSE(launcher.blnIndexModuleToSearchModule);
    if (c.leave == Leave::ByQuit) {
      Click(module, "cmdQuit");
    } else {
      module.close();
    }
    // Lets queued events run so the launcher is shown again before it is checked.
    QApplication::processEvents();
    EXPECT_FALSE(module.isVisible());
    EXPECT_TRUE(launcher.isVisible());
    // Quitting a module leaves the flag set. Closing the index window leaves it clear, and closing
    // the search window sets it.
    EXPECT_EQ(launcher.blnQuit(), c.quitAfterwards);
  }
  // The module windows are made once and kept.
  EXPECT_EQ(&launcher.IndexModuleWindow(), windows[0]);
  EXPECT_EQ(&launcher.SearchModuleWindow(), windows[1]);
}

TEST_F(Launcher, AFinishedIndexIsHandedOverToTheSearchModule) {
  QWidget& search = launcher.SearchModuleWindow();
  Control<QLineEdit>(search, "txbTopFolder").setText("/old/top");
  Control<QLineEdit>(search, "txbIndexFile").setText("/old/old_index.tovl");
  Control<QLineEdit>(search, "txbSearchWords").setText("old words");
  Control<QLabel>(search, "lblTitle(1)").setText("Old documents");
  Click(launcher, "cmdIndexModule");
  // What the index module does when asked to go straight to the search module.
  QWidget& index = launcher.IndexModuleWindow();
  // These are the values the index module leaves for the search module; the folder name holds é as
  // UTF-8 bytes.
  launcher.strTopFolder = "/data/caf\xC3\xA9 letters";
  launcher.strIndexFile = "/data/out/letters_index.tovl";
  launcher.blnIndexModuleToSearchModule = true;
  Click(index, "cmdQuit");

  // The switch to the search window can come through queued events, so the test waits for it.
  EXPECT_TRUE(QTest::qWaitFor([&] { return search.isVisible(); }));
  EXPECT_FALSE(index.isVisible());
  EXPECT_FALSE(launcher.isVisible());
  EXPECT_EQ(Control<QLineEdit>(search, "txbTopFolder").text(),
            QString::fromUtf8("/data/caf\u00e9 letters"));
  EXPECT_EQ(Control<QLineEdit>(search, "txbIndexFile").text(), "/data/out/letters_index.tovl");
  // The new folder and index file replace the old ones, and the old search words and title are
  // cleared.
  EXPECT_EQ(Control<QLineEdit>(search, "txbSearchWords").text(), "");
  EXPECT_EQ(Control<QLabel>(search, "lblTitle(1)").text(), "");
  EXPECT_FALSE(launcher.blnQuit());
  EXPECT_FALSE(launcher.blnIndexModuleToSearchModule);
}

TEST_F(Launcher, UserManualShowsANoteOverTheLauncherThenOpensTheManual) {
  RecordingDesktop desktop;
  QRect note;
  QString noteText;
  // The note is modal. The hook records it while shown, checks that nothing was opened yet, then
  // closes it with a click.
  WhenModalShown<frmPopUp>([&](frmPopUp& popUp) {
    note = popUp.geometry();
    noteText = popUp.lblMessage->text();
    EXPECT_TRUE(desktop.opened.empty()) << "the manual opens once the note has closed";
    QTest::mouseClick(popUp.lblMessage, Qt::LeftButton);
  });
  Click(launcher, "cmdHelp");
  EXPECT_EQ(noteText, ToQString(GetProgramText(text::kOpeningManualNote)));
  // 467 by 20 pixels is 7000 by 300 twips at 15 twips to a pixel, the same reading the pop-up
  // tests use.
  EXPECT_EQ(note.size(), QSize(467, 20));
  // Centred across the launcher, its top 400 twips below the top of the copyright notice.
  EXPECT_LE(std::abs(note.center().x() - launcher.geometry().center().x()), 1);
  const int copyrightTop = launcher.lblCopyright->mapTo(&launcher, QPoint()).y();
  // 400 twips at 15 to a pixel is 26.7, rounded to 27.
  EXPECT_EQ(note.top() - launcher.pos().y(), copyrightTop + 27);
  EXPECT_EQ(desktop.opened, std::vector<QUrl>{QUrl(ToQString(
                                UserManualAddress(kManualStartPage, text::kLauncherManual)))});
}

// The help links open the manual installed with the program, from its files, and the online
// address of the program texts only where it is not found; each label shows what it opens.
TEST_F(Launcher, TheUserManualOpensFromWhereItIsInstalledElseOnline) {
  folder.Write("manual/index.html", "<html></html>");
  folder.Write("manual/index-module.html", "<html></html>");
  folder.Write("manual/search-module.html", "<html></html>");
  struct Case {
    std::string manualFolder;
    std::vector<std::string> opened;  // by the launcher, the index window, the search window
    QString indexLabel;
    QString searchTip;
  };
  const std::string manual = "file://" + folder.Path() + "manual/";
  const Case cases[] = {
      {folder.Path() + "manual/",
       {manual + "index.html", manual + "index-module.html", manual + "search-module.html"},
       "User manual: ",
       "Click here for the user manual."},
      {folder.Path() + "nothing/",
       {GetProgramText(text::kLauncherManual), GetProgramText(text::kIndexManualAddress),
        GetProgramText(text::kSearchManual)},
       "Online user manual: ",
       "Click here for the online user manual."},
  };
  // The destructor sets the manual folder back to the program's own, even when an ASSERT returns
  // early.
  struct ProgramsOwnManual {
    ~ProgramsOwnManual() { SetUserManualFolder({}); }
  } restored;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.manualFolder);
    SetUserManualFolder(c.manualFolder);
    // A new launcher per case, so Form_Load sees the manual folder set just before it.
    frmMain shown{host};
    ASSERT_TRUE(shown.Form_Load());
    RecordingDesktop desktop;
    WhenModalShown<frmPopUp>(
        [](frmPopUp& note) { QTest::mouseClick(note.lblMessage, Qt::LeftButton); });
    Click(shown, "cmdHelp");
    QWidget& index = shown.IndexModuleWindow();
    index.show();
    EXPECT_EQ(Control<QLabel>(index, "lblUserManual").text(), c.indexLabel);
    EXPECT_EQ(Control<QLabel>(index, "lblUserManualURL").text(), ToQString(c.opened[1]));
    Click(index, "lblUserManualURL");
    index.hide();
    QWidget& search = shown.SearchModuleWindow();
    search.show();
    EXPECT_EQ(Control<QLabel>(search, "lblUserManualURL").text(), ToQString(c.opened[2].substr(7)));
    EXPECT_EQ(Control<QLabel>(search, "lblUserManualURL").toolTip(), c.searchTip);
    Click(search, "lblUserManualURL");
    search.hide();
    std::vector<QUrl> opened;
    for (const std::string& address : c.opened)
      opened.push_back(QUrl::fromUserInput(ToQString(address)));
    // The launcher, the index window and the search window each opened one address, in that order.
    EXPECT_EQ(desktop.opened, opened);
  }
}

TEST_F(Launcher, TheMakersNameOpensItsWebSiteByMouseOrKeyboard) {
  RecordingDesktop desktop;
  QLabel& maker = *launcher.lblQuorvexSystems;
  EXPECT_TRUE(maker.toolTip().contains(ToQString(GetProgramText(text::kMakerSite))));
  QTest::mouseClick(&maker, Qt::LeftButton);
  maker.setFocus();
  // Enter on the focused label opens the site a second time, so mouse and keyboard are each
  // counted once.
  QTest::keyClick(&maker, Qt::Key_Return);
  EXPECT_EQ(desktop.opened,
            (std::vector<QUrl>{WebAddress(text::kMakerSite), WebAddress(text::kMakerSite)}));
}

TEST_F(Launcher, QuitOrClosingTheLauncherEndsTheProgramAtOnce) {
  const std::function<void()> ends[] = {[this] { Click(launcher, "cmdQuit"); },
                                        [this] { launcher.close(); }};
  for (const std::function<void()>& end : ends) {
    // Shown again each round, since the previous round's ending closed it.
    launcher.show();
    // A shared window left open does not keep the program going.
    host.LargeDisplayWindow().show();
    // Fires once exec has started the event loop, so the ending happens inside it and must make
    // exec return.
    QTimer::singleShot(0, end);
    // Should the program go on, the test ends it with a failure.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    guard.start(10000);
    // A return of 0 means the launcher ended the loop before the guard did.
    EXPECT_EQ(QApplication::exec(), 0);
  }
}

}  // namespace
}  // namespace tovl
