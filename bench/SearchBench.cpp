// The search on an index already loaded (the window's case: the index stays in memory between
// searches), loading the index, and the scoring of rows alone. The index is the one named by
// TOVL_BENCH_INDEX (made by bench/search_corpus.sh), searched under TOVL_BENCH_TOP.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "app/Language.h"
#include "common/BasicHost.h"
#include "common/ProgramFolder.h"
#include "search/IndexLoading.h"
#include "search/SearchModule.h"

namespace tovl {
namespace {

struct QuietHost : BasicHost {
  MsgAnswer MsgBox(std::string_view, MsgButtons, MsgIcon, std::string_view) override {
    return MsgAnswer::OK;
  }
};

const char* Setting(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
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
void BM_SearchLoaded(benchmark::State& state, std::int16_t type, const char* words) {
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
BENCHMARK_CAPTURE(BM_SearchLoaded, any, kAnyWord, "module")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SearchLoaded, all, kAllWords, "socket thread")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SearchLoaded, phrase, kExactPhrase, "context manager")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tovl
