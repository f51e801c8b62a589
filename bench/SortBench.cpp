/*
 * Times two steps over string tables. One sorts 30,000 random path-like strings with
 * SortAscendingEx, copying the input outside the timed part. The other builds a LoadedIndex from
 * 100,000 sorted random names placed in rows 1 and up, then looks each name up with FindWordRow in
 * turn.
 */
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "common/QuickSort.h"
#include "search/LoadedIndex.h"

namespace tovl {
namespace {

std::string RandomName(std::mt19937& random, int length) {
  static const std::string_view letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
  std::string name;
  for (int k = 0; k < length; ++k) name += letters[random() % letters.size()];
  return name;
}

// Relative paths as a file listing holds them: a few folder levels, then a file name.
std::vector<std::string> PathLikeStrings(int count) {
  std::mt19937 random(1);
  std::vector<std::string> paths;
  for (int k = 0; k < count; ++k) {
    std::string path;
    // Each path has one to four folder names of 3 to 12 letters, then a file name of 4 to 15
    // letters plus ".txt".
    for (unsigned level = 1 + random() % 4; level > 0; --level) {
      path += RandomName(random, 3 + static_cast<int>(random() % 10)) + "/";
    }
    paths.push_back(path + RandomName(random, 4 + static_cast<int>(random() % 12)) + ".txt");
  }
  return paths;
}

void SortAscendingExFolded(benchmark::State& state) {
  const std::vector<std::string> paths = PathLikeStrings(30000);
  for (auto _ : state) {
    // The sort works in place, so each iteration needs a fresh copy; making it with timing paused
    // keeps the copy out of the measurement.
    state.PauseTiming();
    std::vector<std::string> copy = paths;
    state.ResumeTiming();
    // Both bounds are inclusive, so the range covers indexes 0 to size - 1.
    SortAscendingEx(copy, 0, static_cast<int>(copy.size()) - 1, true);
    benchmark::DoNotOptimize(copy.data());
  }
}
BENCHMARK(SortAscendingExFolded)->Unit(benchmark::kMillisecond);

void FindWordRowInLexicon(benchmark::State& state) {
  constexpr std::int32_t lngNumWords = 100000;
  std::mt19937 random(2);
  // Slot 0 is filler, so the words occupy rows 1 to lngNumWords, which matches the bounds given to
  // SortAscending and the row numbers given to AddWord.
  std::vector<std::string> words = {""};
  for (std::int32_t k = 0; k < lngNumWords; ++k) {
    words.push_back(RandomName(random, 3 + static_cast<int>(random() % 9)));
  }
  SortAscending(words, 1, lngNumWords);
  LoadedIndex index;
  for (std::int32_t k = 1; k <= lngNumWords; ++k) index.AddWord(words[k], k);
  index.numWords = lngNumWords;

  std::int32_t k = 0;
  for (auto _ : state) {
    // k cycles through 1 to lngNumWords: it starts at 0 and becomes 1, and after 100000 it wraps
    // back to 1.
    k = k % lngNumWords + 1;
    benchmark::DoNotOptimize(index.FindWordRow(words[k]));
  }
}
BENCHMARK(FindWordRowInLexicon);

}  // namespace
}  // namespace tovl
