// The index module's window driven as a person drives it: typing, clicking, answering its boxes
// and file dialogs, with runs over small folders made by each test.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "Accessible.h"
#include "QuickQtHost.h"
#include "WhenShown.h"
#include "common/Language.h"
#include "common/ProgramTextNumbers.h"
#include "common/StrProc.h"
#include "common/UserManual.h"
#include "modules/IndexSettings.h"
#include "tests/ScopedEnv.h"
#include "tests/TempFolder.h"
#include "windows/QtText.h"
#include "windows/Shell.h"
#include "windows/frmFilepathExclusions.h"
#include "windows/frmIndexMain.h"
#include "windows/frmLargeDisplay.h"
#include "windows/frmMain.h"
#include "windows/frmPopUp.h"
#include "windows/frmSearchMain.h"
#include "windows/frmSelectSubfolders.h"

namespace fs = std::filesystem;

namespace tovl {
namespace {

// Answers every message box the window shows, in order, and remembers what each said.
class Boxes {
 public:
  // One record per box answered, read from the box just before its button is clicked.
  struct Seen {
    std::string title, text;
  };

  // The poll runs every 5 ms from construction on. A QTimer also fires inside the nested event
  // loop a modal box runs, which is how a box gets answered while the code that opened it is still
  // blocked.
  Boxes() {
    QObject::connect(&poll_, &QTimer::timeout, [this] { AnswerShownBox(); });
    poll_.start(5);
  }
  // Every queued answer must be used by the time the Boxes goes out of scope, so a test that
  // expects a box but never gets one fails here.
  ~Boxes() { EXPECT_TRUE(answers_.empty()) << answers_.size() << " answer(s) never asked for"; }

  // Answers are used first in, first out, one per box.
  void Answer(QMessageBox::StandardButton button) { answers_.push_back(button); }

  std::vector<Seen> seen;

 private:
  // Only the active modal widget is looked at, and only while it is visible. A frmPopUp or file
  // dialog is left alone, and each box is recorded once, when it is clicked away.
  void AnswerShownBox() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) return;
    seen.push_back({FromQString(box->windowTitle()), FromQString(box->text())});
    QMessageBox::StandardButton answer = QMessageBox::Ok;
    // A box with no answer queued fails the test but is still closed, with No where offered and Ok
    // otherwise, so the run does not hang in it.
    if (answers_.empty()) {
      ADD_FAILURE() << "unexpected box " << seen.back().title << ": " << seen.back().text;
      answer = box->standardButtons().testFlag(QMessageBox::No) ? QMessageBox::No : QMessageBox::Ok;
    } else {
      answer = answers_.front();
      answers_.pop_front();
    }
    box->button(answer)->click();
  }

  QTimer poll_;
  std::deque<QMessageBox::StandardButton> answers_;
};

// Fills the next file dialog with a path and accepts it, or cancels it for "".
void WhenFileDialogShown(const std::string& path, QString* title = nullptr) {
  // Must be called before the click that opens the dialog, since that click does not return until
  // the dialog closes. The title is copied before the dialog is answered.
  WhenModalShown<QFileDialog>([path, title](QFileDialog& dialog) {
    if (title != nullptr) *title = dialog.windowTitle();
    if (path.empty()) {
      dialog.reject();
      return;
    }
    // A folder dialog is answered by moving it into the folder, a file dialog by selecting the
    // file's path.
    if (dialog.fileMode() == QFileDialog::Directory) {
      dialog.setDirectory(PathToQString(path));
    } else {
      dialog.selectFile(PathToQString(path));
    }
    static_cast<QDialog&>(dialog).accept();
  });
}

class IndexWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    // Form_Load must succeed before the launcher's button can open the index module.
    ASSERT_TRUE(launcher.Form_Load());
    for (int i = 0; i < 12; ++i) {
      std::string text;
      for (int line = 0; line < 30; ++line) {
        text += "Line " + std::to_string(line) + " of file " + std::to_string(i) +
                " speaks of gardens, walls and word" + std::to_string(i * 100 + line) + ".\r\n";
      }
      folder.Write("top/f" + std::to_string(i) + ".txt", text);
    }
    // With skip.exe the top folder holds 13 files. A run over sub that includes subfolders of
    // subfolders takes f0 to f11 plus sub/b.htm and sub/deeper/c.txt, 14 files; other/d.txt is
    // never included.
    folder.Write("top/sub/b.htm", "<html><body>An old garden in the sub folder.</body></html>\r\n");
    folder.Write("top/sub/deeper/c.txt", "Deeper words.\r\n");
    folder.Write("top/other/d.txt", "Other words, never included.\r\n");
    folder.Write("top/skip.exe", "never indexed\r\n");
    folder.MakeFolder("out");
    folder.MakeFolder("cli");
    // The window is only driven once it is shown and active, so keys and focus checks reach it.
    QTest::mouseClick(launcher.findChild<QPushButton*>("cmdIndexModule"), Qt::LeftButton);
    ASSERT_TRUE(window.isVisible());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  }

  template <typename T = QWidget>
  T& Control(const char* name) {
    // Looked up by object name on each call. A missing name throws, so the test stops with that
    // name instead of dereferencing null.
    T* control = window.findChild<T*>(name);
    if (control == nullptr) throw std::runtime_error(std::string("no control ") + name);
    return *control;
  }
  bool HasFocus(const char* name) { return window.focusWidget() == &Control(name); }
  QString Text(const char* name) { return Control<QLabel>(name).text(); }
  void Click(const char* name) { QTest::mouseClick(&Control(name), Qt::LeftButton); }
  void Type(const char* box, const QString& text) {
    auto& edit = Control<QLineEdit>(box);
    edit.setFocus();
    // Select all and Delete empty the box the way a person would. The closing Tab moves focus
    // away, so whatever the window does on leaving the box has run before the caller checks.
    edit.selectAll();
    QTest::keyClick(&edit, Qt::Key_Delete);
    QTest::keyClicks(&edit, text);
    QTest::keyClick(&edit, Qt::Key_Tab);
  }
  void ChooseFolder(const char* button, const std::string& path) {
    // The answer is set up first because the click blocks in the file dialog.
    WhenFileDialogShown(path);
    Click(button);
  }
  void ChooseSetting(const char* item, const std::string& file) {
    auto& combo = Control<QComboBox>("cboSettings");
    combo.setCurrentIndex(combo.findText(item));
    // An empty file sets up no dialog, for items that do not ask for a file.
    if (!file.empty()) WhenFileDialogShown(file);
    Click("cmdSettings");
  }
  // A project of the fixture's folders with one included subfolder, loaded as a person would.
  void LoadProject(IndexProject project) {
    const std::string file = folder.Path() + "project.usri";
    // SaveIndexSettings reports success with empty text; the file is then loaded through the
    // window's own settings menu.
    ASSERT_EQ(SaveIndexSettings(file, project).Text(), "");
    ChooseSetting("Load from file", file);
  }
  IndexProject Project() const {
    IndexProject project;
    project.txbProjectName = "proj";
    project.txbTitle = "Garden letters";
    project.txbTopFolder = top;
    project.txbOutputFolder = out;
    project.txbIncludedFolders = "sub";
    project.chkIncludeSubfoldersOfSubfolders = true;
    // The minimum filesize is set to 0 in place of the window's default of 400.
    project.txbMinimumFilesize = "0";
    return project;
  }
  // Clicks the start button the first time the run is reading files.
  void ClickWhileProcessing(const char* button) {
    // It clicks the named button, not only the start button. A 0 ms timer polls during the run,
    // and once the progress label starts with "Now processing file #3" the timer stops and deletes
    // itself. It then queues the click, so the click happens once and runs after the timeout
    // handler has returned.
    auto* clicker = new QTimer(&window);
    QObject::connect(clicker, &QTimer::timeout, [this, clicker, button] {
      if (!Text("lblNowProcessingFile").startsWith("Now processing file #3")) return;
      clicker->stop();
      clicker->deleteLater();
      QTimer::singleShot(0, [this, button] { Click(button); });
    });
    clicker->start(0);
  }

  TempFolder folder;
  // dataHome points XDG_DATA_HOME into the temporary folder for the fixture's life. folder is
  // declared first because this member and top and out are built from its path.
  ScopedEnv dataHome{"XDG_DATA_HOME", folder.Path() + "data"};
  std::string top = folder.Path() + "top/";
  std::string out = folder.Path() + "out/";
  QuickQtHost host;
  // Members are built in declaration order, so host exists before the launcher that takes it.
  // window refers to the launcher's index module window and lives as long as launcher.
  frmMain launcher{host};
  frmIndexMain& window = launcher.IndexModuleWindow();
};

TEST_F(IndexWindow, StartsWithItsDefaultsNamesEveryControlAndTabsInReadingOrder) {
  EXPECT_EQ(window.windowTitle(), ToQString(GetProgramText(4)) + " -- Quorvex File Search");
  EXPECT_EQ(Control<QLineEdit>("txbMinimumFilesize").text(), "400");
  EXPECT_EQ(Control<QLineEdit>("txbMaximumFilesize").text(), "4000");
  EXPECT_EQ(Control<QComboBox>("cboClear").count(), 9);
  EXPECT_EQ(Control<QComboBox>("cboSettings").currentText(), "Save for next run");
  EXPECT_FALSE(Control("cmdListFiles(1)").isVisible());
  EXPECT_TRUE(HasFocus("txbProjectName"));
  EXPECT_EQ(Control<QLineEdit>("txbProjectName").maxLength(), 17);
  ExpectAccessible(window);

  std::vector<QUrl> opened;
  // The shell opener is replaced so the two link labels record their URLs instead of opening them;
  // it is cleared again after the two clicks.
  SetShellOpener([&](const QUrl& url) {
    opened.push_back(url);
    return kShellAccepted;
  });
  Click("lblUserManualURL");
  Click("lblQuorvexSystems");
  SetShellOpener({});
  EXPECT_EQ(opened, (std::vector<QUrl>{QUrl(ToQString(UserManualAddress(
                                           kManualIndexModulePage, text::kIndexManualAddress))),
                                       QUrl::fromUserInput(ToQString(GetProgramText(6)))}));

  // Minimizing swaps the title for a short one, and showing normally brings the full title back.
  window.showMinimized();
  EXPECT_EQ(window.windowTitle(), "TOVL -- Index Module");
  window.showNormal();
  EXPECT_EQ(window.windowTitle(), ToQString(GetProgramText(4)) + " -- Quorvex File Search");
}

