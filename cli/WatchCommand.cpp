#include "cli/WatchCommand.h"

#include <poll.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cli/Arguments.h"
#include "cli/ConsoleIndexView.h"
#include "cli/FolderWatch.h"
#include "cli/IndexCommands.h"
#include "cli/Print.h"
#include "cli/QuitSignals.h"
#include "cli/WatchLog.h"
#include "cli/WatchSchedule.h"
#include "common/Interrupt.h"
#include "common/Language.h"
#include "index/CommonWords.h"
#include "modules/IndexModule.h"
#include "modules/ProgramTextLoad.h"

namespace tovl {
namespace {

using std::chrono::duration_cast;
using std::chrono::milliseconds;

// The longest wait between two looks at the interrupt request: a signal that arrives just
// before the wait begins still ends the watch within a second.
constexpr milliseconds kLongestWait{500};

// A run's boxes, unseen: its questions are answered yes, as by tovl index --yes, and the last
// box it shows is kept for the run's line.
class WatchHost : public ConsoleHost {
 public:
  MsgAnswer MsgBox(std::string_view text, MsgButtons buttons, MsgIcon, std::string_view) override {
    if (buttons == MsgButtons::OK) lastBox = text;
    return buttons == MsgButtons::YesNo ? MsgAnswer::Yes : MsgAnswer::OK;
  }
  std::string lastBox;
};

struct WatchedProject {
  std::string settingsFile;
  WatchSchedule schedule;
};

// A number of seconds (or minutes) given as an option, a fraction allowed; nullopt when what
// was given is no positive number.
std::optional<double> PositiveNumber(Arguments& args, const char* name, double otherwise) {
  const std::optional<std::string> given = args.Value(name);
  if (!given) return otherwise;
  char* end = nullptr;
  const double value = std::strtod(given->c_str(), &end);
  if (given->empty() || *end != '\0' || !(value > 0)) return std::nullopt;
  return value;
}

WatchClock::duration Seconds(double seconds) {
  return duration_cast<WatchClock::duration>(std::chrono::duration<double>(seconds));
}

std::string LocalTime() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
  return text;
}

// Leaves the processor and the disk to everything else first.
void LowerPriority() {
  errno = 0;
  if (nice(10) == -1 && errno != 0) std::perror("tovl watch: nice");
  // The best-effort class at its lowest level (ioprio_set has no wrapper in the C library).
  constexpr int kWhoProcess = 1, kClassBestEffort = 2, kClassShift = 13, kLowest = 7;
  syscall(SYS_ioprio_set, kWhoProcess, 0, (kClassBestEffort << kClassShift) | kLowest);
}

// Runs the project saved in `settingsFile` as tovl index --yes --settings does; its line.
std::string RunProject(WatchHost& host, const std::string& settingsFile,
                       const std::vector<std::string>& commonWords) {
  const WatchClock::time_point started = WatchClock::now();
  IndexProject project;
  if (std::string refusal = LoadSavedProject(settingsFile, project); !refusal.empty()) {
    return refusal;
  }
  ConsoleIndexView view;
  IndexModule run(host, view);
  run.SetCommonWords(commonWords);
  host.lastBox.clear();
  const RunOutcome outcome = run.CreateIndex(project);
  const std::string name = project.txbProjectName + ": ";
  if (outcome != RunOutcome::Completed) {
    if (InterruptRequested()) return name + "ended by a signal; the earlier index is kept";
    return name + (host.lastBox.empty() ? std::string("the run did not complete") : host.lastBox);
  }
  const double seconds = std::chrono::duration<double>(WatchClock::now() - started).count();
  char figures[96];
  std::snprintf(figures, sizeof figures, "%d files, %d words, %.1f s", run.NumFilesCounted(),
                run.lexicon().NumWords(), seconds);
  return name + figures;
}

// Where the watch's lines and errors go: stdout and stderr, or a log file (--log) that keeps
// both, each with its time.
class WatchOutput {
 public:
  explicit WatchOutput(std::optional<std::string> log) : log_(std::move(log)) {}

  void Line(const std::string& text) const {
    if (log_) return Log(LocalTime() + " " + text);
    Print(LocalTime() + " " + text + "\n");
    std::fflush(stdout);
  }
  void Error(const std::string& text) const {
    if (log_) return Log(LocalTime() + " tovl watch: " + text);
    std::fprintf(stderr, "tovl watch: %s\n", text.c_str());
  }

