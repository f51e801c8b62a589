// The peer's side of BM_SearchLoaded (bench/SearchBench.cpp): the same three searches in the
// Xapian database of the same corpus, opened once and kept open, each listing up to 500 files
// found with their stored data, as quest lists them. The database is the one named by
// TOVL_BENCH_XAPIAN_DB (made by bench/search_corpus.sh), the words those of TOVL_BENCH_ANY,
// TOVL_BENCH_ALL and TOVL_BENCH_PHRASE.
#include <benchmark/benchmark.h>
#include <xapian.h>

#include <cstdlib>
#include <string>

namespace {

const char* Setting(const char* name, const char* otherwise = "") {
  const char* value = std::getenv(name);
  return value != nullptr ? value : otherwise;
}

enum class Kind { kAny, kAll, kPhrase };

void BM_XapianSearch(benchmark::State& state, Kind kind, const char* wordsSetting) {
  if (*Setting("TOVL_BENCH_XAPIAN_DB") == '\0') {
    state.SkipWithError("set TOVL_BENCH_XAPIAN_DB (bench/search_corpus.sh does)");
    return;
  }
  Xapian::Database database(Setting("TOVL_BENCH_XAPIAN_DB"));
  Xapian::QueryParser parser;
  parser.set_database(database);
  parser.set_stemmer(Xapian::Stem("english"));
  parser.set_stemming_strategy(Xapian::QueryParser::STEM_SOME);
  parser.set_default_op(kind == Kind::kAll ? Xapian::Query::OP_AND : Xapian::Query::OP_OR);
  std::string typed = Setting(wordsSetting);
  if (kind == Kind::kPhrase) typed = '"' + typed + '"';
  std::size_t found = 0;
  for (auto _ : state) {
    Xapian::Enquire enquire(database);
    enquire.set_query(parser.parse_query(typed));
    const Xapian::MSet matches = enquire.get_mset(0, 500);
    std::size_t data = 0;
    for (auto match = matches.begin(); match != matches.end(); ++match) {
      data += match.get_document().get_data().size();
    }
    benchmark::DoNotOptimize(data);
    found = matches.size();
  }
  state.counters["files"] = static_cast<double>(found);
}
BENCHMARK_CAPTURE(BM_XapianSearch, any, Kind::kAny, "TOVL_BENCH_ANY")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_XapianSearch, all, Kind::kAll, "TOVL_BENCH_ALL")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_XapianSearch, phrase, Kind::kPhrase, "TOVL_BENCH_PHRASE")
    ->Unit(benchmark::kMillisecond);

}  // namespace