TEST_F(IndexWindow, AFullRunWritesTheFilesTheCommandLineWrites) {
  LoadProject(Project());
  EXPECT_EQ(Control<QLineEdit>("txbTopFolder").text(), PathToQString(top));
  EXPECT_EQ(Text("lblNumSubfoldersSelected"), "One subfolder is included.");
  // The click returns only once the run has ended, which is why the completion label can be
  // checked straight after.
  Click("cmdExtractData");

  EXPECT_EQ(Text("lblCurrentFile"),
            "Data extraction completed.   Index file is proj_index.tovl.  ");
  // 14 files: f0 to f11, sub/b.htm and sub/deeper/c.txt, as laid out in SetUp.
  EXPECT_EQ(Text("lblTotalNumFiles"), ToQString(GetProgramText(45)) + ": 14");
  EXPECT_EQ(Control<QPushButton>("cmdExtractData").text(), "Create index file");
  EXPECT_TRUE(Control("cmdListFiles(1)").isVisible());
  EXPECT_TRUE(HasFocus("cmdListFiles(1)"));
  EXPECT_TRUE(Control("cmdReset").isEnabled());

  QProcess cli;
  // The command line gets the same project, title, folders, included subfolder and minimum size,
  // writing into cli. Both the index file and the data file must then match byte for byte and be
  // non-empty.
  cli.start(TOVL_BINARY_DIR "/tovl",
            {"index", "--project", "proj", "--title", "Garden letters", "--top", PathToQString(top),
             "--out", PathToQString(folder.Path() + "cli"), "--include", "sub",
             "--include-subfolders", "--min-size", "0"});
  // Waits up to 60 seconds; on failure the exit code check prints the tool's error output.
  ASSERT_TRUE(cli.waitForFinished(60000));
  ASSERT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
  for (const char* file : {"proj_index.tovl", "proj_data.tovl"}) {
    EXPECT_EQ(ReadBytes(out + file), ReadBytes(folder.Path() + "cli/" + file)) << file;
    EXPECT_FALSE(ReadBytes(out + file).empty()) << file;
  }

  // The files of the last run, in the large display.
  Click("cmdListFiles(1)");
  frmLargeDisplay& display = host.LargeDisplayWindow();
  EXPECT_TRUE(display.isVisible());
  // The large display lists the run's files, f0.txt first, and ends by counting all 14.
  EXPECT_TRUE(host.Display().Text().starts_with("f0.txt\r\nf1.txt\r\n"));
  EXPECT_NE(host.Display().Text().find("That's all 14 of them."), std::string::npos);
  display.hide();

  // The finished index goes to the search module.
  Click("cmdSwitchToSearchModule");
  QWidget& search = launcher.SearchModuleWindow();
  // The search window shows later, so it is waited for rather than checked at once. It receives
  // the top folder and the path of the index just written.
  ASSERT_TRUE(QTest::qWaitFor([&] { return search.isVisible(); }));
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(search.findChild<QLineEdit*>("txbTopFolder")->text(), PathToQString(top));
  EXPECT_EQ(search.findChild<QLineEdit*>("txbIndexFile")->text(),
            PathToQString(out + "proj_index.tovl"));
}

// A document that cannot be read does not stop the run: once it completes, the large display
// names it, once, with the reason.
TEST_F(IndexWindow, ARunListsTheDocumentsItCouldNotReadInTheLargeDisplay) {
  // The truncated PDF is one more file under sub, making 15, and it cannot be read.
  folder.Write("top/sub/cut.pdf", "%PDF-1.4\n1 0 obj\n<< /Type /Catalog");
  LoadProject(Project());
  Click("cmdExtractData");

  EXPECT_EQ(Text("lblCurrentFile"),
            "Data extraction completed.   Index file is proj_index.tovl.  ");
  EXPECT_EQ(Text("lblTotalNumFiles"), ToQString(GetProgramText(45)) + ": 15");
  frmLargeDisplay& display = host.LargeDisplayWindow();
  EXPECT_TRUE(display.isVisible());
  EXPECT_EQ(display.windowTitle(), "Documents not read");
  const std::string text = host.Display().Text();
  EXPECT_TRUE(text.starts_with(
      "These documents could not be read; they are indexed without words:\r\n\r\n"))
      << text;
  const std::size_t named = text.find("sub/cut.pdf: ");
  ASSERT_NE(named, std::string::npos) << text;
  // The name must appear with its reason after ": ", and "cut.pdf" must not come up again after
  // that first mention, so it is listed once.
  EXPECT_EQ(text.find("cut.pdf", named + std::strlen("sub/cut.pdf")), std::string::npos) << text;
  display.hide();
}

TEST_F(IndexWindow, PauseGoesOnWithOKAndStopsWithCancelLeavingNoFiles) {
  LoadProject(Project());
  struct Case {
    QMessageBox::StandardButton answer;
    bool filesLeft;
    QString result;
  };
  // With Ok the run finishes and leaves both files; with Cancel it stops and leaves neither.
  const Case cases[] = {
      {QMessageBox::Ok, true, "Data extraction completed.   Index file is proj_index.tovl.  "},
      {QMessageBox::Cancel, false, "Data extraction stopped.  "},
  };
  for (const Case& c : cases) {
    // The previous case's files are removed, so each case sees only what its own run left.
    fs::remove(out + "proj_index.tovl");
    fs::remove(out + "proj_data.tovl");
    Boxes boxes;
    boxes.Answer(c.answer);
    // Clicking the start button again during a run brings up the Paused box, which is answered
    // from boxes.
    ClickWhileProcessing("cmdExtractData");
    Click("cmdExtractData");
    ASSERT_EQ(boxes.seen.size(), 1u);
    EXPECT_EQ(boxes.seen[0].title, "Paused");
    EXPECT_EQ(boxes.seen[0].text, GetProgramText(31));
    EXPECT_EQ(Text("lblCurrentFile"), c.result);
    EXPECT_EQ(fs::exists(out + "proj_index.tovl"), c.filesLeft);
    EXPECT_EQ(fs::exists(out + "proj_data.tovl"), c.filesLeft);
    EXPECT_EQ(Control<QPushButton>("cmdExtractData").text(), "Create index file");
  }
}

