// The search on an index already loaded (the window's case: the index stays in memory between
// searches), loading the index, the count of files changed since the index was made, and the
// scoring of rows alone. The index is the one named by TOVL_BENCH_INDEX (made by
// bench/search_corpus.sh), searched under TOVL_BENCH_TOP for the words of TOVL_BENCH_ANY,
// TOVL_BENCH_ALL and TOVL_BENCH_PHRASE.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <optional>
#include <random>
#include <vector>
#include <string>

#include "common/Language.h"
#include "common/ProgramFolder.h"
#include "modules/BasicHost.h"
#include "modules/IndexLoad.h"
#include "modules/SearchModule.h"
#include "search/ChangedFiles.h"
#include "search/IndexLoading.h"
#include "search/Scoring.h"

namespace tovl {
namespace {

struct QuietHost : BasicHost {
  MsgAnswer MsgBox(std::string_view, MsgButtons, MsgIcon, std::string_view) override {
    return MsgAnswer::OK;
  }
};

const char* Setting(const char* name, const char* otherwise = "") {
  const char* value = std::getenv(name);
  return value != nullptr ? value : otherwise;
}

bool Prepare(benchmark::State& state, QuietHost& host) {
  SetCurrentHost(&host);
  if (*Setting("TOVL_BENCH_INDEX") == '\0' || *Setting("TOVL_BENCH_TOP") == '\0') {
    state.SkipWithError("set TOVL_BENCH_INDEX and TOVL_BENCH_TOP (bench/search_corpus.sh does)");
    return false;
  }
  LoadProgramTextFile(ProgramFolder() + "tovl.dat");
  return true;
}

void BM_LoadIndex(benchmark::State& state) {
  QuietHost host;
  if (!Prepare(state, host)) return;
  for (auto _ : state) {
    LoadedIndex index;
    benchmark::DoNotOptimize(LoadIndex(Setting("TOVL_BENCH_INDEX"), "Search", index));
  }
}
BENCHMARK(BM_LoadIndex)->Unit(benchmark::kMillisecond);

// One search of the loaded index with the files found listed with their titles.
void BM_SearchLoaded(benchmark::State& state, std::int16_t type, const char* wordsSetting,
                     const char* defaultWords) {
  const char* words = Setting(wordsSetting, defaultWords);
  QuietHost host;
  if (!Prepare(state, host)) return;
  SearchModule module;
  module.form.txbIndexFile = Setting("TOVL_BENCH_INDEX");
  module.form.txbTopFolder = Setting("TOVL_BENCH_TOP");
  module.form.chkGenerateHTML = false;
  module.form.txbSearchWords = words;
  module.form.cboSearchType = type;
  if (module.cmdSearch_Click() != SearchOutcome::Ran) state.SkipWithError("the search did not run");
  for (auto _ : state) benchmark::DoNotOptimize(module.cmdSearch_Click());
  state.counters["files"] = module.result().intNumFilesFound;
}
BENCHMARK_CAPTURE(BM_SearchLoaded, any, kAnyWord, "TOVL_BENCH_ANY", "module")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SearchLoaded, all, kAllWords, "TOVL_BENCH_ALL", "socket thread")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SearchLoaded, phrase, kExactPhrase, "TOVL_BENCH_PHRASE", "context manager")
    ->Unit(benchmark::kMillisecond);

// The count the search window makes after a load: the files changed since the index was made.
void BM_CountChangedFiles(benchmark::State& state) {
  QuietHost host;
  if (!Prepare(state, host)) return;
  SearchModule module;
  module.form.txbIndexFile = Setting("TOVL_BENCH_INDEX");
  if (!module.LoadIndex()) state.SkipWithError("the index did not load");
  const std::optional<ChangedFilesCheck> check =
      module.ChangedFilesSinceIndexMade(module.form.txbIndexFile, Setting("TOVL_BENCH_TOP"));
  if (!check) return;
  std::int32_t changed = 0;
  for (auto _ : state) benchmark::DoNotOptimize(changed = CountChangedFiles(*check));
  state.counters["files"] = double(check->files.size());
  state.counters["changed"] = changed;
}
BENCHMARK(BM_CountChangedFiles)->Unit(benchmark::kMillisecond);

// The scoring of the rows alone, for an index of many files: two words, each in a third of the
// files.
std::vector<SearchWordData> Rows(std::size_t files) {
  std::mt19937 random(5);
  std::vector<SearchWordData> words(2);
  for (SearchWordData& word : words) {
    word.lngRow = 1;
    for (std::size_t k = 0; k < files; ++k) {
      word.bytCounts.push_back(random() % 3 == 0 ? std::uint8_t(1 + random() % 255) : 0);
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
