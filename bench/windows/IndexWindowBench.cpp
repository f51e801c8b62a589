// A full index run started from the index window, as a person starts it (offscreen: the project
// loaded from a settings file, then a click on "Create index file"), against tovl index of the
// same project, one after the other in one run. bench/index_window.sh runs it on a corpus.
//   QT_QPA_PLATFORM=offscreen tovl_window_bench CORPUS_FOLDER [benchmark options]
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "common/FileProc.h"
#include "common/ProgramFolder.h"
#include "modules/IndexSettings.h"
#include "tests/windows/WhenShown.h"
#include "windows/QtHost.h"
#include "windows/QtText.h"
#include "windows/frmIndexMain.h"
#include "windows/frmMain.h"

// Declared here for posix_spawn, so the spawned tovl index runs with the same environment as the
// bench itself.
extern char** environ;

namespace fs = std::filesystem;

namespace tovl {
namespace {

// Set by main from argv[1], with a trailing slash added, so paths can be joined to it by plain
// concatenation; both benchmarks read it.
std::string corpus;
// A folder under the system's temporary folder. main creates it before the benchmarks and removes
// it with everything in it afterwards; each benchmark writes its index into its own subfolder of
// it.
std::string scratch;

// The names of the corpus's direct subfolders. Each becomes an included folder in both runs, so
// the window and the command line index the same files. Entries that are symbolic links are left
// out.
std::vector<std::string> Subfolders() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(corpus)) {
    if (entry.is_directory() && !entry.is_symlink())
      names.push_back(entry.path().filename().string());
  }
  return names;
}

// User plus system time of one rusage, in seconds; e.g. 1 s 500000 µs user and 0 s 250000 µs
// system gives 1.75.
double CpuSeconds(const rusage& usage) {
  const auto seconds = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6;
  };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The processor time a run takes, user and system, beside its wall time: on a machine others
// share, the wall time of one run depends on theirs.
void ReportCpu(benchmark::State& state, double cpuSeconds) {
  // The summed time is divided by the iteration count to give milliseconds per iteration; with
  // Iterations(1) this is the whole run's time.
  state.counters["cpu_ms"] =
      benchmark::Counter(cpuSeconds * 1000 / static_cast<double>(state.iterations()));
}

// Deletes the two files that the project named "bench" writes, so that each iteration starts with
// no earlier index in its output folder.
void RemoveIndex(const std::string& out) {
  DeleteFile(out + "bench_index.tovl");
  DeleteFile(out + "bench_data.tovl");
}

void IndexFromTheWindow(benchmark::State& state) {
  const std::string out = scratch + "window/";
  fs::create_directories(out);
  IndexProject project;
  project.txbProjectName = "bench";
  project.txbTitle = "pydoc";
  project.txbTopFolder = corpus;
  project.txbOutputFolder = out;
  // One included folder per line, each line ended by "\r\n".
  for (const std::string& name : Subfolders()) project.txbIncludedFolders += name + "\r\n";
  project.chkIncludeSubfoldersOfSubfolders = true;
  // A minimum size of 0 keeps small files in, matching --min-size 0 in the command-line run.
  project.txbMinimumFilesize.assign(1, '0');  // "0": GCC 12 imagines an overlap in = "0"
  const std::string settings = scratch + "bench.usri";
  // The project is saved to a settings file first, because the window is given it through its
  // "Load from file" action below; if saving fails, the benchmark is skipped.
  if (const Status saved = SaveIndexSettings(settings, project); !saved.Ok()) {
    state.SkipWithError(saved.Text().c_str());
    return;
  }

  QtHost host;
  frmMain launcher(host);
  // A false Form_Load is reported as missing program texts, and the benchmark stops before any
  // window is opened.
  if (!launcher.Form_Load()) {
    state.SkipWithError("no program texts");
    return;
  }
  QTest::mouseClick(launcher.findChild<QPushButton*>("cmdIndexModule"), Qt::LeftButton);
  frmIndexMain& window = launcher.IndexModuleWindow();
  // This must be set up before the key click that opens the file dialog, because the click does
  // not return while the modal dialog is open; the answer selects the settings file and accepts
  // the dialog.
  WhenModalShown<QFileDialog>([&](QFileDialog& dialog) {
    dialog.selectFile(PathToQString(settings));
    static_cast<QDialog&>(dialog).accept();
  });
  auto* settingsAction = window.findChild<QWidget*>("cboSettings");
  // End moves the selection to the last entry of the box.
  QTest::keyClick(settingsAction, Qt::Key_End);  // "Load from file", which acts at once
  auto* maximum = window.findChild<QLineEdit*>("txbMaximumFilesize");
  // The maximum file size is typed by hand because the settings file does not save it; 0 means no
  // limit, matching --max-size-kb 0.
  maximum->selectAll();
  QTest::keyClicks(maximum, "0");

  auto* start = window.findChild<QPushButton*>("cmdExtractData");
  auto* result = window.findChild<QLabel*>("lblCurrentFile");
  double cpuSeconds = 0;
  for (auto _ : state) {
    // Deleting the old index and taking the first rusage reading are kept out of the timed part.
    state.PauseTiming();
    RemoveIndex(out);
    rusage before{}, after{};
    getrusage(RUSAGE_SELF, &before);
    state.ResumeTiming();
    // The status check below relies on the run having finished by the time the click returns.
    QTest::mouseClick(start, Qt::LeftButton);
    getrusage(RUSAGE_SELF, &after);
    // RUSAGE_SELF covers the whole process, so any worker threads of the run are counted.
    cpuSeconds += CpuSeconds(after) - CpuSeconds(before);
    // A run whose status label does not start with the completion text stops the loop; the label's
    // text is given as the error.
    if (!result->text().startsWith("Data extraction completed.")) {
      state.SkipWithError(qPrintable("the run did not complete: " + result->text()));
      break;
    }
  }
  ReportCpu(state, cpuSeconds);
}

