// The extract finder over a generated HTML page, and the two reports over the first 500 files of
// a documentation corpus that hold a word, as a search for that word finds them. The corpus is
// TOVL_CORPUS (default /tmp/corpus/pydoc, made by the shared corpus script), the word TOVL_WORD
// (default "python"); without the corpus those benchmarks are skipped. Last, the finder and the
// reports for a stem that stands for thousands of words, over generated files.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "modules/LargeDisplay.h"
#include "modules/TextReportDisplay.h"
#include "report/HtmlReport.h"
#include "search/ExtractFinder.h"

namespace tovl {
namespace {

// The two reports, each written whole, with nobody to stop them.
struct WholeHtmlReport final : HtmlReportProgress {
  void Started() override {}
  void FileStarting() override {}
  bool Stopped() override { return false; }
};

std::size_t TextReportSize(const ReportInput& input) {
  LargeDisplay display;
  TextReportDisplay sink(display);
  NoPace pace;
  WriteTextReport(input, sink, pace);
  return display.Text().size();
}

std::size_t HtmlReportPathSize(const ReportInput& input) {
  WholeHtmlReport progress;
  return WriteHtmlReport(input, progress).path.size();
}

std::string Env(const char* name, const char* fallback) {
  const char* value = getenv(name);
  return value != nullptr && *value != '\0' ? value : fallback;
}

// A temporary folder for the benchmark's files, removed when the program ends.
class Scratch {
 public:
  Scratch() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tovl-bench-XXXXXX").string();
    folder_ = mkdtemp(pattern.data()) != nullptr ? pattern + "/" : std::string();
  }
  ~Scratch() {
    std::error_code ignored;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
  }
  const std::string& Folder() const { return folder_; }

 private:
  std::string folder_;
};

Scratch& TheScratch() {
  static Scratch scratch;
  return scratch;
}

// About 200 KB of an HTML page: paragraphs of words with inline markup, entities and links,
// the word "garden" about once in 150 words.
std::string GeneratedPage() {
  static const char* const words[] = {"the",    "module", "returns", "a",     "value",
                                      "of",     "string", "object",  "and",   "function",
                                      "called", "with",   "list",    "index", "search"};
  std::mt19937 random(5);
  std::string page = "<html><head><title>Generated page</title></head><body>\n";
  while (page.size() < 200 * 1024) {
    page += "<p class=\"body\">";
    for (int w = 0; w < 60; ++w) {
      const unsigned r = random() % 1000;
      if (r < 7) {
        page += "garden ";
      } else if (r < 40) {
        page += "<code class=\"literal\"><span class=\"pre\">item</span></code> ";
      } else if (r < 50) {
        page += "&amp; ";
      } else if (r < 60) {
        page += "<a href=\"library/garden.html#id\">link</a> ";
      } else {
        page += words[r % std::size(words)];
        page += ' ';
      }
    }
    page += "</p>\n";
  }
  return page + "</body></html>\n";
}

void BM_FindOccurrences(benchmark::State& state) {
  const std::string path = TheScratch().Folder() + "page.htm";
  const std::string page = GeneratedPage();
  std::ofstream(path, std::ios::binary)
      .write(page.data(), static_cast<std::streamsize>(page.size()));
  NoDocumentQuestions documents;
  ExtractFinder finder(documents);
  finder.searchWords = {"garden"};
  for (auto _ : state) {
    finder.FindOccurrences(path);
    benchmark::DoNotOptimize(finder.numExtracts);
  }
  state.counters["extracts"] = finder.numExtracts;
  state.SetBytesProcessed(static_cast<std::int64_t>(page.size() * state.iterations()));
}
BENCHMARK(BM_FindOccurrences)->Unit(benchmark::kMicrosecond);

// The corpus search's result: the first 500 files, in the order the walk meets them, that
// hold the word (as the index finds them).
struct CorpusSearch {
  CorpusSearch() {
    const std::string corpus = Env("TOVL_CORPUS", "/tmp/corpus/pydoc");
    std::error_code error;
    if (!std::filesystem::is_directory(corpus, error)) return;
    form.txbTopFolder = corpus + "/";
    form.txbSearchWords = Env("TOVL_WORD", "python");
    form.cboSearchType = kAnyWord;
    words = {form.txbSearchWords};
    finder.searchWords = words;
    finder.phraseCheckOnly = true;
    finder.searchType = SearchType::ExactPhrase;
    for (std::filesystem::recursive_directory_iterator it(corpus, error), end;
         it != end && result.intNumFilesFound < kMaxFilesFound; it.increment(error)) {
      if (!it->is_regular_file(error)) continue;
      finder.phraseFound = false;
      finder.FindOccurrences(it->path().string());
      if (!finder.phraseFound) continue;
      const std::int16_t k = result.intNumFilesFound++;
      result.strFilesFound[k] = it->path().string().substr(form.txbTopFolder.size());
      result.strFileTitles[k] = "Title of " + result.strFilesFound[k];
    }
  }

