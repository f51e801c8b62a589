// The inner loops of an index run: cutting lines into words, counting words in the lexicon,
// and writing the occurrence rows.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "common/Pace.h"
#include "index/Lexicon.h"
#include "index/OccurrenceStore.h"
#include "index/WordExtractor.h"

namespace tovl {
namespace {

// Events are let through as in a run, to no window.
NoPace pace;

std::vector<std::string> Vocabulary(int size) {
  std::mt19937 random(7);
  std::vector<std::string> words;
  for (int i = 0; i < size; ++i) {
    std::string word;
    const int length = 2 + static_cast<int>(random() % 10);
    for (int c = 0; c < length; ++c) word += static_cast<char>('a' + random() % 26);
    words.push_back(word);
  }
  return words;
}

// Lines of 12 words drawn from a vocabulary with a Zipf-like skew, some of them in tags.
std::vector<std::string> Lines(int count) {
  const std::vector<std::string> vocabulary = Vocabulary(20000);
  std::mt19937 random(11);
  std::vector<std::string> lines;
  for (int i = 0; i < count; ++i) {
    std::string line = " <p class=\"x\">";
    for (int w = 0; w < 12; ++w) {
      const auto r = static_cast<double>(random()) / random.max();
      line += vocabulary[static_cast<std::size_t>(r * r * r * vocabulary.size())] +
              (w % 5 == 4 ? ", " : " ");
    }
    line += "</p>";
    lines.push_back(line);
  }
  return lines;
}

void BM_TokenizeLine(benchmark::State& state) {
  const std::vector<std::string> lines = Lines(10000);
  WordExtractor extractor;
  extractor.SetPace(pace);
  std::size_t bytes = 0;
  for (auto _ : state) {
    for (const std::string& text : lines) {
      std::string line = text;
      extractor.TokenizeLine(line, [](const WordKey& word) {
        benchmark::DoNotOptimize(word.text.data());
        return true;
      });
      bytes += text.size();
    }
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}
BENCHMARK(BM_TokenizeLine);

void BM_AddWordToLexicon(benchmark::State& state) {
  // The words one after another in one text, as they come out of the lines of a file.
  const std::vector<std::string> vocabulary = Vocabulary(100000);
  std::mt19937 random(3);
  std::string text;
  std::vector<std::pair<std::size_t, std::size_t>> words;
  for (int i = 0; i < 1000000; ++i) {
    const auto r = static_cast<double>(random()) / random.max();
    const std::string& word = vocabulary[static_cast<std::size_t>(r * r * vocabulary.size())];
    words.emplace_back(text.size(), word.size());
    text += word + ' ';
  }
  for (auto _ : state) {
    Lexicon lexicon;
    lexicon.Reset();
    bool isNew = false;
    for (std::size_t i = 0; i < words.size(); ++i) {
      if (i % 2000 == 0) lexicon.StartFile();
      lexicon.AddWord(std::string_view(text).substr(words[i].first, words[i].second), isNew);
    }
    benchmark::DoNotOptimize(lexicon.NumWords());
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * words.size()));
}
BENCHMARK(BM_AddWordToLexicon)->Unit(benchmark::kMillisecond);

void BM_OccurrenceRows(benchmark::State& state) {
  // 6,000 files of 300 different words each out of 100,000.
  const std::vector<std::string> vocabulary = Vocabulary(100000);
  std::mt19937 random(5);
  constexpr std::int16_t kFiles = 6000;
  Lexicon lexicon;
  lexicon.Reset();
  OccurrenceStore store;
  store.Reset(kFiles);
  bool isNew = false;
  for (std::int16_t file = 1; file <= kFiles; ++file) {
    lexicon.StartFile();
    for (int w = 0; w < 300; ++w) lexicon.AddWord(vocabulary[random() % vocabulary.size()], isNew);
    store.RecordFileCounts(lexicon, file);
  }
  store.Finish(lexicon.NumWords());
  for (auto _ : state) {
    std::string text;
    for (std::int32_t k = 1; k <= lexicon.NumWords(); ++k) {
      text.clear();
      store.AppendRowText(k, text);
      benchmark::DoNotOptimize(text.data());
    }
  }
  state.SetItemsProcessed(state.iterations() * lexicon.NumWords());
}
BENCHMARK(BM_OccurrenceRows)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tovl
