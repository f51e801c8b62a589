// The search engine on an index made by hand: a file list, a lexicon and a data file of rows,
// the files on disk under a top folder; no module, no host.
#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "search/SearchRun.h"

namespace tovl {
namespace {

// Events are let through at every call.
class EveryCallPace final : public Pace {
 public:
  EveryCallPace() {
    eventInterval_ = std::chrono::milliseconds(0);
    callsPerClockLook_ = 1;
  }

 protected:
  void ProcessEvents() override {}
};

// Records what the search tells, one line each; the person's requests are the test's.
class RecordedProgress final : public SearchProgress {
 public:
  bool QuitRequested() override { return quit; }
  bool StopRequested() override { return stopAfterListed >= 0 && listed > stopAfterListed; }
  void ScoringStarted() override { told.push_back("scoring"); }
  void CheckingPhrase(std::int32_t file) override {
    told.push_back("phrase #" + std::to_string(file));
  }
  void FileListed(std::int16_t found, const std::string& path, const std::string& title,
                  const std::string& firstLine) override {
    told.push_back(std::to_string(found) + " " + path + " [" + title + "] [" + firstLine + "]");
    ++listed;
  }
  void ListingStopped(std::string_view note) override { told.push_back(std::string(note)); }
  void OutOfMemory() override { told.push_back("out of memory"); }

  bool quit = false;
  int stopAfterListed = -1;  // Stop is pressed once more files than this are listed
  int listed = 0;
  std::vector<std::string> told;
};

// Words and files of the index, the values of its rows (file by file), and what is on disk:
//            a.htm  b.txt  c.txt  gone.txt (not on disk)
//   apple      1      3      0      2
//   pear       1      1      5      1
//   plum       0      0      1      0
class SearchRunOnAnIndex : public ::testing::Test {
 protected:
  void SetUp() override {
    folder.Write("top/a.htm",
                 "<html><head><title>Fruit</title></head><body>apple pear</body></html>");
    folder.Write("top/b.txt", "pear apple apple apple then\r\n");
    folder.Write("top/c.txt", "pear pear pear pear pear plum\r\n");
    index.fileList = {"", "a.htm", "b.txt", "c.txt", "gone.txt"};
    index.numFilesInIndex = 4;
    const char* words[] = {"apple", "pear", "plum"};
    for (std::int32_t row = 1; row <= 3; ++row) index.AddWord(words[row - 1], row);
    index.numWords = 3;
    const std::string rows = {1, 3, 0, 2, /**/ 1, 1, 5, 1, /**/ 0, 0, 1, 0};
    const Status opened = index.dataFileHeld.Open(folder.Write("p_data.tovl", rows));
    ASSERT_TRUE(opened.Ok()) << opened.Text();
  }

  // The files listed, by their path under the top folder.
  std::vector<std::string> Listed(const SearchRunResult& run) const {
    return {run.found.strFilesFound.begin(),
            run.found.strFilesFound.begin() + run.found.intNumFilesFound};
  }

  SearchRunResult Search(const std::vector<std::string>& words, SearchOptions options,
                         std::int32_t singleFile = 0) {
    return engine.Search(index, words, {top, singleFile}, options, finder, pace, progress);
  }

