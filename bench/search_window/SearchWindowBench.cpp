// The search window on an index already loaded, as a person uses it: a click on Search until
// the results box holds the files found (and until the window has drawn them), and a click on
// "Report ->" for the text report until the large display window holds the whole report. The
// index is TOVL_BENCH_INDEX, searched under TOVL_BENCH_TOP for TOVL_BENCH_ANY as "Any word"
// (bench/search_window.sh sets them). Runs on Qt's offscreen platform.
#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <cstdlib>
#include <string>

#include "common/Language.h"
#include "common/ProgramFolder.h"
#include "modules/SearchForm.h"
#include "windows/CommonDialog.h"
#include "windows/QtHost.h"
#include "windows/QtText.h"
#include "windows/frmLargeDisplay.h"
#include "windows/frmMain.h"
#include "windows/frmSearchMain.h"

namespace tovl {
namespace {

const char* Setting(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

// The window with the index chosen (and so loaded), the top folder and the words named.
class ReadyWindow {
 public:
  ReadyWindow(QtHost& host, bool textReport)
      : launcher_(host), window_(launcher_.SearchModuleWindow()) {
    window_.show();
    const std::string index = Setting("TOVL_BENCH_INDEX");
    SetFileDialogAnswerer([index](const FileDialogRequest&) { return index; });
    Button("cmdIndexFile").click();
    SetFileDialogAnswerer({});
    window_.hide();
    window_.txbTopFolder->setText(PathToQString(Setting("TOVL_BENCH_TOP")));
    window_.txbSearchWords->setText(ToQString(Setting("TOVL_BENCH_ANY")));
    window_.show();
    window_.findChild<QComboBox*>("cboSearchType")->setCurrentIndex(kAnyWord);
    window_.findChild<QAbstractButton*>("chkGenerateHTML")->setChecked(false);
    window_.findChild<QAbstractButton*>(textReport ? "optTextReport" : "optHTMLReport")
        ->setChecked(true);
  }

  QAbstractButton& Button(const char* name) { return *window_.findChild<QAbstractButton*>(name); }
  int FilesListed() const {
    return window_.findChild<QPlainTextEdit*>("txbFiles")->toPlainText().count("\n\n");
  }

 private:
  frmMain launcher_;
  frmSearchMain& window_;
};

// A click on Search until the results box holds the files found; with `drawn`, until the
// window has drawn them too.
void BM_WindowSearch(benchmark::State& state, bool drawn) {
  QtHost host;
  ReadyWindow window(host, false);
  QCoreApplication::processEvents();
  for (auto _ : state) {
    window.Button("cmdSearch").click();
    if (drawn) QCoreApplication::processEvents();
  }
  state.counters["files"] = window.FilesListed();
}
BENCHMARK_CAPTURE(BM_WindowSearch, held, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WindowSearch, drawn, true)->Unit(benchmark::kMillisecond);

void BM_WindowTextReport(benchmark::State& state) {
  QtHost host;
  ReadyWindow window(host, true);
  window.Button("cmdSearch").click();
  for (auto _ : state) {
    window.Button("cmdGenerateHTML").click();
    QCoreApplication::processEvents();
  }
  state.counters["report_chars"] =
      static_cast<double>(host.LargeDisplayWindow().txbOutput->toPlainText().size());
  host.LargeDisplayWindow().hide();
}
BENCHMARK(BM_WindowTextReport)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tovl

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (tovl::LoadProgramTextFile(tovl::ProgramFolder() + "tovl.dat") < 1) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
