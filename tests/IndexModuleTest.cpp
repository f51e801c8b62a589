/*
 * Tests of the index run. Each test writes files under a temporary top folder and fills in the
 * fixture's project. It then calls CreateIndex, ListFiles or ListIndexedFiles on a module that is
 * wired to a scripted host and view. Afterwards it checks the outcome, the message boxes, the
 * view's labels and the files left in the output folder. The host's onEvents callback is called
 * while the run works, and most tests use it to act mid-run: they swap files, set the view's stop
 * or quit flag, throw, or call CreateIndex again. Expected data files are built as one byte per
 * file for each word row, followed by the index text's length in four little-endian bytes.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <new>
#include <set>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "ScriptedHost.h"
#include "ScriptedIndexView.h"
#include "TempFolder.h"
#include "common/Compressor.h"
#include "common/Language.h"
#include "common/LockFile.h"
#include "common/NumberFormat.h"
#include "common/StrProc.h"
#include "doctext/LineReader.h"
#include "index/WordExtractor.h"
#include "modules/IndexModule.h"

namespace fs = std::filesystem;

namespace tovl {
namespace {

// Expands the index file into expanded.txt in `folder` and returns its bytes. A negative code is
// recorded with EXPECT rather than ASSERT, so the read still goes ahead after a failed expansion.
std::string Expanded(const std::string& indexFile, const std::string& folder) {
  const std::string out = folder + "expanded.txt";
  const CompressorSession compressor;
  EXPECT_TRUE(compressor.Ready());
  EXPECT_GE(compressor.ExpandFile(indexFile, out, false).Code(), 0);
  return ReadBytes(out);
}

// The members are built in declaration order. `top` and `out` need `folder`, the two file paths
// need `out`, and `run` takes `host` and `view` by reference, so reordering the members would use
// them before they are built.
class IndexRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // GetProgramText(n), used in the expected messages below, depends on this text file being
    // loaded, so the count must be above zero.
    ASSERT_GT(LoadProgramTextFile(TOVL_SOURCE_DIR "/common/tovl.dat"), 0);
    // Sets one number format before any run, so the numbers in the compared texts come out the
    // same on every machine.
    SetNumberFormat({'.', ','});
    fs::create_directories(top + "sub");
    fs::create_directories(out);
    project.txbProjectName = "proj";
    project.txbTitle = "My, title";
    project.txbTopFolder = top;
    project.txbOutputFolder = out;
    project.txbMinimumFilesize = "0";
    project.txbMaximumFilesize = "0";
  }

  // Writes in binary so the "\r\n" line ends reach the file as given.
  void Write(const std::string& relative, const std::string& content) {
    std::ofstream(top + relative, std::ios::binary) << content;
  }

  TempFolder folder;
  std::string top = folder.Path() + "top/";
  std::string out = folder.Path() + "out/";
  // The names in the output folder.
  std::set<std::string> OutputNames() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(out))
      names.insert(entry.path().filename().string());
    return names;
  }

  // The words of the run's lexicon.
  std::set<std::string> LexiconWords() const {
    std::set<std::string> words;
    // WordNumbersInOrder gives the words' numbers in lexicon order; the set keeps only the words
    // themselves.
    for (const std::int32_t n : run.lexicon().WordNumbersInOrder())
      words.emplace(run.lexicon().Word(n));
    return words;
  }

  // These names follow from txbProjectName "proj" set in SetUp; changing one without the other
  // makes every file check look in the wrong place.
  std::string indexFile = out + "proj_index.tovl";
  std::string dataFile = out + "proj_data.tovl";
  IndexProject project;
  ScriptedHost host;
  ScriptedIndexView view;
  IndexModule run{host, view};
};

TEST_F(IndexRunTest, WritesTheIndexFileAndTheDataFile) {
  Write("a.txt", "Zebra apple apple\r\n<b>apple</b> end\r\n");
  // The accented word is written as single bytes, and the index text below expects the same bytes
  // back.
  Write("sub/b.txt", "apple \xE9t\xE9\r\n");
  project.txbIncludedFolders = "sub\r\n";

  ASSERT_EQ(run.CreateIndex(project), RunOutcome::Completed);

  // After the file list come the word count with the title, then each word in alphabetical order
  // with its row number, the end marker, and one row of per-file values for each word number. Here
  // zebra is row 1, apple row 2, end row 3 and the accented word row 4.
  const std::string expectedIndex =
      "\"a.txt\"\r\n"
      "\"sub/b.txt\"\r\n"
      "\"End of file list\"\r\n"
      "4,\"My, title\"\r\n"
      "2,\"apple\"\r\n"
      "3,\"end\"\r\n"
      "1,\"zebra\"\r\n"
      "4,\"\xE9t\xE9\"\r\n"
      "106,\"End of lexicon\"\r\n"
      "\"85,0\"\r\n"
      "\"255,255\"\r\n"
      "\"85,0\"\r\n"
      "\"0,255\"\r\n";
  EXPECT_EQ(Expanded(indexFile, folder.Path()), expectedIndex);

  // The rows in row order, one byte per file: zebra 85,0; apple 255,255; end 85,0; the accented
  // word 0,255.
  std::string expectedData = {'\x55', '\0', '\xFF', '\xFF', '\x55', '\0', '\0', '\xFF'};
  const auto size = static_cast<std::uint32_t>(expectedIndex.size());
  // Appends the index text's length as the trailer, low byte first.
  for (int shift = 0; shift < 32; shift += 8) expectedData += static_cast<char>(size >> shift);
  EXPECT_EQ(ReadBytes(dataFile), expectedData);

  EXPECT_EQ(view.Text("lblCurrentFile"),
            "Data extraction completed.   Index file is proj_index.tovl.  ");
  // Entry 0 of the file list is empty, so file numbers start at 1.
  EXPECT_EQ(run.strFileList, (std::vector<std::string>{"", "a.txt", "sub/b.txt"}));
  EXPECT_TRUE(host.boxes.empty());
}

TEST_F(IndexRunTest, FilesWithoutAWordGiveOneBlankRow) {
  Write("a.txt", "<b></b> ,,, !!!\r\n");
  Write("b.txt", "-- x\r\n");  // a one-letter line end is no word

  ASSERT_EQ(run.CreateIndex(project), RunOutcome::Completed);

  const std::string index = Expanded(indexFile, folder.Path());
  EXPECT_NE(index.find("\"End of file list\"\r\n0,\"My, title\"\r\n106,\"End of lexicon\"\r\n"),
            std::string::npos);
  // Both files give no word, yet the data file holds a row of one zero byte per file, two in all,
  // ahead of the trailer.
  std::string expectedData(2, '\0');
  const auto size = static_cast<std::uint32_t>(index.size());
  for (int shift = 0; shift < 32; shift += 8) expectedData += static_cast<char>(size >> shift);
  EXPECT_EQ(ReadBytes(dataFile), expectedData);
}

TEST_F(IndexRunTest, ChecksTheProjectBeforeTouchingAnything) {
  Write("a.txt", "some words here\r\n");
  struct Case {
    void (*change)(IndexProject&);
    std::string text;
  };
  const Case cases[] = {
      {[](IndexProject& p) { p.txbProjectName = "  "; }, GetProgramText(28)},
      {[](IndexProject& p) { p.txbTitle = ""; }, GetProgramText(34)},
      {[](IndexProject& p) { p.txbTitle = "a \"quoted\" title"; },
       "The title cannot hold a double quote (\"): the index file has no room for it."},
      {[](IndexProject& p) { p.txbTopFolder = ""; }, GetProgramText(35)},
      {[](IndexProject& p) { p.txbTopFolder += "missing/"; }, GetProgramText(36)},
      {[](IndexProject& p) { p.txbOutputFolder = ""; }, GetProgramText(37)},
      {[](IndexProject& p) { p.txbOutputFolder += "missing/"; }, GetProgramText(38)},
      {[](IndexProject& p) { p.txbExcludedFiles = "a.txt\r\n/etc/passwd"; },
       GetProgramText(56) + ":\r\n/etc/passwd"},
      {[](IndexProject& p) { p.chkExcludeFilesInTopFolder = true; }, "No files are included."},
      {[](IndexProject& p) { p.txbProjectName = "it's"; },
       "The project name contains an inadmissible character: '"},
  };
  for (const Case& c : cases) {
    // Each case changes a copy, so every case starts from the valid project and fails for its one
    // change only.
    IndexProject changed = project;
    c.change(changed);
    host.boxes.clear();
    // Queues the answer to the single box that the refusal shows.
    host.Answer(MsgAnswer::OK);
    EXPECT_EQ(run.CreateIndex(changed), RunOutcome::Refused) << c.text;
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text, c.text);
    EXPECT_FALSE(fs::exists(indexFile));
  }
}

TEST_F(IndexRunTest, AsksBeforeOverwritingAnIndex) {
  Write("a.txt", "some words here\r\n");
  std::ofstream(indexFile) << "old index";
  std::ofstream(dataFile) << "old data";
  // The first answer declines the overwrite question, so both old files must stay byte for byte.
  host.Answer(MsgAnswer::No);
  EXPECT_EQ(run.CreateIndex(project), RunOutcome::Refused);
  EXPECT_EQ(host.boxes[0].text, "An index file " + indexFile + " exists.  Overwrite this?");
  EXPECT_EQ(host.boxes[0].buttons, MsgButtons::YesNo);
  EXPECT_EQ(ReadBytes(indexFile), "old index");
  EXPECT_EQ(ReadBytes(dataFile), "old data");

  host.Answer(MsgAnswer::Yes);
  EXPECT_EQ(run.CreateIndex(project), RunOutcome::Completed);
  EXPECT_NE(ReadBytes(dataFile), "old data");
}

TEST_F(IndexRunTest, StopAndQuitLeaveNoPartialFiles) {
  for (int i = 0; i < 5; ++i) Write("f" + std::to_string(i) + ".txt", "alpha beta gamma delta\r\n");
  for (const char* flag : {"stop", "quit"}) {
    int events = 0;
    // The 40th event falls inside the extraction walk. Each flag is tried in turn, and neither the
    // index file nor the data file may remain.
    host.onEvents = [&] {
      // Late enough to be inside the extraction walk.
      if (++events == 40) (std::string(flag) == "quit" ? view.quit : view.stop) = true;
    };
    const RunOutcome outcome = run.CreateIndex(project);
    EXPECT_EQ(outcome, std::string(flag) == "quit" ? RunOutcome::Quit : RunOutcome::Stopped)
        << flag;
    EXPECT_FALSE(fs::exists(indexFile)) << flag;
    EXPECT_FALSE(fs::exists(dataFile)) << flag;
    if (outcome == RunOutcome::Stopped) {
      EXPECT_EQ(view.Text("lblCurrentFile"), "Data extraction stopped.  ");
    }
  }
}

// Clicking again while the run works is a CreateIndex call made from inside the event hook. During
// a walk the click shows the Paused box, whose answer either resumes the run or stops it. While
// the button reads "Please wait" between walks, the click only returns Busy.
TEST_F(IndexRunTest, AClickDuringAWalkPausesTheRunAndAClickBetweenWalksDoesNothing) {
  for (int i = 0; i < 5; ++i) Write("f" + std::to_string(i) + ".txt", "alpha beta gamma delta\r\n");
  struct Case {
    MsgAnswer answer;
    RunOutcome outcome;
    bool filesLeft;
  };
  for (const Case c : {Case{MsgAnswer::OK, RunOutcome::Completed, true},
                       Case{MsgAnswer::Cancel, RunOutcome::Stopped, false}}) {
    fs::remove(indexFile);
    fs::remove(dataFile);
    host.boxes.clear();
    bool paused = false;
    int clicksBetweenWalks = 0;
    host.onEvents = [&] {
      const std::string caption = view.Text("cmdExtractData");
      // This caption marks the time between walks: the call must answer Busy and show no box.
      if (caption == "Please wait") {
        ++clicksBetweenWalks;
        EXPECT_EQ(run.CreateIndex(project), RunOutcome::Busy);
      } else if (!paused && view.Text("lblNowProcessingFile").starts_with("Now processing")) {
        // `paused` lets only the first "Now processing" event click, so exactly one Paused box
        // appears.
        paused = true;
        // The answer is queued before the re-entrant call, which shows the Paused box and reads
        // it.
        host.Answer(c.answer);
        EXPECT_EQ(run.CreateIndex(project), RunOutcome::Busy);
      }
    };
    EXPECT_EQ(run.CreateIndex(project), c.outcome);
    host.onEvents = nullptr;
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].title, "Paused");
    EXPECT_EQ(host.boxes[0].buttons, MsgButtons::OKCancel);
    EXPECT_GT(clicksBetweenWalks, 0);
    EXPECT_EQ(fs::exists(indexFile), c.filesLeft);
    EXPECT_EQ(fs::exists(dataFile), c.filesLeft);
  }
}

// Whatever ends a run before it completes, the index made before stays as it was, beside
// nothing of the new one.
TEST_F(IndexRunTest, ARunThatDoesNotCompleteLeavesTheEarlierIndexAsItWas) {
  for (int i = 0; i < 5; ++i) Write("f" + std::to_string(i) + ".txt", "alpha beta gamma delta\r\n");
  // The first run makes the earlier index. Changing f0.txt afterwards makes sure a later run that
  // completed would have written different files.
  ASSERT_EQ(run.CreateIndex(project), RunOutcome::Completed);
  const std::string earlierIndex = ReadBytes(indexFile);
  const std::string earlierData = ReadBytes(dataFile);
  Write("f0.txt", "other words now\r\n");
  struct Case {
    const char* what;
    std::function<void()> during;  // at an event of the extraction walk
    RunOutcome outcome;
    std::vector<std::string> boxTitles;
  };
  // The index text's work file: a pipe in its place cannot be compressed.
  const std::string textWorkFile = "out/proj_index.tovl.part1";
  const Case cases[] = {
      {"stopped", [&] { view.stop = true; }, RunOutcome::Stopped, {}},
      {"quit", [&] { view.quit = true; }, RunOutcome::Quit, {}},
      {"out of memory", [] { throw std::bad_alloc(); }, RunOutcome::Stopped, {"Error"}},
      {"the compression fails",
       [&] {
         // The work file exists by this point and is replaced by a pipe before the run compresses
         // it.
         ASSERT_TRUE(fs::remove(folder.Path() + textWorkFile));
         folder.MakePipe(textWorkFile);
       },
       RunOutcome::CompressionFailed,
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::set<std::string> names = OutputNames();
    int events = 0;
    host.onEvents = [&] {
      // Nothing fires until lblTotalNumFiles has text, that is, after counting; the action then
      // runs at the 20th event after that.
      if (c.during && !view.Text("lblTotalNumFiles").empty() && ++events == 20) c.during();
    };
    host.boxes.clear();
    // Box 0 is always the overwrite question, so the titles compared start from box 1.
    host.Answer(MsgAnswer::Yes);  // overwrite the index
    // One OK for each further box the case expects.
    for (std::size_t i = 0; i < c.boxTitles.size(); ++i) host.Answer(MsgAnswer::OK);
    EXPECT_EQ(run.CreateIndex(project), c.outcome);
    std::vector<std::string> titles;
    for (std::size_t i = 1; i < host.boxes.size(); ++i) titles.push_back(host.boxes[i].title);
    EXPECT_EQ(titles, c.boxTitles);
    EXPECT_EQ(ReadBytes(indexFile), earlierIndex);
    EXPECT_EQ(ReadBytes(dataFile), earlierData);
    // Matching the names before and after shows that no work file of the failed run was left
    // behind.
    EXPECT_EQ(OutputNames(), names);
    host.onEvents = nullptr;
  }
}

// Another run of the project at work at the same time: the files it holds while it writes them
// are never touched, whatever their names, and this run writes under names of its own.
TEST_F(IndexRunTest, TheWorkFilesOfAnotherRunOfTheProjectAreLeftAlone) {
  Write("a.txt", "alpha beta\r\n");
  std::vector<std::pair<std::string, int>> held;
  // Each of these names is locked exclusively with flock and holds its own name as content. After
  // the run each must still read the same, whether or not this run would use that name.
  for (const char* name : {"proj_index.tovl.part1", "proj_data.tovl.part1", "proj_index.tdwenc"}) {
    const std::string path = folder.Write(std::string("out/") + name, name);
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    held.emplace_back(path, fd);
  }
  ASSERT_EQ(run.CreateIndex(project), RunOutcome::Completed);
  for (const auto& [path, fd] : held) {
    EXPECT_EQ(ReadBytes(path), fs::path(path).filename().string());
    ::close(fd);
  }
  const std::string text = Expanded(indexFile, folder.Path());
  EXPECT_TRUE(text.starts_with("\"a.txt\"\r\n\"End of file list\"\r\n")) << text;
  // One file and the two words alpha and beta give two one-byte rows plus the four-byte trailer.
  EXPECT_EQ(ReadBytes(dataFile).size(), 2 + 4u);
}

// Runs of one project put their files in place one at a time: a run waits while another does,
// and one that would wait too long places nothing and says why.
TEST_F(IndexRunTest, ARunWaitsForAnotherPuttingItsFilesInPlace) {
  Write("a.txt", "alpha beta\r\n");
  ASSERT_EQ(run.CreateIndex(project), RunOutcome::Completed);
  const std::string earlierIndex = ReadBytes(indexFile);
  const std::string earlierData = ReadBytes(dataFile);
  const std::string searchFile = out + "proj_search.tovl";
  const std::string earlierSearch = ReadBytes(searchFile);
  Write("a.txt", "gamma\r\n");
  const std::string lockFile = out + "proj_lock.tovl";
  {
    LockFile other;
    // The lock of another run is held, and placingWait of zero makes this run give up at once
    // instead of waiting.
    ASSERT_TRUE(other.Take(lockFile, std::chrono::milliseconds(0)));
    run.options.placingWait = std::chrono::milliseconds(0);
    host.Answer(MsgAnswer::Yes);  // overwrite the index
    host.Answer(MsgAnswer::OK);
    EXPECT_EQ(run.CreateIndex(project), RunOutcome::Stopped);
    // Box 0 is the overwrite question and box 1 the refusal to place the files.
    ASSERT_EQ(host.boxes.size(), 2u);
    EXPECT_EQ(host.boxes[1].text,
              "Another index run of this project is putting its files in place; the files of "
              "this run were not placed.");
    EXPECT_EQ(view.Text("lblCurrentFile"), "Data extraction stopped.  ");
    EXPECT_EQ(ReadBytes(indexFile), earlierIndex);
    EXPECT_EQ(ReadBytes(dataFile), earlierData);
    EXPECT_EQ(ReadBytes(searchFile), earlierSearch);
    // Only the other run's lock file is added to the earlier three files.
    EXPECT_EQ(OutputNames(), (std::set<std::string>{"proj_data.tovl", "proj_index.tovl",
                                                    "proj_lock.tovl", "proj_search.tovl"}));
  }
  auto other = std::make_unique<LockFile>();
  ASSERT_TRUE(other->Take(lockFile, std::chrono::milliseconds(0)));
  // Releases the other run's lock after 100 ms. The run's ten-second wait outlasts that, so it
  // places its files and completes.
  std::thread letGo([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    other.reset();
  });
  run.options.placingWait = std::chrono::seconds(10);
  host.Answer(MsgAnswer::Yes);
  EXPECT_EQ(run.CreateIndex(project), RunOutcome::Completed);
  // Joined before the checks so the thread no longer touches `other`.
  letGo.join();
  EXPECT_NE(ReadBytes(indexFile), earlierIndex);
  EXPECT_NE(ReadBytes(searchFile), earlierSearch);
  // Once the run's own lock is released, no lock file stays in the folder.
  EXPECT_EQ(OutputNames(),
            (std::set<std::string>{"proj_data.tovl", "proj_index.tovl", "proj_search.tovl"}));
}

// A file that has changed its nature since it was counted: a pipe or a device in its place is
// never waited for nor read without end, and counts as gone; a file grown meanwhile is read
// only as far as it was counted.
TEST_F(IndexRunTest, AFileSwappedAfterCountingIsReadAsCountedOrAsGone) {
  const std::string path = top + "b.txt";
  struct Case {
    const char* what;
    std::function<void()> swap;
    std::set<std::string> words;
  };
  // Declared outside the cases so a writer made by a case lives until the run ends and is released
  // at the end of each round.
  std::unique_ptr<PipeWriter> writer;
  const Case cases[] = {
      {"a pipe", [&] { folder.MakePipe("top/b.txt"); }, {"alpha"}},
      {"a pipe with a writer",
       [&] {
         folder.MakePipe("top/b.txt");
         writer = std::make_unique<PipeWriter>(path);
       },
       {"alpha"}},
      {"a link to an endless device", [&] { folder.MakeEndlessDevice("top/b.txt"); }, {"alpha"}},
      {"a bigger file",
       [&] {
         // The new content starts with the 13 bytes that were counted, so a read that stops at the
         // counted size sees only "gamma delta\r\n" and never reaches "omega".
         std::ofstream(path, std::ios::binary) << "gamma delta\r\n"
                                               << std::string(100000, 'x') << " omega\r\n";
       },
       {"alpha", "gamma", "delta"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Write("a.txt", "alpha\r\n");
    Write("b.txt", "gamma delta\r\n");
    fs::remove(indexFile);
    host.onEvents = [&] {
      // Fires once per case: after counting, while b.txt is still the regular file with its
      // original text. After the swap the test is false, so the swap is not repeated.
      if (!view.Text("lblTotalNumFiles").empty() && fs::is_regular_file(fs::symlink_status(path)) &&
          ReadBytes(path) == "gamma delta\r\n") {
        fs::remove(path);
        c.swap();
      }
    };
    ASSERT_EQ(run.CreateIndex(project), RunOutcome::Completed);
    EXPECT_EQ(LexiconWords(), c.words);
    // The swapped file stays in the file list even when it gives no words.
    EXPECT_EQ(std::set<std::string>(run.strFileList.begin() + 1, run.strFileList.end()),
              (std::set<std::string>{"a.txt", "b.txt"}));
    EXPECT_TRUE(host.boxes.empty());
    host.onEvents = nullptr;
    writer.reset();
    fs::remove(path);
  }
}

// A line longer than the reader holds at once is read in pieces, and gives the words the whole
// line gives, also where a piece ends next to a one-letter word, a stray "&", or inside a tag.
TEST_F(IndexRunTest, ALineLongerThanTheReaderHoldsGivesTheWordsOfTheWholeLine) {
  // Builds a line whose first kLongestLine bytes end exactly with `aroundTheBound`, so the
  // reader's first piece ends right there. The head is filled with words, and resize pads it or
  // cuts it to length with 'x'.
  const auto overlong = [](std::string_view aroundTheBound, std::string_view after) {
    std::string line;
    const std::size_t head = LineReader::kLongestLine - aroundTheBound.size();
    for (int i = 0; line.size() < head; ++i) line += "lorem ipsum" + std::to_string(i % 50) + " ";
    line.resize(head, 'x');
    return line + std::string(aroundTheBound) + std::string(after);
  };
  const std::string lines[] = {
      overlong(" q & zzamp", "zzmore; tail"),
      overlong(" <span zzintag ", "zzstilltag>zzafter <b>bold</b> end"),
  };
  Write("long.htm", lines[0] + "\r\n" + lines[1] + "\r\n");

  ASSERT_EQ(run.CreateIndex(project), RunOutcome::Completed);

  std::set<std::string> expected;
  // The expected words come from a single extractor that is given each whole line, which is the
  // result the piecewise read must reproduce.
  WordExtractor whole;
  whole.SetTagMarkers("HTML");
  whole.StartFile();
  std::string prepared;
  for (const std::string& line : lines) {
    LowerCaseAndPrepare(Trim(line), prepared);
    whole.TokenizePreparedLine(prepared, [&](const WordKey& word) {
      expected.emplace(word.text);
      return true;
    });
  }
  // Checks that the expected set itself holds the edge cases: the one-letter word after the bound
  // is kept, and the word inside the tag is dropped.
  EXPECT_TRUE(expected.contains("q") && expected.contains("zzafter") &&
              !expected.contains("zzintag"));
  EXPECT_EQ(LexiconWords(), expected);
}

// A folder whose name the index file cannot hold ends the run before anything is written, as a
// file name of the kind does.
TEST_F(IndexRunTest, AFolderNameTheIndexCannotHoldStopsTheRun) {
  Write("a.txt", "alpha beta\r\n");
  // A quote and comma, a line feed, and a carriage return, each inside a folder name.
  for (const std::string name : {"x\",\"y", "line\nend", "cr\rend"}) {
    SCOPED_TRACE(name);
    fs::create_directories(top + name);
    Write(name + "/b.txt", "gamma delta\r\n");
    project.txbIncludedFolders = name + "\r\n";
    host.boxes.clear();
    host.Answer(MsgAnswer::OK);
    EXPECT_EQ(run.CreateIndex(project), RunOutcome::Stopped);
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].title, "Invalid file name");
    EXPECT_EQ(host.boxes[0].text,
              top + name + "\r\nThe folder name contains an invalid character.");
    // The run stops before writing, so the output folder stays empty.
    EXPECT_TRUE(OutputNames().empty());
    fs::remove_all(top + name);
  }
}

TEST_F(IndexRunTest, AFileThatCannotBeReadStopsTheRun) {
  Write("a.txt", "alpha beta\r\n");
  Write("b.txt", "gamma delta\r\n");
  // Once counted, b.txt turns into a folder: it opens, but reading it fails.
  host.onEvents = [&] {
    // The is_regular_file test makes the swap happen once. The folder then opens, but reading it
    // fails with EISDIR, which the box text repeats.
    if (!view.Text("lblTotalNumFiles").empty() && fs::is_regular_file(top + "b.txt")) {
      fs::remove(top + "b.txt");
      fs::create_directory(top + "b.txt");
    }
  };
  host.Answer(MsgAnswer::OK);
  EXPECT_EQ(run.CreateIndex(project), RunOutcome::Stopped);
  ASSERT_EQ(host.boxes.size(), 1u);
  EXPECT_EQ(host.boxes[0].title, "Error");
  EXPECT_EQ(host.boxes[0].text, std::generic_category().message(EISDIR) + ": " + top + "b.txt");
  EXPECT_FALSE(fs::exists(indexFile));
  EXPECT_FALSE(fs::exists(dataFile));
}

// The window's label of the file being read holds the path in the code page, "?" for each
// character it lacks, cut between characters as the command line's is.
TEST_F(IndexRunTest, TheCurrentFileLabelShowsWhatTheCodePageLacksAsQuestionMarks) {
  // The folder name and the start of the file name hold characters that the code page may lack;
  // "An old garden.\r\n" is 16 bytes.
  const std::string name = "\xF0\x9F\x8C\xB1\xE9" + std::string(66, 'x') + ".txt";  // 72 characters
  fs::create_directories(top + "\xE6\x97\xA5\xE6\x9C\xAC");
  Write("\xE6\x97\xA5\xE6\x9C\xAC/" + name, "An old garden.\r\n");
  project.txbIncludedFolders = "\xE6\x97\xA5\xE6\x9C\xAC\r\n";
  std::string label;
  // Keeps the last label text that ends with ")", which is the one carrying the file's size.
  view.onText = [&](std::string_view control, std::string_view text) {
    if (control == "lblCurrentFile" && text.ends_with(")")) label = text;
  };
  ASSERT_EQ(run.CreateIndex(project), RunOutcome::Completed);
  // The label keeps the top folder's first three characters, then "...", then the tail with one
  // "?" for each character the code page lacks.
  EXPECT_EQ(label, top.substr(0, 3) + "...?/??" + std::string(66, 'x') + ".txt (16 bytes)");
}

TEST_F(IndexRunTest, FileLimitEndsTheRunBeforeAnythingIsWritten) {
  for (int i = 0; i < 3; ++i) Write("f" + std::to_string(i) + ".txt", "alpha beta gamma delta\r\n");
  // Three files against a limit of two: the run reports FileLimit before writing an index file.
  run.options.maxNumFiles = 2;
  host.Answer(MsgAnswer::OK);
  EXPECT_EQ(run.CreateIndex(project), RunOutcome::FileLimit);
  EXPECT_EQ(view.Text("lblNowProcessingFile"), "Stopped at 2 files.");
  EXPECT_EQ(host.boxes.at(0).text, "Too many files!  No more than 2 files can be indexed.");
  EXPECT_FALSE(fs::exists(indexFile));
}

// The data file's limit is the words times the files reaching 2^31, exactly: with 4096 files
// the run stops at word 524288 (524288 x 4096 = 2^31), its last row's blocks all starting below
// 2^31 nonetheless. The earlier index stays.
TEST_F(IndexRunTest, ARunStopsAtTheDataFilesLimitAndKeepsTheEarlierIndex) {
  constexpr int kFiles = 4096;
  constexpr int kWordsToTheLimit = 524288;
  // Files 1 to 4095 each give only "alpha". The first run completes and sets the earlier index
  // that must survive.
  for (int i = 1; i < kFiles; ++i) Write(std::to_string(i) + ".txt", "alpha\r\n");
  ASSERT_EQ(run.CreateIndex(project), RunOutcome::Completed);
  const std::string earlierIndex = ReadBytes(indexFile);
  const std::string earlierData = ReadBytes(dataFile);
  const std::set<std::string> names = OutputNames();
  // Different words in ascending order, each letter from another half of the alphabet than
  // its neighbours.
  std::string words;
  // n runs from 0 to 524288 inclusive, giving 524289 distinct six-letter words. The leading '1' of
  // 1000000+n is dropped, and the digits alternate between the letters from 'k' and from 'a'. For
  // example, n = 0 gives "kakaka", and the words ascend as n does.
  for (int n = 0; n <= kWordsToTheLimit; ++n) {
    const std::string digits = std::to_string(1000000 + n);
    for (std::size_t i = 1; i < digits.size(); ++i)
      words += char((i % 2 == 0 ? 'a' : 'k') + (digits[i] - '0'));
    // Eight words to a line keeps every line short.
    words += n % 8 == 7 ? "\r\n" : " ";
  }
  Write("many.txt", words);
  host.Answer(MsgAnswer::Yes);  // overwrite the index
  host.Answer(MsgAnswer::OK);
  // Together with many.txt there are 4096 files. The run stops once the lexicon holds 524288
  // words, which makes 524288 × 4096 = 2^31 cells.
  EXPECT_EQ(run.CreateIndex(project), RunOutcome::Stopped);
  ASSERT_EQ(host.boxes.size(), 2u);
  EXPECT_EQ(host.boxes[1].text,
            "Overflow in module WBR.\r\nThe index has too many words for its number of files.");
  EXPECT_EQ(host.boxes[1].title, "Error");
  EXPECT_EQ(run.lexicon().NumWords(), kWordsToTheLimit);
  EXPECT_EQ(ReadBytes(indexFile), earlierIndex);
  EXPECT_EQ(ReadBytes(dataFile), earlierData);
  EXPECT_EQ(OutputNames(), names);
}

TEST_F(IndexRunTest, NoAdmittedFileShowsTheNoFilesMessage) {
  // Neither file is admitted, so the run ends with NoFiles and writes no index.
  Write("image.png", "not text at all");
  Write("noextension", "plain words here");
  host.Answer(MsgAnswer::OK);
  EXPECT_EQ(run.CreateIndex(project), RunOutcome::NoFiles);
  EXPECT_EQ(host.boxes.at(0).text, GetProgramText(90) + ".");
  EXPECT_FALSE(fs::exists(indexFile));
}

// A run of a few milliseconds shows no time, also when it ends just after the clock's second
// has turned (the time once read a second back there, and a run seemed to last a whole day).
// The output folder inside the indexed tree, where a run killed meanwhile left its work files
// (one the whole index text), another run writes its own and a report its page: none of them is
// ever counted, whoever left them; files whose names only look alike are.
TEST_F(IndexRunTest, ThisProgramsWorkFilesAreNeverIndexed) {
  Write("a.txt", "alpha beta\r\n");
  // Puts the output folder inside the indexed tree and includes it, so any work files there are
  // seen by the walk.
  project.txbOutputFolder = top + "out/";
  project.txbIncludedFolders = "out";
  fs::create_directory(project.txbOutputFolder);
  const std::string text = "\"a.txt\"\r\n\"End of file list\"\r\n";
  // Only draft.part0 and minutes.partial are expected to be indexed; every other name here must be
  // skipped.
  for (const char* name : {"proj_index.tovl.part1", "proj_index.tovl.part2", "proj_data.tovl.part1",
                           "proj_index.tdwenc", "tovl.htm.part3", "other_index.tovl.part12",
                           "draft.part0", "minutes.partial"}) {
    Write(std::string("out/") + name, text);
  }
  ASSERT_EQ(run.CreateIndex(project), RunOutcome::Completed);
  const std::set<std::string> indexed(run.strFileList.begin() + 1, run.strFileList.end());
  EXPECT_EQ(indexed, (std::set<std::string>{"a.txt", "out/draft.part0", "out/minutes.partial"}));
}

TEST_F(IndexRunTest, AQuickRunShowsNoTimeWhereverTheClocksSecondTurns) {
  Write("a.txt", "some words here\r\n");
  const std::time_t first = std::time(nullptr);
  // Repeats runs for about two seconds of wall clock, so at least one run spans a turn of the
  // clock's second. Every run must still show the completion text with no time in it.
  while (std::time(nullptr) < first + 2) {
    // Removed each time so the run asks no overwrite question.
    fs::remove(indexFile);
    ASSERT_EQ(run.CreateIndex(project), RunOutcome::Completed);
    ASSERT_EQ(view.Text("lblCurrentFile"),
              "Data extraction completed.   Index file is proj_index.tovl.  ");
  }
}

TEST_F(IndexRunTest, ReadsMailOnlyUpToItsBase64Part) {
  struct Case {
    std::string line;
    bool endsReading;
  };
  const Case cases[] = {
      {"Content-Transfer-Encoding: Base64", true},
      {"CONTENT-TRANSFER-ENCODING:BASE64", true},
      {"  C ontent - Transfer-Encoding:   base64  ", true},   // blanks anywhere
      {"\xC2\x85 Content-Transfer-Encoding: Base64", false},  // a blank in front once repaired
      {"Content-Transfer-Encoding:\tBase64", false},          // a tab is not a blank here
      {"Content-Transfer-Encoding: Base64x", false},
  };
  for (const Case& c : cases) {
    Write("mail.txt", "Subject: visible words\r\n" + c.line + "\r\nhidden\r\n");
    fs::remove(indexFile);
    ASSERT_EQ(run.CreateIndex(project), RunOutcome::Completed) << c.line;
    const std::string text = Expanded(indexFile, folder.Path());
    EXPECT_NE(text.find("\"visible\""), std::string::npos) << c.line;
    // "hidden" is absent exactly when the line before it ends the reading.
    EXPECT_EQ(text.find("\"hidden\"") == std::string::npos, c.endsReading) << c.line;
  }
}

TEST_F(IndexRunTest, ListsTheFilesARunWouldTake) {
  Write("b.txt", "some words here\r\n");
  Write("a.txt", "more words here\r\n");
  Write("skip.exe", "words words\r\n");
  EXPECT_EQ(run.ListFiles(project), RunOutcome::Listed);
  // skip.exe is not listed, yet its path, the longest seen, sets the longest-filepath figure.
  const std::string longest = top + "skip.exe";
  // Each listed file is 17 bytes ("some words here\r\n" and "more words here\r\n"), so two files
  // total 34 bytes.
  EXPECT_EQ(host.Display().Text(),
            "a.txt (17 bytes)\r\nb.txt (17 bytes)\r\n\r\n"
            "That's all 2 of them.  Length of longest filepath is" +
                Str(static_cast<std::int64_t>(longest.size())) +
                ".\r\n\r\nTo be indexed: 2 files, total size 34 bytes");
}

TEST_F(IndexRunTest, TheFilesIndexedAreListedTheSameEachTime) {
  // The name is written in UTF-8 and expected back in the listing as the single byte 0xE9.
  Write("caf\xC3\xA9.txt", "coffee and cake\r\n");
  Write("b.txt", "some words here\r\n");
  ASSERT_EQ(run.CreateIndex(project), RunOutcome::Completed);
  const std::vector<std::string> indexed = run.strFileList;
  for (int time = 1; time <= 2; ++time) {
    SCOPED_TRACE(time);
    // Listing twice must give the same text both times and leave strFileList unchanged.
    run.ListIndexedFiles();
    EXPECT_EQ(host.Display().Text(), "b.txt\r\ncaf\xE9.txt\r\n\r\nThat's all 2 of them.  \r\n");
  }
  EXPECT_EQ(run.strFileList, indexed);
}

}  // namespace
}  // namespace tovl
