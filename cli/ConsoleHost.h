#pragma once
// The host of the command-line mode: boxes go to stderr as "Title: text"; a question is
// answered Yes/OK when the user said so on the command line, otherwise with the safe answer.
// On a terminal, a long run shows one progress line on stderr that rewrites itself.
#include <chrono>

#include "modules/BasicHost.h"

namespace tovl {

class ConsoleIndexView;

class ConsoleHost : public BasicHost {
 public:
  ConsoleHost();
  void AnswerQuestionsYes(bool yes) { answerYes_ = yes; }
  // Starts the progress line of an index run shown in the view, or ends it (nullptr); only when
  // stderr is a terminal.
  void ShowProgress(const ConsoleIndexView* view);

  // Whether a finished report is opened in the desktop's program for it (xdg-open).
  void OpenFiles(bool open) { openFiles_ = open; }
  void OpenFileWithProgram(const std::string& path) override;

  MsgAnswer MsgBox(std::string_view text, MsgButtons buttons, MsgIcon icon,
                   std::string_view title) override;

 protected:
  void ProcessEvents() override;

 private:
  void ClearProgressLine();

  bool answerYes_ = false;
  bool openFiles_ = false;
  const ConsoleIndexView* progressView_ = nullptr;
  bool lineShown_ = false;
  std::chrono::steady_clock::time_point started_;
};

}  // namespace tovl
