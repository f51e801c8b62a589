#pragma once
// The host of the command-line mode: boxes go to stderr as "Title: text"; a question is
// answered Yes/OK when the user said so on the command line, otherwise with the safe answer.
// On a terminal, a long run shows one progress line on stderr that rewrites itself.
#include <chrono>

#include "common/BasicHost.h"

namespace tovl {

class ConsoleHost : public BasicHost {
 public:
  void AnswerQuestionsYes(bool yes) { answerYes_ = yes; }
  // Starts or ends the progress line (only when stderr is a terminal).
  void ShowProgress(bool show);

  MsgAnswer MsgBox(std::string_view text, MsgButtons buttons, MsgIcon icon,
                   std::string_view title) override;

 protected:
  void ProcessEvents() override;

 private:
  void ClearProgressLine();

  bool answerYes_ = false;
  bool showProgress_ = false;
  bool lineShown_ = false;
  std::chrono::steady_clock::time_point started_;
};

}  // namespace tovl