TEST_F(IndexWindow, QuitOrClosingDuringARunEndsItWithoutFilesAndShowsTheLauncher) {
  // The first pass quits with cmdQuit and the second closes the window directly. Either way the
  // window hides, the launcher shows, blnQuit is set and no files remain.
  for (const bool byQuit : {true, false}) {
    SCOPED_TRACE(byQuit ? "Quit" : "closed");
    // After the first pass the window is hidden, so the launcher's button opens it again.
    if (!window.isVisible())
      QTest::mouseClick(launcher.findChild<QPushButton*>("cmdIndexModule"), Qt::LeftButton);
    LoadProject(Project());
    if (byQuit) {
      ClickWhileProcessing("cmdQuit");
    } else {
      // Closing is a call, not a click, so it needs its own timer, with the same trigger as
      // ClickWhileProcessing.
      auto* closer = new QTimer(&window);
      QObject::connect(closer, &QTimer::timeout, [this, closer] {
        if (!Text("lblNowProcessingFile").startsWith("Now processing file #3")) return;
        closer->stop();
        closer->deleteLater();
        window.close();
      });
      closer->start(0);
    }
    Click("cmdExtractData");
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(launcher.isVisible());
    EXPECT_TRUE(launcher.blnQuit());
    EXPECT_FALSE(fs::exists(out + "proj_index.tovl"));
    EXPECT_FALSE(fs::exists(out + "proj_data.tovl"));
  }
}

TEST_F(IndexWindow, RefusesAnIncompleteProjectWithItsMessage) {
  // Clears one item through the cboClear combo and the cmdClear button.
  const auto clear = [this](const char* item) {
    auto& combo = Control<QComboBox>("cboClear");
    combo.setCurrentIndex(combo.findText(item));
    Click("cmdClear");
  };
  struct Case {
    const char* what;
    std::function<void()> change;
    std::string title, text;
  };
  const std::string create = "Create index file";
  // Each case removes one thing a run needs and is refused with its own box. The excluded file
  // given with a leading slash is refused with its path on the line after the message.
  const Case cases[] = {
      {"no project name", [&] { clear("Project name"); }, create, GetProgramText(28)},
      {"no title", [&] { clear("Title"); }, create, GetProgramText(34)},
      {"no top folder", [&] { clear("Top folder"); }, create, GetProgramText(35)},
      {"no output folder", [&] { clear("Output folder"); }, create, GetProgramText(37)},
      {"an absolute excluded file",
       [this] { Control<QPlainTextEdit>("txbExcludedFiles").setPlainText("/f1.txt"); },
       GetProgramText(57), GetProgramText(56) + ":\r\n/f1.txt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case reloads the full project first, so only the change under test is missing.
    LoadProject(Project());
    c.change();
    Boxes boxes;
    boxes.Answer(QMessageBox::Ok);
    Click("cmdExtractData");
    ASSERT_EQ(boxes.seen.size(), 1u);
    EXPECT_EQ(boxes.seen[0].title, c.title);
    EXPECT_EQ(boxes.seen[0].text, c.text);
    EXPECT_FALSE(fs::exists(out + "proj_index.tovl"));
    // After a refusal nothing is written, the listing button stays enabled and the start button
    // keeps its label.
    EXPECT_TRUE(Control("cmdListFiles(0)").isEnabled());
    EXPECT_EQ(Control<QPushButton>("cmdExtractData").text(), "Create index file");
  }
}

// An index made in an earlier session, named before its output folder is chosen, goes to the
// search module with its folder.
TEST_F(IndexWindow, AnIndexNamedBeforeItsFolderIsChosenIsHandedOverInIt) {
  // No run is made, so no index exists. The path handed to the search module is built from the
  // name and the output folder: out + proj_index.tovl.
  Type("txbProjectName", "proj");
  ChooseFolder("cmdTopFolder", top);
  ChooseFolder("cmdOutputFolder", out);
  Click("cmdSwitchToSearchModule");
  QWidget& search = launcher.SearchModuleWindow();
  ASSERT_TRUE(QTest::qWaitFor([&] { return search.isVisible(); }));
  EXPECT_EQ(search.findChild<QLineEdit*>("txbIndexFile")->text(),
            PathToQString(out + "proj_index.tovl"));
}

TEST_F(IndexWindow, TheProjectNameTakesNoBlankAndNoInadmissibleCharacter) {
  // A blank typed into the name becomes an underscore.
  Type("txbProjectName", "my project");
  EXPECT_EQ(Control<QLineEdit>("txbProjectName").text(), "my_project");

  Boxes boxes;
  boxes.Answer(QMessageBox::Ok);
  // The apostrophe is refused with a box that names the character at its end.
  Type("txbProjectName", "bob's");
  ASSERT_EQ(boxes.seen.size(), 1u);
  EXPECT_EQ(boxes.seen[0].title, "Project name");
  EXPECT_EQ(boxes.seen[0].text, "The project name contains an inadmissible character: '");
}

TEST_F(IndexWindow, SettingsGoToAFileAndComeBackWithTheMaximumSizeUntouched) {
  IndexProject project = Project();
  // Three included folders and three excluded files, with subfolders of subfolders off, exercise
  // the multi-line boxes and the plural notes.
  project.txbIncludedFolders = "other\r\nsub\r\nsub/deeper";
  project.txbExcludedFiles = "f1.txt\r\nf2.txt\r\nsub/b.htm";
  project.txbExcludedFilepaths = "draft, old";
  project.chkIncludeSubfoldersOfSubfolders = false;
  LoadProject(project);
  EXPECT_EQ(Text("lblNumSubfoldersSelected"), "Three subfolders are included.");
  EXPECT_EQ(Text("lblNumExcludedFiles"), "3 files are excluded.");

  const std::string saved = folder.Path() + "saved.usri";
  bool noted = false;
  // Saving to a file shows a note with program text 17, dismissed by clicking its label. It must
  // be set up before the blocking click.
  WhenModalShown<frmPopUp>([&](frmPopUp& note) {
    noted = note.lblMessage->text() == ToQString(GetProgramText(17));
    QTest::mouseClick(note.lblMessage, Qt::LeftButton);
  });
  ChooseSetting("Save to file", saved);
  EXPECT_TRUE(noted);
  // The window saves exactly the bytes of the file it loaded, so the settings survive a round trip
  // unchanged.
  EXPECT_EQ(ReadBytes(saved), ReadBytes(folder.Path() + "project.usri"));

  Boxes boxes;
  // Reset asks first; Yes empties the boxes, as the empty top folder shows.
  boxes.Answer(QMessageBox::Yes);
  Click("cmdReset");
  EXPECT_EQ(Control<QLineEdit>("txbTopFolder").text(), "");
  // The maximum typed after the reset survives the load, so loading settings leaves that box
  // alone.
  Type("txbMaximumFilesize", "77");
  ChooseSetting("Load from file", saved);
  EXPECT_EQ(Control<QLineEdit>("txbProjectName").text(), "proj");
  // The editors show lines joined by \n, while the project was given them joined by \r\n.
  EXPECT_EQ(Control<QPlainTextEdit>("txbIncludedFolders").toPlainText(), "other\nsub\nsub/deeper");
  EXPECT_EQ(Control<QPlainTextEdit>("txbExcludedFiles").toPlainText(), "f1.txt\nf2.txt\nsub/b.htm");
  EXPECT_EQ(Control<QLineEdit>("txbExcludedFilepaths").text(), "draft, old");
  EXPECT_EQ(Control<QLineEdit>("txbMaximumFilesize").text(), "77");
  EXPECT_FALSE(Control<QCheckBox>("chkIncludeSubfoldersOfSubfolders").isChecked());
}

TEST_F(IndexWindow, SettingsForTheNextRunComeBackWhenTheModuleIsCalledUpAgain) {
  LoadProject(Project());
  bool noted = false;
  WhenModalShown<frmPopUp>([&](frmPopUp& note) {
    noted = true;
    QTest::mouseClick(note.lblMessage, Qt::LeftButton);
  });
  ChooseSetting("Save for next run", "");
  EXPECT_TRUE(noted);
  EXPECT_TRUE(fs::exists(DefaultIndexSettingsFile()));

  // Both ways: the file for the next run without a note, then the file chosen, with one.
  fs::remove(DefaultIndexSettingsFile());
  const std::string chosen = folder.Path() + "both.usri";
  // The watch closes every note as it appears and records whether the chosen file existed at that
  // moment. Exactly one note is expected, and the chosen file must already be written when it
  // shows.
  std::vector<bool> chosenWrittenAtNote;  // one entry for each note, closed as soon as seen
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    auto* note = qobject_cast<frmPopUp*>(QApplication::activeModalWidget());
    if (note == nullptr || !note->isVisible()) return;
    chosenWrittenAtNote.push_back(fs::exists(chosen));
    QTest::mouseClick(note->lblMessage, Qt::LeftButton);
  });
  watch.start(5);
  QString title;
  // The file dialog's title is captured to check what it asks for.
  WhenFileDialogShown(chosen, &title);
  auto& combo = Control<QComboBox>("cboSettings");
  combo.setCurrentIndex(combo.findText("Save in both ways"));
  Click("cmdSettings");
  watch.stop();
  EXPECT_EQ(title, "Specify file for settings for index module");
  EXPECT_EQ(chosenWrittenAtNote, std::vector<bool>{true});
  EXPECT_EQ(ReadBytes(chosen), ReadBytes(DefaultIndexSettingsFile()));
  EXPECT_FALSE(ReadBytes(chosen).empty());
  // Quitting and calling the module up again loads the file for the next run, which restores the
  // top folder and title.
  Click("cmdQuit");
  QTest::mouseClick(launcher.findChild<QPushButton*>("cmdIndexModule"), Qt::LeftButton);
  EXPECT_EQ(Control<QLineEdit>("txbTopFolder").text(), PathToQString(top));
  EXPECT_EQ(Control<QLineEdit>("txbTitle").text(), "Garden letters");

  // A broken file for the next run is passed over in silence.
  std::ofstream(DefaultIndexSettingsFile(), std::ios::binary) << "\"cut short\"\r\n";
  // The file for the next run has been overwritten with one quoted line, so reopening leaves the
  // boxes empty and shows no box. Boxes is made before the click so any box that did appear would
  // be caught.
  Click("cmdQuit");
  Boxes boxes;
  QTest::mouseClick(launcher.findChild<QPushButton*>("cmdIndexModule"), Qt::LeftButton);
  EXPECT_EQ(Control<QLineEdit>("txbTopFolder").text(), "");
  EXPECT_TRUE(boxes.seen.empty());
}