void IndexFromTheCommandLine(benchmark::State& state) {
  const std::string out = scratch + "cli/";
  fs::create_directories(out);
  std::vector<std::string> args = {ProgramFolder() + "tovl",
                                   "index",
                                   "--project",
                                   "bench",
                                   "--title",
                                   "pydoc",
                                   "--top",
                                   corpus,
                                   "--out",
                                   out,
                                   "--include-subfolders",
                                   "--min-size",
                                   "0",
                                   "--max-size-kb",
                                   "0"};
  for (const std::string& name : Subfolders()) {
    args.push_back("--include");
    args.push_back(name);
  }
  std::vector<char*> argv;
  // The pointers point into the strings held by args, so args must stay unchanged and alive until
  // the last spawn; the null at the end closes the list, as exec-style argument lists require.
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  // The child's standard output goes to /dev/null so that its lines do not mix with the
  // benchmark's table; standard error is left as it is.
  posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
  double cpuSeconds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    RemoveIndex(out);
    state.ResumeTiming();
    pid_t child = 0;
    int status = 0;
    rusage usage{};
    // A failed spawn, a wait4 that does not return the child, an abnormal exit or a nonzero exit
    // status each end the loop with an error. wait4 also fills in the child's resource usage,
    // which is where its processor time comes from.
    if (posix_spawn(&child, argv[0], &quiet, nullptr, argv.data(), environ) != 0 ||
        wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
      state.SkipWithError("tovl index failed");
      break;
    }
    cpuSeconds += CpuSeconds(usage);
  }
  posix_spawn_file_actions_destroy(&quiet);
  ReportCpu(state, cpuSeconds);
}

// Wall-clock time is used because the command-line run does its work in a child process, whose
// processor time the benchmark's own timer would not count. Each benchmark runs once.
BENCHMARK(IndexFromTheWindow)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(IndexFromTheCommandLine)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace
}  // namespace tovl

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  // benchmark::Initialize has already removed its own flags, so only the program name and the
  // corpus folder may remain.
  if (argc != 2) {
    std::fputs("usage: tovl_window_bench CORPUS_FOLDER [benchmark options]\n", stderr);
    return 2;
  }
  tovl::corpus = argv[1];
  if (!tovl::corpus.ends_with('/')) tovl::corpus += '/';
  tovl::scratch = (fs::temp_directory_path() / "tovl-window-bench/").string();
  fs::create_directories(tovl::scratch);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // Removes both output folders and the settings file together.
  fs::remove_all(tovl::scratch);
  return 0;
}
