// The search on an index already loaded (the window's case: the index stays in memory between
// searches), without the module around it, loading the index, the count of files changed since the
// index was made, and the scoring of rows alone. The index is the one named by TOVL_BENCH_INDEX
// (made by bench/search_corpus.sh), searched under TOVL_BENCH_TOP for the words of TOVL_BENCH_ANY,
// TOVL_BENCH_ALL and TOVL_BENCH_PHRASE.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "common/CharClasses.h"
#include "search/ChangedFiles.h"
#include "search/FoundFileText.h"
#include "search/IndexLoading.h"
#include "search/Scoring.h"
#include "search/SearchRun.h"

namespace tovl {
namespace {

const char* Setting(const char* name, const char* otherwise = "") {
  const char* value = std::getenv(name);
  return value != nullptr ? value : otherwise;
}

bool Prepare(benchmark::State& state) {
  if (*Setting("TOVL_BENCH_INDEX") == '\0' || *Setting("TOVL_BENCH_TOP") == '\0') {
    state.SkipWithError("set TOVL_BENCH_INDEX and TOVL_BENCH_TOP (bench/search_corpus.sh does)");
    return false;
  }
  return true;
}

struct QuietLoad final : IndexLoadProgress {
  void TitleRead(std::string_view) override {}
  void CreatingDataFile() override {}
  void DataFileCreated(const Status&) override {}
};

bool Load(benchmark::State& state, LoadedIndex& index) {
  QuietLoad progress;
  if (LoadIndexFile(Setting("TOVL_BENCH_INDEX"), index, progress).Ok()) return true;
  state.SkipWithError("the index did not load");
  return false;
}

void BM_LoadIndex(benchmark::State& state) {
  if (!Prepare(state)) return;
  for (auto _ : state) {
    LoadedIndex index;
    benchmark::DoNotOptimize(Load(state, index));
  }
}
BENCHMARK(BM_LoadIndex)->Unit(benchmark::kMillisecond);

// The results box of a search: the lines of each file found.
struct ResultsText final : SearchProgress {
  bool QuitRequested() override { return false; }
  bool StopRequested() override { return false; }
  void ScoringStarted() override {}
  void CheckingPhrase(std::int32_t) override {}
  void FileListed(std::int16_t found, const std::string& path, const std::string& title,
                  const std::string& firstLine) override {
    if (found == 0) text.clear();
    text += FoundFileText(path, title, firstLine);
  }
  void ListingStopped(std::string_view) override {}
  void OutOfMemory() override {}
  std::string text;
};

// One search of the loaded index with the files found listed with their titles, as the results
// box shows them. The words are the lexicon's, as typed.
void BM_SearchLoaded(benchmark::State& state, SearchType type, const char* wordsSetting,
                     const char* defaultWords) {
  if (!Prepare(state)) return;
  LoadedIndex index;
  if (!Load(state, index)) return;
  std::vector<std::string> words;
  std::istringstream typed(Setting(wordsSetting, defaultWords));
  for (std::string word; typed >> word;) words.push_back(LowerCase(word));
  SearchScope scope{Setting("TOVL_BENCH_TOP")};
  if (!scope.topFolder.ends_with('/')) scope.topFolder += '/';
  NoDocumentQuestions documents;
  ExtractFinder finder(documents);
  NoPace pace;
  ResultsText results;
  SearchRun search;
  std::int16_t found = 0;
  for (auto _ : state) {
    found =
        search.Search(index, words, scope, {type}, finder, pace, results).found.intNumFilesFound;
  }
  state.counters["files"] = found;
}
BENCHMARK_CAPTURE(BM_SearchLoaded, any, SearchType::AnyWord, "TOVL_BENCH_ANY", "module")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SearchLoaded, all, SearchType::AllWords, "TOVL_BENCH_ALL", "socket thread")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SearchLoaded, phrase, SearchType::ExactPhrase, "TOVL_BENCH_PHRASE",
                  "context manager")
    ->Unit(benchmark::kMillisecond);

// The count the search window makes after a load: the files changed since the index was made.
void BM_CountChangedFiles(benchmark::State& state) {
  if (!Prepare(state)) return;
  LoadedIndex index;
  if (!Load(state, index)) return;
  const ChangedFilesCheck check{{index.fileList.begin() + 1, index.fileList.end()},
                                Setting("TOVL_BENCH_TOP"),
                                index.indexFileLoaded};
  std::int32_t changed = 0;
  for (auto _ : state) benchmark::DoNotOptimize(changed = CountChangedFiles(check));
  state.counters["files"] = double(check.files.size());
  state.counters["changed"] = changed;
}
BENCHMARK(BM_CountChangedFiles)->Unit(benchmark::kMillisecond);

// The scoring of the rows alone, for an index of many files: two words, each in a third of the
// files.
std::vector<SearchWordData> Rows(std::size_t files) {
  std::mt19937 random(5);
  std::vector<SearchWordData> words(2);
  for (SearchWordData& word : words) {
    word.row = 1;
    for (std::size_t k = 0; k < files; ++k) {
      word.counts.push_back(random() % 3 == 0 ? std::uint8_t(1 + random() % 255) : 0);
    }
  }
  return words;
}

void BM_ScoreRows(benchmark::State& state, bool allWords) {
  const auto files = static_cast<std::size_t>(state.range(0));
  const std::vector<SearchWordData> words = Rows(files);
  std::vector<std::int16_t> scores(files + 1);
  for (auto _ : state) {
    for (std::size_t k = 1; k <= files; ++k) {
      scores[k] = allWords ? AllWordsScore(words, k) : AnyWordScore(words, k, false);
    }
    benchmark::DoNotOptimize(scores.data());
  }
}
BENCHMARK_CAPTURE(BM_ScoreRows, all, true)->Arg(32766)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ScoreRows, any, false)->Arg(32766)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tovl
