/*
 * Sends the console host's output to stderr. A message box becomes one "Title: text" line. A
 * progress line, started by ShowProgress, is redrawn on each ProcessEvents call from the view's
 * texts plus the seconds since the start. Every box and every new progress start first erases a
 * line still shown, so no message is written onto a half-drawn progress line. Opening a file first
 * defers to the base host; then, when asked, it runs xdg-open, waits for it, and tells of a
 * failure in a box.
 */
#include "cli/ConsoleHost.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "cli/ConsoleDisplay.h"
#include "cli/ConsoleIndexView.h"
#include "cli/Print.h"

namespace tovl {

ConsoleHost::ConsoleHost() : BasicHost(std::make_unique<ConsoleDisplay>()) {}

void ConsoleHost::ShowProgress(const ConsoleIndexView* view) {
  ClearProgressLine();
  // Off a terminal the view is dropped, so ProcessEvents writes nothing and the terminal escapes
  // never reach a pipe or a log file.
  progressView_ = isatty(STDERR_FILENO) != 0 ? view : nullptr;
  started_ = std::chrono::steady_clock::now();
}

void ConsoleHost::ClearProgressLine() {
  if (!lineShown_) return;
  // A carriage return goes back to the start of the line and ESC [K erases to its end, so the next
  // text starts on a blank line.
  std::fputs("\r\x1b[K", stderr);
  lineShown_ = false;
}

void ConsoleHost::ProcessEvents() {
  if (progressView_ == nullptr) return;
  std::string line = progressView_->ProgressLine();
  const auto seconds =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - started_);
  // For example, 75 seconds since ShowProgress appends " | 75 s".
  line += " | " + std::to_string(seconds.count()) + " s";
  std::fprintf(stderr, "\r\x1b[K%s", TerminalText(line).c_str());
  std::fflush(stderr);
  lineShown_ = true;
}

void ConsoleHost::OpenFileWithProgram(const std::string& path) {
  BasicHost::OpenFileWithProgram(path);
  if (!openFiles_) return;
  std::string program = "xdg-open";
  char* const argv[] = {program.data(), const_cast<char*>(path.c_str()), nullptr};
  pid_t child = 0;
  int status = 0;
  // Opening counts as done only if the spawn succeeds, the wait returns that same child, the child
  // exits normally and its status is 0; a child ended by a signal counts as a failure.
  const bool opened = posix_spawnp(&child, argv[0], nullptr, nullptr, argv, environ) == 0 &&
                      waitpid(child, &status, 0) == child && WIFEXITED(status) &&
                      WEXITSTATUS(status) == 0;
  if (!opened) {
    MsgBox("Error when opening file " + PathText(path) + ".", MsgButtons::OK, MsgIcon::Exclamation,
           "Error");
  }
}

MsgAnswer ConsoleHost::MsgBox(std::string_view text, MsgButtons buttons, MsgIcon,
                              std::string_view title) {
  ClearProgressLine();
  std::string line = TerminalText(title);
  line += ": ";
  line += TerminalText(text);
  line += '\n';
  std::fputs(line.c_str(), stderr);
  switch (buttons) {
    case MsgButtons::OK: return MsgAnswer::OK;
    // Without the yes flag from the command line, a question gets Cancel or No.
    case MsgButtons::OKCancel: return answerYes_ ? MsgAnswer::OK : MsgAnswer::Cancel;
    case MsgButtons::YesNo: return answerYes_ ? MsgAnswer::Yes : MsgAnswer::No;
  }
  return MsgAnswer::OK;
}

}  // namespace tovl
