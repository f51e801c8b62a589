// The index run on its own: no host and no window, only a Pace and a progress that records
// what the run tells.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "common/Pace.h"
#include "index/IndexFilePlacing.h"
#include "index/IndexRun.h"

namespace fs = std::filesystem;

namespace tovl {
namespace {

class NoQuestions final : public DocxQuestions {
 public:
  bool ScanBigPart(std::string_view) override { return false; }
  bool ScanDespiteChecksum(std::string_view) override { return false; }
  bool StopRequested() override { return false; }
  Pace& ReadingPace() override { return pace_; }

 private:
  NoPace pace_;
};

// Writes each step the run tells as one line; stops or quits when the test says so.
class RecordedProgress final : public IndexRunProgress {
 public:
  void CountingBegun() override { steps.push_back("counting"); }
  bool FileCounted(std::string_view path, std::uintmax_t, std::int32_t count, double) override {
    steps.push_back("counted " + std::string(path) + " #" + std::to_string(count));
    return count != endListingAt;
  }
  void FilesCounted(std::int32_t count, double) override {
    steps.push_back("files " + std::to_string(count));
  }
  void CountingEnded() override { steps.push_back("counting ended"); }
  void ExtractionBegun() override { steps.push_back("extraction"); }
  void FileBegun(std::int16_t number, std::string_view path, std::uintmax_t) override {
    steps.push_back("file #" + std::to_string(number) + " " + fs::path(path).filename().string());
  }
  void TextSizeGrew(double) override {}
  void WordsFound(std::int32_t words, std::int16_t) override {
    steps.push_back("words " + std::to_string(words));
  }
  void DataFileWritten(std::int32_t words) override {
    steps.push_back("data file " + std::to_string(words));
  }
  void ExtractionEnded() override { steps.push_back("extraction ended"); }
  void ProgressMarkEnded() override { steps.push_back("mark ended"); }
  void RunEnded(RunOutcome outcome) override {
    steps.push_back(outcome == RunOutcome::Completed ? "completed" : "ended");
  }
  bool StopRequested() override { return false; }
  bool QuitRequested() override { return false; }
  void ShowFailure(const Status& failure, std::string_view path) override {
    steps.push_back("failure " + std::to_string(failure.Code()) + " " + std::string(path));
  }
  bool StopAfterDocxProblem(const Status&, std::string_view) override { return true; }
  DocxQuestions& Documents() override { return questions_; }

  std::vector<std::string> steps;
  std::int32_t endListingAt = -1;

 private:
  NoQuestions questions_;
};

class IndexEngine : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(top);
    fs::create_directories(out);
    choices.topFolder = top;
    choices.minimumFilesize = "0";
    choices.maximumFilesize = "0";
  }
  void Write(const std::string& relative, const std::string& content) {
    fs::create_directories(fs::path(top + relative).parent_path());
    std::ofstream(top + relative, std::ios::binary) << content;
  }
  std::set<std::string> OutputNames() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(out))
      names.insert(entry.path().filename().string());
    return names;
  }

  TempFolder folder;
  std::string top = folder.Path() + "top/";
  std::string out = folder.Path() + "out/";
  SelectionChoices choices;
  NoPace pace;
  RecordedProgress progress;
  IndexRun run{progress, pace};
};

TEST_F(IndexEngine, ARunWritesBothFilesAndTellsItsStepsInOrder) {
  Write("a.txt", "apple pear\r\n");
  Write("sub/b.txt", "pear plum\r\n");
  choices.includedFolders = "sub\r\n";

  const IndexRunResult result =
      run.CreateIndex(FileSelection(choices), ProjectFiles(out, "p"), "Title", {});

  EXPECT_EQ(result.outcome, RunOutcome::Completed);
  EXPECT_TRUE(result.status.Ok());
  EXPECT_EQ(OutputNames(), (std::set<std::string>{"p_data.tovl", "p_index.tovl"}));
  EXPECT_EQ(run.FileList(), (std::vector<std::string>{"", "a.txt", "sub/b.txt"}));
  EXPECT_EQ(run.lexicon().NumWords(), 3);
  EXPECT_EQ(progress.steps,
            (std::vector<std::string>{"counting", "counted a.txt #1", "counted sub/b.txt #2",
                                      "files 2", "counting ended", "extraction", "file #1 a.txt",
                                      "file #2 b.txt", "words 3", "data file 3", "extraction ended",
                                      "mark ended", "completed"}));
}

// Each failure is told once, where the run meets it, and comes back as the run's status; the
// run leaves nothing in the output folder.
TEST_F(IndexEngine, AFailureIsToldOnceAndReturned) {
  struct Case {
    const char* name;
    std::string folderName;
    IndexRunFailure failure;
  };
  const Case cases[] = {
      {"a folder name the index cannot hold", "bad\"name", IndexRunFailure::kFolderNameInvalid},
      {"a file name the index cannot hold", "", IndexRunFailure::kFileNameInvalid},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(top);
    Write("a.txt", "apple\r\n");
    std::string failedPath;
    if (c.folderName.empty()) {
      Write("b\"c.txt", "pear\r\n");
      failedPath = top + "b\"c.txt";
    } else {
      Write(c.folderName + "/b.txt", "pear\r\n");
      failedPath = top + c.folderName;
      choices.includedFolders = c.folderName + "\r\n";
    }
    progress.steps.clear();

    const IndexRunResult result =
        run.CreateIndex(FileSelection(choices), ProjectFiles(out, "p"), "Title", {});

    EXPECT_EQ(result.outcome, RunOutcome::Stopped);
    EXPECT_EQ(FailureOf(result.status), c.failure);
    const std::string told =
        "failure " + std::to_string(static_cast<int>(c.failure)) + " " + failedPath;
    EXPECT_EQ(std::count(progress.steps.begin(), progress.steps.end(), told), 1);
    EXPECT_TRUE(OutputNames().empty());
    choices.includedFolders.clear();
  }
}

TEST_F(IndexEngine, AListingEndsAtOnceWhenItsProgressSaysSo) {
  for (const char* name : {"a.txt", "b.txt", "c.txt"}) Write(name, "words\r\n");
  progress.endListingAt = 2;

  const IndexRunResult result = run.ListFiles(FileSelection(choices), {});

  EXPECT_EQ(result.outcome, RunOutcome::Listed);
  EXPECT_EQ(run.NumFilesCounted(), 2);
  EXPECT_TRUE(OutputNames().empty());
}

TEST_F(IndexEngine, TheFileLimitEndsTheRunBeforeAnythingIsWritten) {
  for (const char* name : {"a.txt", "b.txt", "c.txt"}) Write(name, "words\r\n");
  IndexRunOptions options;
  options.maxNumFiles = 2;

  const IndexRunResult result =
      run.CreateIndex(FileSelection(choices), ProjectFiles(out, "p"), "Title", options);

  EXPECT_EQ(result.outcome, RunOutcome::FileLimit);
  EXPECT_TRUE(run.FileLimitReached());
  EXPECT_FALSE(result.pastCounting);
  EXPECT_TRUE(OutputNames().empty());
}

}  // namespace
}  // namespace tovl
