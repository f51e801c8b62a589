#include "cli/QuitSignals.h"

#include <signal.h>

#include <cstdlib>
#include <string>

#include "common/Interrupt.h"

namespace tovl {
namespace {

extern "C" void AskToQuit(int) { RequestInterrupt(); }

struct TestSignal {
  int signal = 0;
  std::string text;
};

TestSignal ReadTestSignal() {
  TestSignal test;
  const char* value = std::getenv("TOVL_TEST_SIGNAL_AT");
  if (value == nullptr) return test;
  char* rest = nullptr;
  test.signal = static_cast<int>(std::strtol(value, &rest, 10));
  if (*rest == ' ') test.text = rest + 1;
  return test;
}

}  // namespace

void TreatSignalsAsQuit() {
  struct sigaction action {};
  action.sa_handler = AskToQuit;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESETHAND;  // the second signal takes its default course
  sigset_t signals;
  sigemptyset(&signals);
  for (const int signal : {SIGINT, SIGTERM}) {
    sigaction(signal, &action, nullptr);
    sigaddset(&signals, signal);
  }
  // A parent that blocked them must not make the command unstoppable; one already waiting is
  // taken now.
  sigprocmask(SIG_UNBLOCK, &signals, nullptr);
}

void RaiseTestSignalAt(std::string_view text) {
  static const TestSignal test = ReadTestSignal();
  if (test.signal != 0 && text == test.text) raise(test.signal);
}

}  // namespace tovl
