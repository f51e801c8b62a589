/*
 * Drives the search window as a person would, through SearchWindowFixture, and compares what it
 * shows with what the tovl program prints for the same search or listing. Message boxes are
 * answered from answers queued on the host before the click that raises them; a box with no queued
 * answer, or an answer left over at the end, fails the test. Tests that must act while a search or
 * report is running set host.onEvents, which runs each time the window lets events through, and
 * clear it once the operation's call returns. File dialogs and opening the report in a browser go
 * through replaceable answerers, so choices and opens can be recorded.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextCursor>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <vector>

#include "Accessible.h"
#include "SearchWindowFixture.h"
#include "common/FileProc.h"
#include "common/Folder.h"
#include "common/Language.h"
#include "modules/SearchSettings.h"
#include "tests/WatchProcess.h"
#include "windows/Shell.h"
#include "windows/frmLargeDisplay.h"
#include "windows/frmPopUp.h"

namespace tovl {
namespace {

// An empty subclass, so that TEST_F groups these tests under a name of their own.
class SearchWindow : public SearchWindowFixture {};

// A control of the window's table, not a part Qt makes inside one.
bool IsNamedControl(const QWidget& control) {
  // Children with no name, or with a name starting "qt_", are skipped, so only the window's own
  // controls are counted.
  return !control.objectName().isEmpty() && !control.objectName().startsWith("qt_");
}

TEST_F(SearchWindow, EachSearchTypeShowsWhatTheProgramPrintsForTheSameSearch) {
  struct Case {
    std::string words;
    int type;
    const char* typeOption;
  };
  // The combo box indexes are the kAnyWord, kAllWords and kExactPhrase values, and typeOption is
  // the matching --type argument.
  const Case cases[] = {
      {"old garden", kAnyWord, "any"},
      {"old garden", kAllWords, "all"},
      {"old garden", kExactPhrase, "phrase"},
      {"rose", kAllWords, "all"},
      {"tulip", kAnyWord, "any"},
  };
  // Index file and top folder are chosen once; each case then types its own words over the
  // previous ones.
  ReadyToSearch("");
  for (const Case& c : cases) {
    Type("txbSearchWords", c.words);
    Control<QComboBox>("cboSearchType")->setCurrentIndex(c.type);
    Click("cmdSearch");
    const std::string printed = Tovl("search --index " + indexFile + " --top " + top + " --type " +
                                     c.typeOption + " " + c.words);
    // The results text, plus the count label and a newline, must match the printed output once
    // every "\r" is removed.
    EXPECT_EQ(Results() + LabelText("lblNumFilesFound") + "\n",
              QString::fromUtf8(printed).remove('\r'))
        << c.words << " " << c.typeOption;
  }
  // A literal "&" of a title stays.
  Type("txbSearchWords", "garden");
  Click("cmdSearch");
  EXPECT_TRUE(Results().contains(QString::fromUtf8("Caf\xC3\xA9 garden & more\n")))
      << Results().toStdString();
}

// The index made again from outside after the window loaded it: the next search shows what the
// program prints for the new index.
TEST_F(SearchWindow, TheNextSearchAfterTheIndexIsMadeAgainFromOutsideUsesTheNewIndex) {
  ReadyToSearch("rose");
  Control<QComboBox>("cboSearchType")->setCurrentIndex(kAnyWord);
  Click("cmdSearch");
  EXPECT_TRUE(Results().contains("c.txt")) << Results().toStdString();
  // c.txt loses "rose" and d.txt gains it, then the command line rebuilds the index without
  // telling the window.
  folder.Write("docs/c.txt", "A wild hedge.\r\n");
  folder.Write("docs/d.txt", "A rose, old and wild.\r\n");
  IndexDocs();
  Click("cmdSearch");
  const std::string printed =
      Tovl("search --index " + indexFile + " --top " + top + " --type any rose");
  // The window must have reloaded the changed index by itself, or its results would still list
  // c.txt.
  EXPECT_EQ((Results() + LabelText("lblNumFilesFound") + "\n").toStdString(),
            QString::fromUtf8(printed).remove('\r').toStdString());
  EXPECT_TRUE(Results().contains("d.txt")) << Results().toStdString();
}

// tovl watch makes the index again under the open window when a document changes: the next
// search shows what the program prints for the new index.
TEST_F(SearchWindow, TheNextSearchAfterAWatchRunUsesTheNewIndex) {
  // The project as the index window saves it.
  const std::string settings = folder.Write(
      "p.usri",
      "\"Quorvex File Search -- Settings for Index Module\"\r\n\"p\"\r\n\"Garden notes\"\r\n"
      "\"\"\r\n\"" +
          out + "\"\r\n\"" + top + "\"\r\n\"\"\r\n\"sub\"\r\n\"0\"\r\n0\r\n0\r\n0\r\n");
  // Runs tovl watch on the index module's settings with short timings; its first output line is
  // awaited before the window loads the index.
  WatchProcess watch(folder, {settings, "--settle", "0.1", "--least-interval", "0.1"});
  ASSERT_TRUE(watch.WaitForLines(1)) << watch.Err();
  ReadyToSearch("rose");
  Control<QComboBox>("cboSearchType")->setCurrentIndex(kAnyWord);
  Click("cmdSearch");
  EXPECT_TRUE(Results().contains("c.txt")) << Results().toStdString();

  folder.Write("docs/c.txt", "A wild hedge.\r\n");
  folder.Write("docs/d.txt", "A rose, old and wild.\r\n");
  // The second output line is taken as the rebuild that follows the two writes.
  ASSERT_TRUE(watch.WaitForLines(2)) << watch.Err();
  Click("cmdSearch");
  const std::string printed =
      Tovl("search --index " + indexFile + " --top " + top + " --type any rose");
  EXPECT_EQ((Results() + LabelText("lblNumFilesFound") + "\n").toStdString(),
            QString::fromUtf8(printed).remove('\r').toStdString());
  EXPECT_TRUE(Results().contains("d.txt")) << Results().toStdString();
  EXPECT_FALSE(Results().contains("c.txt")) << Results().toStdString();
  // The watcher is ended with SIGTERM and must exit with status 0.
  EXPECT_EQ(watch.End(SIGTERM), 0);
}

TEST_F(SearchWindow, EnterSearchesAndSearchDuringASearchStopsIt) {
  ReadyToSearch("hedge");
  auto* search = Control<QPushButton>("cmdSearch");
  std::vector<std::string> enabledWhileSearching;
  // Runs at each event pass during the search that Return starts below.
  host.onEvents = [&] {
    // The button reads "Stop" only while a search runs, so nothing is done before or after the
    // search.
    if (search->text() != "Stop") return;
    // The enabled controls are recorded once, at the first pass during the search.
    if (enabledWhileSearching.empty()) {
      for (QWidget* control : Window().findChildren<QWidget*>()) {
        if (control->isEnabled() && IsNamedControl(*control) && control->isVisibleTo(&Window())) {
          enabledWhileSearching.push_back(control->objectName().toStdString());
        }
      }
    }
    // Stop once the first file found is listed.
    if (Results().contains("hedge")) QTest::mouseClick(search, Qt::LeftButton);
  };
  // The search runs inside this call, so onEvents is cleared only after the search has ended.
  QTest::keyClick(Control<QLineEdit>("txbSearchWords"), Qt::Key_Return);
  host.onEvents = nullptr;

  std::sort(enabledWhileSearching.begin(), enabledWhileSearching.end());
  // While searching, only Quit, the Stop button and the results box stay usable.
  EXPECT_EQ(enabledWhileSearching, (std::vector<std::string>{"cmdQuit", "cmdSearch", "txbFiles"}));
  EXPECT_TRUE(Results().endsWith("Search terminated.")) << Results().toStdString();
  // There are 30 files holding "hedge" under docs/sub, but Stop came after the first was listed,
  // so the count is 1.
  EXPECT_EQ(LabelText("lblNumFilesFound"), "Number of files found with matches: 1");
  EXPECT_EQ(search->text(), "Search");
  for (const char* name : {"cmdIndexFile", "chkSortMatches", "cboSearchType", "lblTitle(0)"}) {
    EXPECT_TRUE(Control<QWidget>(name)->isEnabled()) << name;
  }
}

// Each case leaves two checks failing, so the single box shows which check comes first; the order
// is: index file, top folder, single file, hyphen, extracts.
TEST_F(SearchWindow, TheSearchButtonRefusesInTheOrderOfItsChecks) {
  const std::string notSpecifiedIndex = "Please select an index file\r\n" + GetProgramText(86);
  const std::string notSpecifiedTop = "Please select a top folder\r\n" + GetProgramText(86);
  struct Case {
    const char* what;
    std::function<void(SearchWindow&)> spoil;
    std::string title, text;
  };
  const Case cases[] = {
      {"no index file and no top folder",
       [](SearchWindow& t) {
         // cmdClear(2) clears the index file and cmdClear(1) the top folder, as the report test's
         // cases show.
         t.Click("cmdClear(2)");
         t.Click("cmdClear(1)");
       },
       "Index file not specified", notSpecifiedIndex},
      {"an index file gone and no top folder",
       [](SearchWindow& t) {
         // The path stays in the box but the file is missing; it is renamed back after the click.
         std::filesystem::rename(t.indexFile, t.indexFile + ".gone");
         t.Click("cmdClear(1)");
       },
       "Search", "Index file not found."},
      {"no top folder and no single file",
       [](SearchWindow& t) {
         t.Click("cmdClear(1)");
         // No single file has been given, yet the top folder check speaks first.
         t.Click("optSearchSingleFile");
       },
       "Top folder not specified", notSpecifiedTop},
      {"no single file and a hyphen",
       [](SearchWindow& t) {
         t.Click("optSearchSingleFile");
         t.Type("txbSearchWords", "well-known");
       },
       "Search", GetProgramText(76)},
      {"a hyphen and no extracts",
       [](SearchWindow& t) {
         t.Type("txbSearchWords", "well-known");
         // ReadyToSearch unchecks chkGenerateHTML, so this click checks it, which brings the
         // extracts limit into play.
         t.Click("chkGenerateHTML");
         t.Type("txbMaxNumExtracts", "0");
       },
       "Search", GetProgramText(100)},
      {"no extracts",
       [](SearchWindow& t) {
         t.Click("chkGenerateHTML");
         t.Type("txbMaxNumExtracts", "0");
       },
       "Search", "The maximum number of extracts cannot be zero."},
  };
  for (const Case& c : cases) {
    ReadyToSearch("garden");
    c.spoil(*this);
    host.boxes.clear();
    // One OK is queued for the one expected box; a second box would find no answer and fail.
    host.Answer(MsgAnswer::OK);
    Click("cmdSearch");
    ASSERT_EQ(host.boxes.size(), 1u) << c.what;
    EXPECT_EQ(host.boxes[0].title, c.title) << c.what;
    EXPECT_EQ(host.boxes[0].text, c.text) << c.what;
    // A refused search leaves the results empty.
    EXPECT_EQ(Results(), "") << c.what;
    if (std::filesystem::exists(indexFile + ".gone")) {
      std::filesystem::rename(indexFile + ".gone", indexFile);
    }
    // These settings are reset for the next case, because ReadyToSearch does not reset them.
    Click("optSearchAllFiles");
    Type("txbMaxNumExtracts", "");
  }
}

TEST_F(SearchWindow, TheReportButtonRefusesWhatItCannotReport) {
  struct Case {
    const char* what;
    std::function<void(SearchWindow&)> prepare;
    std::string title, text;
  };
  const Case cases[] = {
      {"no index file", [](SearchWindow& t) { t.Click("cmdClear(2)"); }, "Index file not specified",
       "Please select an index file\r\n" + GetProgramText(86)},
      {"no top folder", [](SearchWindow& t) { t.Click("cmdClear(1)"); }, "Top folder not specified",
       "Please select a top folder\r\n" + GetProgramText(86)},
      {"no search yet", [](SearchWindow&) {}, "Report",
       "Nothing to report.  Either there are no matches\r\nor a search has not yet been "
       "performed."},
      {"words changed since the search",
       [](SearchWindow& t) {
         // A search followed by new words, so the results no longer match the words shown.
         t.Click("cmdSearch");
         t.Type("txbSearchWords", "rose");
       },
       "Report", GetProgramText(66) + "\r\n" + GetProgramText(68)},
      {"sorting asked for after the search",
       [](SearchWindow& t) {
         t.Click("cmdSearch");
         t.Click("chkSortMatches");
       },
       "Report", "Sorting has been requested.\r\n" + GetProgramText(68)},
  };
  for (const Case& c : cases) {
    ReadyToSearch("garden");
    // Unchecked first, so the case that clicks chkSortMatches turns sorting on.
    if (Control<QCheckBox>("chkSortMatches")->isChecked()) Click("chkSortMatches");
    c.prepare(*this);
    host.boxes.clear();
    host.Answer(MsgAnswer::OK);
    Click("cmdGenerateHTML");
    ASSERT_EQ(host.boxes.size(), 1u) << c.what;
    EXPECT_EQ(host.boxes[0].title, c.title) << c.what;
    EXPECT_EQ(host.boxes[0].text, c.text) << c.what;
    // Clears the results, so no case inherits a search from the one before.
    Click("cmdClear(0)");
  }
}

TEST_F(SearchWindow, TheMaximumNumberOfExtractsIsCheckedBeforeAReport) {
  const std::string invalid =
      "Invalid input for maximum number of extracts.\r\nEnter the maximum number of extracts to "
      "be displayed\r\nin the report or leave blank if no limit.";
  struct Case {
    std::string typed;
    // An empty box means the report runs: no message box is shown and the report is opened once.
    std::string box;  // empty: the report runs
    QString left;
  };
  // Zero is cleared from the field and " 2 " is trimmed to "2", while refused input such as "3a"
  // is kept for correcting.
  const Case cases[] = {
      {"0", "The maximum number of extracts cannot be zero.", ""},
      {"12345", invalid, "12345"},
      {"3a", invalid, "3a"},
      {"", "", ""},
      {" 2 ", "", "2"},
  };
  std::vector<QUrl> opened;
  // Opening the report in a browser is recorded instead of carried out, and reported as accepted.
  SetShellOpener([&](const QUrl& url) {
    opened.push_back(url);
    return kShellAccepted;
  });
  ReadyToSearch("garden");
  Click("cmdSearch");
  for (const Case& c : cases) {
    opened.clear();
    host.boxes.clear();
    Type("txbMaxNumExtracts", c.typed);
    // An answer is queued only when a box is expected, since a queued answer left unused fails the
    // test.
    if (!c.box.empty()) host.Answer(MsgAnswer::OK);
    Click("cmdGenerateHTML");
    if (c.box.empty()) {
      EXPECT_TRUE(host.boxes.empty()) << c.typed;
      EXPECT_EQ(opened.size(), 1u) << c.typed;
    } else {
      ASSERT_EQ(host.boxes.size(), 1u) << c.typed;
      EXPECT_EQ(host.boxes[0].text, c.box);
      EXPECT_EQ(host.boxes[0].title, "Report");
      EXPECT_TRUE(opened.empty()) << c.typed;
    }
    EXPECT_EQ(Control<QLineEdit>("txbMaxNumExtracts")->text(), c.left) << c.typed;
  }
  // Restores the default opener so later tests are unaffected.
  SetShellOpener({});
}

TEST_F(SearchWindow, AFailedIndexLoadLeavesTheControlsEnabled) {
  folder.Write("out/bad_index.tovl", "not an index");
  ReadyToSearch("garden");
  // Choosing the unreadable file raises its own box first.
  host.Answer(MsgAnswer::OK);  // the index cannot be read
  ChooseIndexFile(out + "bad_index.tovl");
  host.boxes.clear();
  host.Answer(MsgAnswer::OK);
  Click("cmdSearch");
  ASSERT_EQ(host.boxes.size(), 1u);
  // The search then fails with an "Error" box. Every named control must be enabled again, except
  // those that need a loaded index or results.
  EXPECT_EQ(host.boxes[0].title, "Error");
  for (QWidget* control : Window().findChildren<QWidget*>()) {
    // Listing needs a loaded index, clearing and copying results.
    const QStringList offByRule = {"optByFolder", "optAlphabetically", "cmdListIndexedFiles",
                                   "cmdClear(0)", "cmdCopyToClipboard"};
    if (IsNamedControl(*control) && !offByRule.contains(control->objectName())) {
      EXPECT_TRUE(control->isEnabled()) << control->objectName().toStdString();
    }
  }
  EXPECT_EQ(Control<QPushButton>("cmdSearch")->text(), "Search");
}

TEST_F(SearchWindow, ASingleFileMustBeUnderTheTopFolder) {
  ChooseIndexFile(indexFile);
  Click("optSearchSingleFile");
  // Without a top folder, Specify file refuses before opening any dialog.
  host.Answer(MsgAnswer::OK);
  Click("cmdSpecifyFile");
  ASSERT_EQ(host.boxes.size(), 1u);
  EXPECT_EQ(host.boxes[0].text, GetProgramText(23));
  EXPECT_EQ(host.boxes[0].title, "Specify file");
  // The only dialog so far is the one from choosing the index file.
  EXPECT_TRUE(dialogs.size() == 1u);  // the index file's only

  ChooseTopFolder(top);
  folder.Write("elsewhere.txt", "garden\r\n");
  // A file outside the top folder is refused after its dialog, which opens on the top folder, and
  // the single file box stays empty.
  dialogAnswers.push_back(folder.Path() + "elsewhere.txt");
  host.Answer(MsgAnswer::OK);
  Click("cmdSpecifyFile");
  ASSERT_EQ(host.boxes.size(), 2u);
  EXPECT_EQ(host.boxes[1].text, GetProgramText(72));
  EXPECT_EQ(dialogs.back().title, GetProgramText(71));
  EXPECT_EQ(dialogs.back().folder, top);
  EXPECT_EQ(Control<QLineEdit>("txbSingleFile")->text(), "");

  dialogAnswers.push_back(top + "c.txt");
  Click("cmdSpecifyFile");
  EXPECT_EQ(Control<QLineEdit>("txbSingleFile")->text(), PathToQString(top + "c.txt"));
  // Once a single file is accepted, its clear button appears.
  EXPECT_TRUE(Control<QPushButton>("cmdClear(4)")->isVisible());
  Type("txbSearchWords", "rose");
  Click("chkGenerateHTML");
  Click("cmdSearch");
  // A single-file search shows "Found" in the count label.
  EXPECT_EQ(LabelText("lblNumFilesFound"), "Found");
}

TEST_F(SearchWindow, SettingsSavedAndLoadedGiveBackEveryChoice) {
  ChooseIndexFile(indexFile);
  ChooseTopFolder(top);
  Type("txbSearchWords", "old garden");
  Control<QComboBox>("cboSearchType")->setCurrentIndex(kExactPhrase);
  Type("txbMaxNumExtracts", "12");
  Control<QComboBox>("cboSizeOfExtract")->setCurrentIndex(8);
  for (const char* name : {"chkSortMatches", "chkGenerateHTML", "chkDisplayDescriptions",
                           "chkDisplayFilepaths", "chkOnQuitDeleteDataFile", "optTextReport"}) {
    Click(name);
  }
  const std::string path = folder.Path() + "mine.usrs";
  dialogAnswers.push_back(path);
  WhenModalShown<frmPopUp>([](frmPopUp& note) { note.hide(); });
  Control<QComboBox>("cboSettings")->setCurrentIndex(1);
  // setCurrentIndex does not emit activated, which Qt emits only for a choice made by the user, so
  // the signal is emitted here by hand.
  emit Control<QComboBox>("cboSettings")->activated(1);  // the person picks "Save to file"
  ASSERT_EQ(dialogs.size(), 2u);
  EXPECT_TRUE(dialogs[1].save);
  // The proposed name comes from the index's project name, p.
  EXPECT_EQ(dialogs[1].proposedName, "p.usrs");
  const std::string saved = ReadBytes(path);

  // The fields are cleared so that loading has to bring them back.
  Click("cmdClear(2)");
  Click("cmdClear(1)");
  Click("cmdClear(3)");
  dialogAnswers.push_back(path);
  Control<QComboBox>("cboSettings")->setCurrentIndex(3);
  emit Control<QComboBox>("cboSettings")->activated(3);
  EXPECT_EQ(Control<QLineEdit>("txbIndexFile")->text(), PathToQString(indexFile));
  EXPECT_EQ(Control<QLineEdit>("txbTopFolder")->text(), PathToQString(top));
  EXPECT_EQ(Control<QLineEdit>("txbSearchWords")->text(), "old garden");
  EXPECT_EQ(Control<QComboBox>("cboSearchType")->currentIndex(), kExactPhrase);
  EXPECT_TRUE(Control<QRadioButton>("optTextReport")->isChecked());
  EXPECT_TRUE(Control<QPushButton>("cmdClear(1)")->isVisible());
  // After acting, the settings combo box goes back to its first entry.
  EXPECT_EQ(Control<QComboBox>("cboSettings")->currentIndex(), 0);

  const std::string again = folder.Path() + "again.usrs";
  dialogAnswers.push_back(again);
  WhenModalShown<frmPopUp>([](frmPopUp& note) { note.hide(); });
  Control<QComboBox>("cboSettings")->setCurrentIndex(1);
  emit Control<QComboBox>("cboSettings")->activated(1);
  // Saving again after the load gives the same bytes, so every choice survived the round trip;
  // neither save shows a box.
  EXPECT_EQ(ReadBytes(again), saved);
  EXPECT_TRUE(host.boxes.empty());
}

// The file for the next run goes first, without a note; the file chosen follows, and only then
// is the saving noted, once.
TEST_F(SearchWindow, SavingInBothWaysWritesTwoEqualFilesAndNotesItOnceAtTheEnd) {
  ChooseIndexFile(indexFile);
  ChooseTopFolder(top);
  Type("txbSearchWords", "old garden");
  const std::string chosen = folder.Path() + "both.usrs";
  const std::string forNextRun = GetAppDataFilePath(kSearchSettingsForNextRun, GetProgramText(310));
  // Records, for each note seen, whether the chosen file existed yet.
  std::vector<bool> chosenWrittenAtNote;  // one entry for each note, closed as soon as seen
  // A timer polls every 5 ms because the note is modal and appears inside the activated call
  // below.
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    auto* note = qobject_cast<frmPopUp*>(QApplication::activeModalWidget());
    if (note == nullptr || !note->isVisible()) return;
    chosenWrittenAtNote.push_back(std::filesystem::exists(chosen));
    note->hide();
  });
  watch.start(5);
  dialogAnswers.push_back(chosen);
  Control<QComboBox>("cboSettings")->setCurrentIndex(2);
  emit Control<QComboBox>("cboSettings")->activated(2);  // the person picks "Save in both ways"
  watch.stop();
  // Exactly one note, shown only after the chosen file was written.
  EXPECT_EQ(chosenWrittenAtNote, std::vector<bool>{true});
  ASSERT_EQ(dialogs.size(), 2u);
  EXPECT_EQ(dialogs[1].title, "Specify file for settings for search module");
  EXPECT_FALSE(ReadBytes(chosen).empty());
  EXPECT_EQ(ReadBytes(chosen), ReadBytes(forNextRun));
}

// A save that fails is told in a box, and nothing is noted as saved.
TEST_F(SearchWindow, AFailedSaveOfTheSettingsIsToldInABox) {
  Type("txbSearchWords", "rose");
  // The folder does not exist, so writing fails and the system's error text appears in the box.
  dialogAnswers.push_back(folder.Path() + "no/such/folder/s.usrs");
  host.Answer(MsgAnswer::OK);
  Control<QComboBox>("cboSettings")->setCurrentIndex(1);
  emit Control<QComboBox>("cboSettings")->activated(1);  // the person picks "Save to file"
  ASSERT_EQ(host.boxes.size(), 1u);
  EXPECT_EQ(host.boxes[0].title, "Save state");
  EXPECT_EQ(host.boxes[0].text,
            "Error when attempting to save settings: No such file or directory");
}

TEST_F(SearchWindow, SettingsFilesThatLoadOnlyInPart) {
  // Builds a settings file from a complete list, replacing one line, numbered from 1.
  const auto file = [&](int line, const std::string& text) {
    std::vector<std::string> lines = {"\"Quorvex File Search -- Settings for Search Module\"",
                                      "0",
                                      "\"\"",
                                      "4",
                                      "0",
                                      "1",
                                      "1",
                                      "0",
                                      "0",
                                      "\"" + indexFile + "\"",
                                      "\"" + top + "\"",
                                      "\"Garden notes\"",
                                      "1",
                                      "1",
                                      "\"\"",
                                      "rose garden"};
    lines[std::size_t(line - 1)] = text;
    std::string content;
    for (const std::string& l : lines) content += l + "\r\n";
    return folder.Write("s.usrs", content);
  };
  struct Case {
    const char* what;
    int line;
    std::string text;
    QString words, indexFile;
    int searchType;
  };
  // Each case breaks one line and checks which fields the partial load leaves: words, index file
  // and search type.
  const Case cases[] = {
      {"a comma in the search words", 16, "rose garden, tulip", "rose garden",
       PathToQString(indexFile), kAnyWord},
      {"an index file on another machine", 10, "\"//server/share/atlas_index.tovl\"", "rose garden",
       "", kAnyWord},
      {"a search type of 5", 2, "5", "", "", kAllWords},
  };
  for (const Case& c : cases) {
    dialogAnswers.push_back(file(c.line, c.text));
    Control<QComboBox>("cboSettings")->setCurrentIndex(3);
    emit Control<QComboBox>("cboSettings")->activated(3);
    EXPECT_EQ(Control<QLineEdit>("txbSearchWords")->text(), c.words) << c.what;
    EXPECT_EQ(Control<QLineEdit>("txbIndexFile")->text(), c.indexFile) << c.what;
    EXPECT_EQ(Control<QComboBox>("cboSearchType")->currentIndex(), c.searchType) << c.what;
  }
  // None of the partial loads shows a box.
  EXPECT_TRUE(host.boxes.empty());
}

TEST_F(SearchWindow, AVanishedTopFolderOfTheNextRunsSettingsStartsQuietlyEmpty) {
  SearchForm form;
  form.txbTopFolder = folder.Path() + "gone/";
  form.txbSearchWords = "rose";
  // The next run's settings are written before the test first reaches the window, with a top
  // folder that does not exist.
  ASSERT_TRUE(WriteSettingsFile(GetAppDataFilePath(kSearchSettingsForNextRun, GetProgramText(310)),
                                {form, "Title"})
                  .Ok());
  // The missing top folder is dropped without a box, while the words and title still load.
  EXPECT_EQ(Control<QLineEdit>("txbTopFolder")->text(), "");
  EXPECT_EQ(Control<QLineEdit>("txbSearchWords")->text(), "rose");
  EXPECT_EQ(LabelText("lblTitle(1)"), "Title");
  EXPECT_TRUE(host.boxes.empty());
}

TEST_F(SearchWindow, CopyingTakesTheSelectionOrElseTheWholeResults) {
  ReadyToSearch("rose");
  Click("cmdSearch");
  auto* results = Control<QPlainTextEdit>("txbFiles");
  auto* copy = Control<QPushButton>("cmdCopyToClipboard");
  EXPECT_EQ(copy->text(), ToQString(GetProgramText(33)));
  Click("cmdCopyToClipboard");
  EXPECT_EQ(QApplication::clipboard()->text(), results->toPlainText());

  // A few characters, and the first file's lines with the blank line after them.
  const QString text = results->toPlainText();
  // Two selections are tried: five characters, then everything up to and including the first blank
  // line.
  for (const qsizetype length : {qsizetype{5}, text.indexOf("\n\n") + 2}) {
    QTextCursor cursor = results->textCursor();
    cursor.setPosition(0);
    cursor.setPosition(static_cast<int>(length), QTextCursor::KeepAnchor);
    results->setTextCursor(cursor);
    // The mouse release lets the window see the selection and relabel its copy button.
    QTest::mouseRelease(results->viewport(), Qt::LeftButton);
    EXPECT_EQ(copy->text(), ToQString(GetProgramText(32)));
    Click("cmdCopyToClipboard");
    EXPECT_EQ(QApplication::clipboard()->text(), text.left(length));
    // Copying a selection clears it, and the button returns to its whole-results label.
    EXPECT_FALSE(results->textCursor().hasSelection());
    EXPECT_EQ(copy->text(), ToQString(GetProgramText(33)));
  }
}

TEST_F(SearchWindow, QuitAsksWhetherToDeleteTheDataFile) {
  struct Case {
    MsgAnswer answer;
    bool kept;
  };
  // Answering No keeps the data file; answering Yes deletes it.
  for (const Case c : {Case{MsgAnswer::No, true}, Case{MsgAnswer::Yes, false}}) {
    ReadyToSearch("rose");
    Click("cmdSearch");
    ASSERT_TRUE(FileExists(dataFile));
    Click("chkOnQuitDeleteDataFile");
    host.boxes.clear();
    host.Answer(c.answer);
    // Quitting asks once, hides the search window, shows the launcher and sets its blnQuit.
    Click("cmdQuit");
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].title, "Delete data file?");
    EXPECT_EQ(FileExists(dataFile), c.kept);
    EXPECT_FALSE(launcher.SearchModuleWindow().isVisible());
    EXPECT_TRUE(launcher.isVisible());
    EXPECT_TRUE(launcher.blnQuit());
    // The launcher is hidden so the next case starts from the search window again.
    launcher.hide();
  }
}

TEST_F(SearchWindow, ListingIndexedFilesShowsWhatTheProgramPrints) {
  struct Case {
    const char* option;
    const char* listOption;
    const char* caption;
  };
  // 34 files: a.txt, c.txt, d.txt, sub/b.htm, and sub/n10.txt to sub/n39.txt.
  const Case cases[] = {
      {"optAlphabetically", "", "Alphabetical listing of the filepaths of the 34 indexed files"},
      {"optByFolder", " --by-folder", "Listing by folder of the filepaths of the 34 indexed files"},
  };
  ChooseIndexFile(indexFile);
  frmLargeDisplay& display = host.LargeDisplayWindow();
  for (const Case& c : cases) {
    Click(c.option);
    Click("cmdListIndexedFiles");
    EXPECT_TRUE(display.isVisible());
    EXPECT_EQ(display.windowTitle(), c.caption);
    // The listing plus a newline must equal `tovl list` output with its "\r" removed.
    EXPECT_EQ(display.txbOutput->toPlainText() + "\n",
              QString::fromUtf8(Tovl("list --index " + indexFile + c.listOption)).remove('\r'));
    display.hide();
  }
}

TEST_F(SearchWindow, StopEndsTheHtmlReportWhichIsThenNotOpened) {
  std::vector<QUrl> opened;
  SetShellOpener([&](const QUrl& url) {
    opened.push_back(url);
    return kShellAccepted;
  });
  ReadyToSearch("hedge");
  Click("cmdSearch");
  const QString found = Results();
  auto* report = Control<QPushButton>("cmdGenerateHTML");
  bool stopPressed = false;
  // Clicks Stop once, while the report button reads "Stop"; during the report, the search button
  // must be disabled.
  host.onEvents = [&] {
    if (stopPressed || report->text() != "Stop") return;
    EXPECT_TRUE(report->isEnabled());
    EXPECT_FALSE(Control<QPushButton>("cmdSearch")->isEnabled());
    QTest::mouseClick(report, Qt::LeftButton);
    stopPressed = true;
  };
  Click("cmdGenerateHTML");
  host.onEvents = nullptr;
  SetShellOpener({});
  EXPECT_TRUE(stopPressed);
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(report->text(), "Report ->");
  // Stopping the report leaves the search results unchanged.
  EXPECT_EQ(Results(), found);
  const std::string page = ReadBytes(GetAppDataFilePath("tovl.htm", GetProgramText(310)));
  // The page is still written, ends with the stop marker, and is not opened.
  EXPECT_NE(page.find("[Generation of report was stopped.]"), std::string::npos);
}

// Once an index is loaded under a top folder, the window counts the files changed since the
// index was made on a thread of its own, and says how many beside the size of the index.
TEST_F(SearchWindow, TellsHowManyFilesChangedSinceTheIndexWasMadeWithoutWaitingForTheCount) {
  namespace fs = std::filesystem;
  const auto made = fs::last_write_time(indexFile);
  // a.txt is made one hour newer than the index and c.txt is removed, so two files count as
  // changed.
  fs::last_write_time(top + "a.txt", made + std::chrono::hours(1));
  fs::remove(top + "c.txt");
  ChooseIndexFile(indexFile);
  ChooseTopFolder(top);
  // Empty right after the choice, because the count runs on its own thread; QTRY_COMPARE then
  // waits for the result.
  EXPECT_EQ(LabelText("lblChangedFiles"), "");
  QTRY_COMPARE(LabelText("lblChangedFiles"), QString("2 files changed since this index was made."));

  // The index made again: the next search loads it, and none of its files changed since.
  fs::last_write_time(top + "a.txt", made - std::chrono::hours(1));
  IndexDocs();
  Type("txbSearchWords", "garden");
  Click("chkGenerateHTML");
  Click("cmdSearch");
  // Waits for the counting thread to finish before the empty label is checked.
  QTRY_VERIFY(Window().findChildren<QThread*>().empty());
  EXPECT_EQ(LabelText("lblChangedFiles"), "");
  EXPECT_TRUE(LabelText("lblSearchableWords").contains("searchable words"));
}

TEST_F(SearchWindow, EveryControlIsNamedAndTabFollowsReadingOrder) {
  // Accessibility is checked in three states: freshly shown, with results, and with the
  // single-file controls showing.
  ExpectAccessible(Window());
  ReadyToSearch("garden");
  Click("cmdSearch");
  ExpectAccessible(Window());
  Click("optSearchSingleFile");
  ExpectAccessible(Window());
}

TEST_F(SearchWindow, MinimisingShowsTheShortCaption) {
  const QString caption = Window().windowTitle();
  EXPECT_EQ(caption, "Quorvex File Search -- " + ToQString(GetProgramText(5)));
  // Minimising switches to the short caption, and restoring brings back the full one.
  Window().setWindowState(Qt::WindowMinimized);
  EXPECT_EQ(Window().windowTitle(), "TOVL -- Search Module");
  Window().setWindowState(Qt::WindowNoState);
  EXPECT_EQ(Window().windowTitle(), caption);
}

}  // namespace
}  // namespace tovl