TEST_F(IndexWindow, ASettingsFileThatCannotServeIsToldOfAndLeavesNoStaleFolders) {
  struct Case {
    const char* what;
    std::string content;
    std::string title, text;  // "" title: no box
  };
  const std::string gone = folder.Path() + "gone/";
  // The first content is a complete file whose top folder does not exist. The second starts like a
  // settings file but is rejected, and the third ends after two lines.
  const Case cases[] = {
      {"top folder gone",
       "\"h\"\r\n\"p\"\r\n\"t\"\r\n\"\"\r\n\"" + out + "\"\r\n\"" + gone +
           "\"\r\n\"a.txt\"\r\n\"sub\"\r\n\"400\"\r\n0\r\n1\r\n0\r\n",
       "", ""},
      {"not a settings file", "\"h\"\r\n\"p\"\r\n\"t\"\r\n\"\"\r\n\"C:\\out\\\"\r\n",
       "Load settings",
       "Invalid input.  Probably this is not a settings file for this index module."},
      {"cut short", "\"h\"\r\n\"p\"\r\n", "Load config",
       "Error when attempting to load settings: Input past end of file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from the loaded project, so a kept value shows what a failed load leaves in
    // place.
    LoadProject(Project());
    const std::string file = folder.Write("case.usri", c.content);
    Boxes boxes;
    if (!c.title.empty()) boxes.Answer(QMessageBox::Ok);
    ChooseSetting("Load from file", file);
    ASSERT_EQ(boxes.seen.size(), c.title.empty() ? 0u : 1u);
    if (!c.title.empty()) {
      EXPECT_EQ(boxes.seen[0].title, c.title);
      EXPECT_EQ(boxes.seen[0].text, c.text);
    }
    // Only the rejected file leaves the previous top folder in place; the gone folder and the
    // cut-short file both leave it empty.
    EXPECT_EQ(Control<QLineEdit>("txbTopFolder").text().isEmpty(),
              c.what != std::string("not a settings file"));
    // With the top folder emptied, the included folders and the excluded files are empty too.
    if (c.what != std::string("not a settings file")) {
      EXPECT_EQ(Control<QPlainTextEdit>("txbIncludedFolders").toPlainText(), "");
      EXPECT_EQ(Control<QPlainTextEdit>("txbExcludedFiles").toPlainText(), "");
    }
    // The project name is "p" only where the file loaded, and empty in the other two cases.
    EXPECT_EQ(Control<QLineEdit>("txbProjectName").text(),
              c.what == std::string("top folder gone") ? "p" : "");
  }
}

TEST_F(IndexWindow, ClearingOneSettingEmptiesItsBoxesOnly) {
  struct Case {
    const char* item;
    std::vector<const char*> emptied;
  };
  // Clearing the top folder also empties the included folders and the excluded files; every other
  // item empties only its own box.
  const Case cases[] = {
      {"Output folder", {"txbOutputFolder"}},
      {"Minimum filesize", {"txbMinimumFilesize"}},
      {"Title", {"txbTitle"}},
      {"Project name", {"txbProjectName"}},
      {"Top folder", {"txbTopFolder", "txbIncludedFolders", "txbExcludedFiles"}},
      {"Included subfolders", {"txbIncludedFolders"}},
  };
  const char* const boxes[] = {"txbOutputFolder", "txbMinimumFilesize", "txbTitle",
                               "txbProjectName",  "txbTopFolder",       "txbIncludedFolders",
                               "txbExcludedFiles"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    IndexProject project = Project();
    // An excluded file is set so that box starts non-empty and its emptying can be seen.
    project.txbExcludedFiles = "f1.txt";
    LoadProject(project);
    auto& combo = Control<QComboBox>("cboClear");
    combo.setCurrentIndex(combo.findText(c.item));
    Click("cmdClear");
    for (const char* name : boxes) {
      QWidget& box = Control(name);
      // The boxes are either line edits or plain-text edits; anything that is not a QLineEdit is
      // read as a QPlainTextEdit.
      const QString text = qobject_cast<QLineEdit*>(&box) != nullptr
                               ? static_cast<QLineEdit&>(box).text()
                               : static_cast<QPlainTextEdit&>(box).toPlainText();
      const bool emptied =
          std::find(c.emptied.begin(), c.emptied.end(), std::string_view(name)) != c.emptied.end();
      EXPECT_EQ(text.isEmpty(), emptied) << name;
    }
  }
}

// After a clear the notes beside the boxes tell what the boxes now hold, and what needs a top
// folder cannot be used without one.
TEST_F(IndexWindow, ClearingTheFoldersOrFilesLeavesNoStaleNote) {
  struct Case {
    const char* item;
    QString subfoldersNote;  // empty: the note is hidden
    QString excludedNote;    // empty: the note is hidden
    bool canChooseSubfoldersAndFiles;
  };
  const QString noSubfolders = ToQString(GetProgramText(25));
  const QString oneSubfolder = ToQString(GetProgramText(26));
  // Clearing included subfolders leaves the excluded-file note, and clearing excluded files leaves
  // the one-subfolder note. Clearing the top folder hides both notes and disables the buttons that
  // need it.
  const Case cases[] = {
      {"Included subfolders", noSubfolders, "One file is excluded.", true},
      {"Excluded files", oneSubfolder, "No files are excluded.", true},
      {"Top folder", "", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    IndexProject project = Project();
    project.txbExcludedFiles = "f1.txt";
    project.chkExcludeFilesInTopFolder = true;
    LoadProject(project);
    ASSERT_EQ(Text("lblNumSubfoldersSelected"), oneSubfolder);
    auto& combo = Control<QComboBox>("cboClear");
    combo.setCurrentIndex(combo.findText(c.item));
    Click("cmdClear");
    for (const auto& [label, note] : {std::pair{"lblNumSubfoldersSelected", c.subfoldersNote},
                                      std::pair{"lblNumExcludedFiles", c.excludedNote}}) {
      EXPECT_EQ(Control<QLabel>(label).isHidden(), note.isEmpty()) << label;
      if (!note.isEmpty()) {
        EXPECT_EQ(Text(label), note) << label;
      }
    }
    // The subfolders-of-subfolders box stays shown only where a subfolder remains. The
    // exclude-top-folder box stays ticked only where the excluded files were cleared.
    EXPECT_EQ(Control<QCheckBox>("chkIncludeSubfoldersOfSubfolders").isHidden(),
              std::string_view(c.item) != "Excluded files");
    EXPECT_EQ(Control<QCheckBox>("chkExcludeFilesInTopFolder").isChecked(),
              std::string_view(c.item) == "Excluded files");
    EXPECT_EQ(Control("cmdSelectSubfolders").isEnabled(), c.canChooseSubfoldersAndFiles);
    EXPECT_EQ(Control("cmdExcludeFiles").isEnabled(), c.canChooseSubfoldersAndFiles);
  }
}

TEST_F(IndexWindow, ChoosingASettingToClearAsksFirst) {
  for (const auto answer : {QMessageBox::No, QMessageBox::Yes}) {
    LoadProject(Project());
    auto& combo = Control<QComboBox>("cboClear");
    // The index before "Output folder" is set in code before Boxes exists, so only the Down key
    // that follows is expected to raise the question.
    combo.setCurrentIndex(combo.findText("Output folder") - 1);
    Boxes boxes;
    boxes.Answer(answer);
    combo.setFocus();
    QTest::keyClick(&combo, Qt::Key_Down);  // chooses "Output folder", which acts at once
    ASSERT_EQ(boxes.seen.size(), 1u);
    EXPECT_EQ(boxes.seen[0].title, "Clear");
    EXPECT_EQ(boxes.seen[0].text, "Are you sure?");
    // No keeps the output folder; Yes empties it.
    EXPECT_EQ(Control<QLineEdit>("txbOutputFolder").text().isEmpty(), answer == QMessageBox::Yes);
  }
}

TEST_F(IndexWindow, ListsTheFilesARunWouldTakeInTheLargeDisplay) {
  LoadProject(Project());
  Click("cmdListFiles(0)");
  frmLargeDisplay& display = host.LargeDisplayWindow();
  EXPECT_TRUE(display.isVisible());
  // The title gives the count of files a run would take, 14, and the listing ends with its closing
  // line.
  EXPECT_TRUE(display.windowTitle().startsWith("14 files, total size "))
      << display.windowTitle().toStdString();
  EXPECT_NE(host.Display().Text().find("That's all 14 of them."), std::string::npos);
  EXPECT_EQ(display.cmdCopyToClipboard->text(), "Copy all text to clipboard");
  EXPECT_TRUE(Control("cmdExtractData").isEnabled());
  display.hide();
}

TEST_F(IndexWindow, ClosingTheListingWindowEndsTheListing) {
  LoadProject(Project());
  frmLargeDisplay& display = host.LargeDisplayWindow();
  int linesWhenClosed = 0;
  QTimer closer;
  // Polling at 0 ms during the listing, the timer closes the display as soon as it shows at least
  // three lines.
  QObject::connect(&closer, &QTimer::timeout, [&] {
    const std::string& text = host.Display().Text();
    const int lines = static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    if (!display.isVisible() || lines < 3) return;
    closer.stop();
    linesWhenClosed = lines;
    display.close();
  });
  closer.start(0);
  Click("cmdListFiles(0)");
  EXPECT_GE(linesWhenClosed, 3);
  EXPECT_FALSE(display.isVisible());
  // The closing line never appears, so closing cut the listing short. The buttons come back, and
  // focus returns to the listing button.
  EXPECT_EQ(host.Display().Text().find("That's all 14 of them."), std::string::npos);
  EXPECT_TRUE(Control("cmdListFiles(0)").isEnabled());
  EXPECT_TRUE(Control("cmdExtractData").isEnabled());
  EXPECT_TRUE(HasFocus("cmdListFiles(0)"));
}

TEST_F(IndexWindow, TheTopFolderChosenDecidesWhatTheSelectionOffers) {
  // sub/deeper has no subfolders, so the selection button is disabled and the exclude-top-folder
  // box is hidden.
  ChooseFolder("cmdTopFolder", top + "sub/deeper");
  EXPECT_EQ(Text("lblNumSubfoldersSelected"), ToQString(GetProgramText(29)));
  EXPECT_FALSE(Control("chkExcludeFilesInTopFolder").isVisible());
  EXPECT_FALSE(Control("cmdSelectSubfolders").isEnabled());

  ChooseFolder("cmdTopFolder", top);
  EXPECT_EQ(Control<QLineEdit>("txbTopFolder").text(), PathToQString(top));
  EXPECT_TRUE(Control("chkExcludeFilesInTopFolder").isVisible());
  // The top folder holds f0 to f11 and skip.exe, 13 files.
  EXPECT_EQ(Control<QCheckBox>("chkExcludeFilesInTopFolder").text(),
            "Exclude the 13 files in the top folder.");
  EXPECT_TRUE(Control("cmdSelectSubfolders").isEnabled());

  ChooseFolder("cmdOutputFolder", out);
  EXPECT_EQ(Control<QLineEdit>("txbOutputFolder").text(), PathToQString(out));
  // Choosing the output folder moves focus to the start button.
  EXPECT_TRUE(HasFocus("cmdExtractData"));
}

TEST_F(IndexWindow, SubfoldersTickedInTheirWindowAndFragmentsEditedInTheirsFillTheBoxes) {
  ChooseFolder("cmdTopFolder", top);
  // The window has read the disk once it shows its summary; its rows are sorted.
  QTimer poll;
  // The selection window is modal. The poll waits until its summary label has text, which marks
  // the disk as read, then ticks sub and accepts.
  QObject::connect(&poll, &QTimer::timeout, [&poll] {
    auto* selection = qobject_cast<frmSelectSubfolders*>(QApplication::activeModalWidget());
    if (selection == nullptr || selection->lblNumSubfolders->text().isEmpty()) return;
    poll.stop();
    // Rows are sorted, so other is row 0 and sub is row 1.
    auto* sub = selection->findChild<QCheckBox*>("chkSubfolder(1)");
    ASSERT_NE(sub, nullptr);
    EXPECT_TRUE(sub->text().startsWith("sub {"));
    // The click lands 8 pixels in from the left edge, on the tick box, rather than at the default
    // centre of the row.
    QTest::mouseClick(sub, Qt::LeftButton, {}, QPoint(8, sub->height() / 2));
    QTest::mouseClick(selection->cmdAccept, Qt::LeftButton);
  });
  poll.start(5);
  Click("cmdSelectSubfolders");
  // If the poll is still active, the window never showed a summary and was never accepted.
  EXPECT_FALSE(poll.isActive()) << "the subfolder window never finished reading";
  EXPECT_EQ(Control<QPlainTextEdit>("txbIncludedFolders").toPlainText(), "sub");
  EXPECT_EQ(Text("lblNumSubfoldersSelected"), "One subfolder is included.");
  EXPECT_TRUE(Control("chkIncludeSubfoldersOfSubfolders").isVisible());
  EXPECT_EQ(Control<QCheckBox>("chkIncludeSubfoldersOfSubfolders").text(),
            ToQString(GetProgramText(88)));

  Type("txbExcludedFilepaths", "b, a/x");
  WhenModalShown<frmFilepathExclusions>([](frmFilepathExclusions& exclusions) {
    // The added line A\X differs from a/x only in case and slash, so confirming writes the list
    // back as a/x, b.
    exclusions.txbFilepathExclusions->appendPlainText("A\\X");
    QTest::mouseClick(exclusions.cmdConfirm, Qt::LeftButton);
  });
  Click("cmdExpandFilepathExclusions");
  EXPECT_EQ(Control<QLineEdit>("txbExcludedFilepaths").text(), "a/x, b");
}

TEST_F(IndexWindow, FilesChosenToExcludeAreListedOnceAndOnlyWhereTheyWouldBeIndexed) {
  LoadProject(Project());
  struct Case {
    std::string file;
    QString listed;
    std::string boxText;  // "" when no box
  };
  // The cases run in order against one list. f3 and sub/b.htm are added, while f3 again, skip.exe
  // and other/d.txt are each refused with a box and leave the list as it was.
  const Case cases[] = {
      {top + "f3.txt", "f3.txt", ""},
      {top + "sub/b.htm", "f3.txt\nsub/b.htm", ""},
      {top + "f3.txt", "f3.txt\nsub/b.htm",
       GetProgramText(40) + " f3.txt\r\n" + GetProgramText(54)},
      {top + "skip.exe", "f3.txt\nsub/b.htm", ReplaceAll(GetProgramText(42), "ocx", "exe")},
      {top + "other/d.txt", "f3.txt\nsub/b.htm",
       GetProgramText(40) + " " + top + "other/d.txt\r\n" + GetProgramText(41)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    Boxes boxes;
    // A box is expected, and answered, only where boxText is set.
    if (!c.boxText.empty()) boxes.Answer(QMessageBox::Ok);
    WhenFileDialogShown(c.file);
    Click("cmdExcludeFiles");
    EXPECT_EQ(Control<QPlainTextEdit>("txbExcludedFiles").toPlainText(), c.listed);
    ASSERT_EQ(boxes.seen.size(), c.boxText.empty() ? 0u : 1u);
    if (!c.boxText.empty()) {
      EXPECT_EQ(boxes.seen[0].text, c.boxText);
      EXPECT_EQ(boxes.seen[0].title, "Exclude files");
    }
  }
  // Two files remain listed after all five attempts.
  EXPECT_EQ(Text("lblNumExcludedFiles"), "2 files are excluded.");
}

TEST_F(IndexWindow, AScreenReaderReadsWhatTheProgressAndResultLabelsShow) {
  LoadProject(Project());
  // After the run the labels still hold text. Each non-empty one must give a screen reader the
  // same name as its text, and at least four of the six must be non-empty.
  Click("cmdExtractData");
  int read = 0;
  for (const char* name :
       {"lblTotalNumFiles", "lblTotalFileSize", "lblTotalTextSize", "lblNowProcessingFile",
        "lblCurrentFile", "lblDifferentWordsFoundSoFar"}) {
    auto& label = Control<QLabel>(name);
    if (label.text().isEmpty()) continue;
    EXPECT_EQ(AccessibleName(label).toStdString(), label.text().toStdString()) << name;
    ++read;
  }
  EXPECT_GE(read, 4);
}

// Wherever the window stands on the screen, the note stands inside it, near the button.
TEST_F(IndexWindow, TheSettingsNoteStandsInsideTheWindowNearItsButton) {
  LoadProject(Project());
  const QRect screen = window.screen()->availableGeometry();
  // The window is placed at the top-left and the bottom-left of the available screen, so the note
  // must stay inside it both near the top and near the bottom.
  const QPoint places[] = {
      screen.topLeft(), QPoint(screen.left(), screen.bottom() - window.frameGeometry().height())};
  for (const QPoint place : places) {
    window.move(place);
    QRect note, shownOver;
    // The note is measured and hidden as soon as it shows, and the window's frame is taken at that
    // same moment.
    WhenModalShown<frmPopUp>([&](frmPopUp& shown) {
      note = shown.frameGeometry();
      shownOver = window.frameGeometry();
      shown.hide();
    });
    ChooseSetting("Save to file", folder.Path() + "saved" + std::to_string(place.y()) + ".usri");
    ASSERT_FALSE(note.isNull());
    EXPECT_TRUE(shownOver.contains(note))
        << "note " << note.x() << "," << note.y() << " " << note.width() << "x" << note.height()
        << ", window " << shownOver.x() << "," << shownOver.y() << " " << shownOver.width() << "x"
        << shownOver.height();
    QWidget& button = Control("cmdSettings");
    const QRect buttonRect(button.mapToGlobal(QPoint()), button.size());
    // The note's vertical centre must lie within three button heights of the centre of
    // cmdSettings.
    EXPECT_LT(std::abs(note.center().y() - buttonRect.center().y()), 3 * buttonRect.height());
  }
}

}  // namespace
}  // namespace tovl
