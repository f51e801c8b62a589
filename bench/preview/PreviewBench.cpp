// The preview of a 50 MB text file with "Any word" hits, on Qt's offscreen platform: opening it
// until its first hit is shown, and stepping to the next hit once it is read; beside them the
// program's own text report of that file in the large display, which the preview's opening is
// compared with.
//   QT_QPA_PLATFORM=offscreen tovl_preview_bench [benchmark options]
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "common/FileIdentity.h"
#include "modules/Reports.h"
#include "modules/SearchForm.h"
#include "windows/QtHost.h"
#include "windows/frmPreview.h"

namespace fs = std::filesystem;

namespace tovl {
namespace {

constexpr std::size_t kFileSize = std::size_t(50) << 20;

std::string folder;
std::string path;
const std::vector<std::string> kWords = {"garden", "rose"};

// Lines of about 70 characters of common words; a search word about once in 1,000 words.
void WriteFile() {
  static const char* const common[] = {"the",    "module", "returns", "a",    "value", "of",
                                       "string", "object", "and",     "list", "index", "search"};
  std::mt19937 random(7);
  std::string text;
  text.reserve(kFileSize + 100);
  while (text.size() < kFileSize) {
    std::size_t line = 0;
    while (line < 70) {
      const unsigned r = random() % 1000;
      const std::string word = r < 1 ? kWords[random() % 2] : common[r % std::size(common)];
      text += word + ' ';
      line += word.size() + 1;
    }
    text += "\r\n";
  }
  std::ofstream(path, std::ios::binary)
      .write(text.data(), static_cast<std::streamsize>(text.size()));
}

PreviewSubject Subject() {
  PreviewSubject subject;
  subject.path = subject.pathText = path;
  subject.words = kWords;
  subject.searchType = SearchType::AnyWord;
  subject.indexMade = FileIdentity::AtPath(path)->modified;
  return subject;
}

// From the click that asks for the preview until its first hit is drawn.
void BM_PreviewUntilFirstHitShown(benchmark::State& state) {
  QtHost host;
  for (auto _ : state) {
    state.PauseTiming();
    auto preview = std::make_unique<frmPreview>(host);
    state.ResumeTiming();
    preview->Preview(Subject());
    preview->txbText->viewport()->repaint();
    state.PauseTiming();
    if (!preview->CurrentHit()) state.SkipWithError("no hit shown");
    preview.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_PreviewUntilFirstHitShown)->Unit(benchmark::kMillisecond)->UseRealTime();

// The whole file read (as it is while the person reads), then F3 after F3.
void BM_PreviewNextHit(benchmark::State& state) {
  QtHost host;
  frmPreview preview(host);
  preview.Preview(Subject());
  while (!preview.Text()->Complete()) QApplication::processEvents();
  for (auto _ : state) {
    preview.NextHit();
    preview.txbText->viewport()->repaint();
  }
  state.counters["hits"] = static_cast<double>(preview.Text()->Hits().size());
}
BENCHMARK(BM_PreviewNextHit)->Unit(benchmark::kMillisecond)->UseRealTime();

// The text report of the same search of that one file, into the large display.
void BM_TextReportOfTheFile(benchmark::State& state) {
  QtHost host;
  SearchForm form;
  form.txbTopFolder = folder;
  form.txbSearchWords = "garden rose";
  form.cboSearchType = kAnyWord;
  std::vector<std::string> words = kWords;
  SearchResult result;
  result.intNumFilesFound = 1;
  result.strFilesFound[0] = fs::path(path).filename().string();
  result.strFileTitles[0] = "Not HTML or DOCX file";
  DocxDialogue documents(host);
  ExtractFinder finder(documents);
  for (auto _ : state) {
    GenerateTextReport(ReportInput{form, words, 1, result, -1, finder}, host);
    QApplication::processEvents();
  }
  state.counters["extracts"] = finder.numExtracts;
}
BENCHMARK(BM_TextReportOfTheFile)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace tovl

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  tovl::folder = (fs::temp_directory_path() / "tovl-preview-bench/").string();
  fs::create_directories(tovl::folder);
  tovl::path = tovl::folder + "large.txt";
  tovl::WriteFile();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  fs::remove_all(tovl::folder);
  return 0;
}