 private:
  void Log(const std::string& line) const {
    const Status written = AppendToLog(*log_, line);
    if (!written.Ok()) {
      std::fprintf(stderr, "tovl watch: cannot write %s: %s\n", log_->c_str(),
                   written.Text().c_str());
    }
  }

  std::optional<std::string> log_;
};

}  // namespace

int WatchCommand(ConsoleHost& consoleHost, int argc, char** argv) {
  Arguments args(argc, argv);
  const std::optional<double> settle = PositiveNumber(args, "--settle", 3);
  const std::optional<double> leastInterval = PositiveNumber(args, "--least-interval", 30);
  const std::optional<double> everyMinutes = PositiveNumber(args, "--every", 10);
  const WatchOutput output(args.Value("--log"));
  std::string error;
  const std::vector<std::string> files = args.Rest(error);
  if (error.empty() && (!settle || !leastInterval || !everyMinutes)) {
    error = "--settle, --least-interval and --every take a number greater than 0";
  }
  if (error.empty() && files.empty()) error = "name the settings file of at least one project";
  if (!error.empty()) {
    std::fprintf(stderr, "tovl watch: %s\n", error.c_str());
    return 1;
  }
  if (!LoadProgramText(consoleHost, "tovl.dat")) return 1;
  const WatchTimes times{Seconds(*settle), Seconds(*leastInterval)};
  const WatchClock::duration every = Seconds(*everyMinutes * 60);

  TreatSignalsAsQuit();
  FolderWatch watch;
  std::vector<WatchedProject> projects;
  bool limitTold = false;
  const auto fallBack = [&](WatchedProject& project, WatchClock::time_point now) {
    project.schedule.RunEvery(every, now);
    if (limitTold) return;
    limitTold = true;
    char minutes[32];
    std::snprintf(minutes, sizeof minutes, "%g", *everyMinutes);
    output.Error(std::string("the system's limit of inotify watches is reached; a project whose "
                             "folders cannot all be watched is run again every ") +
                 minutes +
                 " minutes instead. Raise the limit with \"sudo sysctl "
                 "fs.inotify.max_user_watches=524288\" (and in /etc/sysctl.d/ to keep it).");
  };
  const WatchClock::time_point start = WatchClock::now();
  for (const std::string& file : files) {
    IndexProject project;
    if (const std::string refusal = LoadSavedProject(file, project); !refusal.empty()) {
      output.Error(TerminalText(refusal));
      return 1;
    }
    projects.push_back({file, WatchSchedule(times)});
    // The index is made current first: it may have missed changes while nothing watched.
    projects.back().schedule.Changed(start);
    if (!watch.Add(projects.size() - 1, project)) fallBack(projects.back(), start);
  }

  LowerPriority();
  WatchHost host;
  const std::vector<std::string> commonWords = LoadCommonWords().strCommonWords;
  while (!InterruptRequested()) {
    WatchClock::time_point now = WatchClock::now();
    std::optional<WatchClock::time_point> next;
    for (WatchedProject& project : projects) {
      std::optional<WatchClock::time_point> due = project.schedule.Due();
      if (due && *due <= now && !InterruptRequested()) {
        project.schedule.Ran(WatchClock::now());
        output.Line(RunProject(host, project.settingsFile, commonWords));
        due = project.schedule.Due();
      }
      if (due && (!next || *due < *next)) next = due;
    }
    now = WatchClock::now();
    milliseconds wait = kLongestWait;
    if (next)
      wait = std::clamp(duration_cast<milliseconds>(*next - now) + milliseconds(1), milliseconds(0),
                        wait);
    pollfd changes{watch.Descriptor(), POLLIN, 0};
    if (::poll(&changes, 1, static_cast<int>(wait.count())) <= 0) continue;
    const FolderWatch::Changes seen = watch.Read();
    now = WatchClock::now();
    for (const std::size_t project : seen.changed) projects[project].schedule.Changed(now);
    for (const std::size_t project : seen.unwatchable) fallBack(projects[project], now);
  }
  return 0;
}

}  // namespace tovl