  TempFolder folder;
  std::string top = folder.Path() + "top/";
  LoadedIndex index;
  // No document of the index is a DOCX one.
  NoDocumentQuestions questions;
  ExtractFinder finder{questions};
  EveryCallPace pace;
  RecordedProgress progress;
  SearchRun engine;
};

TEST_F(SearchRunOnAnIndex, ListsTheFilesOnDiskThatTheRowsGiveUpToTheLimit) {
  using enum SearchType;
  struct Case {
    const char* what;
    std::vector<std::string> words;
    SearchOptions options;
    std::int32_t singleFile;
    std::vector<std::string> listed;
  };
  const Case cases[] = {
      {"one word", {"apple"}, {AnyWord}, 0, {"a.htm", "b.txt"}},
      {"all words", {"apple", "plum"}, {AllWords}, 0, {}},
      {"all words, each in some file", {"apple", "pear"}, {AllWords}, 0, {"a.htm", "b.txt"}},
      {"any word, one of them not in the lexicon", {"zebra", "plum"}, {AnyWord}, 0, {"c.txt"}},
      {"all words, one of them not in the lexicon", {"apple", "zebra"}, {AllWords}, 0, {}},
      {"the only word not in the lexicon", {"zebra"}, {AnyWord}, 0, {}},
      {"sorted by the sum of the rows",
       {"apple", "pear"},
       {AnyWord, true},
       0,
       {"c.txt", "b.txt", "a.htm"}},
      {"the limit", {"pear"}, {AnyWord, false, false, 2}, 0, {"a.htm", "b.txt"}},
      // The limit takes the files in the index's order; those are sorted.
      {"the limit, sorted", {"apple", "pear"}, {AnyWord, true, false, 2}, 0, {"b.txt", "a.htm"}},
      {"a single file", {"pear"}, {AnyWord}, 2, {"b.txt"}},
      {"a single file without the word", {"apple"}, {AnyWord}, 3, {}},
      {"a single file, all words", {"apple", "pear"}, {AllWords}, 1, {"a.htm"}},
      {"the phrase", {"apple", "pear"}, {ExactPhrase}, 0, {"a.htm"}},
      {"the phrase reversed", {"pear", "apple"}, {ExactPhrase}, 0, {"b.txt"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const SearchRunResult run = Search(c.words, c.options, c.singleFile);
    EXPECT_FALSE(run.quit);
    EXPECT_EQ(Listed(run), c.listed);
  }
}

TEST_F(SearchRunOnAnIndex, TellsWhatItDoes) {
  Search({"apple", "pear"}, {SearchType::ExactPhrase, false, true});
  // A file gone from the disk is not checked for the phrase; a plain file is listed with its
  // first line.
  EXPECT_EQ(progress.told, (std::vector<std::string>{"scoring", "phrase #1", "phrase #2",
                                                     "0 " + top + "a.htm [Fruit] []"}));
  progress.told.clear();
  const SearchRunResult run = Search({"pear"}, {SearchType::AnyWord, false, true});
  EXPECT_EQ(progress.told,
            (std::vector<std::string>{
                "scoring", "0 " + top + "a.htm [Fruit] []",
                "1 " + top + "b.txt [Not HTML or DOCX file] [pear apple apple apple then]",
                "2 " + top + "c.txt [Not HTML or DOCX file] [pear pear pear pear pear plum]"}));
  EXPECT_EQ(run.found.strFileTitles[0], "Fruit");
}

TEST_F(SearchRunOnAnIndex, NothingIsScoredWhenANeededWordIsMissing) {
  const SearchRunResult run = Search({"apple", "zebra"}, {SearchType::AllWords});
  EXPECT_FALSE(run.quit);
  EXPECT_TRUE(progress.told.empty());
}

TEST_F(SearchRunOnAnIndex, QuitEndsTheSearchWithNothingToShow) {
  progress.quit = true;
  const SearchRunResult run = Search({"pear"}, {SearchType::AnyWord});
  EXPECT_TRUE(run.quit);
  EXPECT_EQ(run.found.intNumFilesFound, 0);
  EXPECT_TRUE(progress.told.empty());
}

TEST_F(SearchRunOnAnIndex, StopEndsTheListingWithANote) {
  struct Case {
    bool sorted;
    std::int16_t found;  // the sorted listing keeps every file it took
    const char* note;
  };
  for (const Case& c :
       {Case{false, 1, "Search terminated."}, Case{true, 3, "Listing terminated."}}) {
    SCOPED_TRACE(c.note);
    progress = RecordedProgress();
    progress.stopAfterListed = 0;
    const SearchRunResult run = Search({"pear"}, {SearchType::AnyWord, c.sorted});
    EXPECT_EQ(run.found.intNumFilesFound, c.found);
    ASSERT_EQ(progress.told.size(), 3u);
    EXPECT_EQ(progress.told[2], c.note);
  }
}

}  // namespace
}  // namespace tovl