  ReportInput Input() { return ReportInput{form, words, 1031, result, -1, finder}; }

  ReportChoices form;
  std::vector<std::string> words;
  SearchResult result;
  NoDocumentQuestions documents;
  ExtractFinder finder{documents};
};

CorpusSearch& TheCorpusSearch() {
  static CorpusSearch search;
  return search;
}

template <auto Report>
void BM_ReportOverCorpus(benchmark::State& state) {
  CorpusSearch& search = TheCorpusSearch();
  if (search.result.intNumFilesFound == 0) {
    state.SkipWithError("no corpus");
    return;
  }
  setenv("XDG_DATA_HOME", TheScratch().Folder().c_str(), 1);
  for (auto _ : state) benchmark::DoNotOptimize(Report(search.Input()));
  state.counters["files"] = search.result.intNumFilesFound;
}
BENCHMARK(BM_ReportOverCorpus<TextReportSize>)
    ->Name("BM_TextReportOverCorpus")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReportOverCorpus<HtmlReportPathSize>)
    ->Name("BM_HtmlReportOverCorpus")
    ->Unit(benchmark::kMillisecond);

// A wide stem: "con*" standing for 3,700 words, over 500 generated HTML files of about 25 KB
// found by it, each holding a few of those words among common ones (about one word in 1,000).
struct WideStemSearch {
  static constexpr int kNumWords = 3700;
  static constexpr int kNumFiles = 500;

  WideStemSearch() {
    // Distinct endings of three letters: 7 is prime to 26^3, so i * 7 runs through them once.
    for (int i = 0; i < kNumWords; ++i) {
      const int n = i * 7 % (26 * 26 * 26);
      words.push_back(std::string("con") + static_cast<char>('a' + n / 676) +
                      static_cast<char>('a' + n / 26 % 26) + static_cast<char>('a' + n % 26));
    }
    std::sort(words.begin(), words.end());
    static const char* const common[] = {"the", "module",  "returns", "a",       "value",
                                         "of",  "string",  "object",  "and",     "function",
                                         "con", "context", "control", "content", "called"};
    form.txbTopFolder = TheScratch().Folder();
    form.txbSearchWords = "con*";
    form.cboSearchType = kAnyWord;
    std::mt19937 random(11);
    for (int f = 0; f < kNumFiles; ++f) {
      std::string page = "<html><body>\n";
      while (page.size() < 25 * 1024) {
        page += "<p>";
        for (int w = 0; w < 40; ++w) {
          const unsigned r = random() % 1000;
          page += r == 0 ? words[random() % kNumWords] : common[r % std::size(common)];
          page += ' ';
        }
        page += "</p>\n";
      }
      const std::string name = "stem" + std::to_string(f) + ".htm";
      std::ofstream(form.txbTopFolder + name, std::ios::binary) << page << "</body></html>\n";
      result.strFilesFound[f] = name;
      result.strFileTitles[f] = "Page " + std::to_string(f);
    }
    result.intNumFilesFound = kNumFiles;
  }

  ReportInput Input() { return ReportInput{form, words, kNumFiles, result, -1, finder}; }

  ReportChoices form;
  std::vector<std::string> words;
  SearchResult result;
  NoDocumentQuestions documents;
  ExtractFinder finder{documents};
};

WideStemSearch& TheWideStemSearch() {
  static WideStemSearch search;
  return search;
}

void BM_FindOccurrencesOfAWideStem(benchmark::State& state) {
  WideStemSearch& search = TheWideStemSearch();
  ExtractFinder& finder = search.finder;
  finder.searchWords = search.words;
  finder.searchType = SearchType::AnyWord;
  finder.phraseCheckOnly = false;
  std::int64_t extracts = 0;
  for (auto _ : state) {
    extracts = 0;
    for (std::int16_t i = 0; i < search.result.intNumFilesFound; ++i) {
      finder.FindOccurrences(search.form.txbTopFolder + search.result.strFilesFound[i]);
      extracts += finder.numExtracts;
    }
  }
  state.counters["extracts"] = static_cast<double>(extracts);
}
BENCHMARK(BM_FindOccurrencesOfAWideStem)->Unit(benchmark::kMillisecond);

template <auto Report>
void BM_ReportOfAWideStem(benchmark::State& state) {
  WideStemSearch& search = TheWideStemSearch();
  setenv("XDG_DATA_HOME", TheScratch().Folder().c_str(), 1);
  for (auto _ : state) benchmark::DoNotOptimize(Report(search.Input()));
}
BENCHMARK(BM_ReportOfAWideStem<TextReportSize>)
    ->Name("BM_TextReportOfAWideStem")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReportOfAWideStem<HtmlReportPathSize>)
    ->Name("BM_HtmlReportOfAWideStem")
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tovl
