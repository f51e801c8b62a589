#pragma once
// The host of the command-line mode: boxes go to stderr as "Title: text"; a question is
// answered Yes/OK when the user said so on the command line, otherwise with the safe answer.
#include "common/BasicHost.h"

namespace tovl {

class ConsoleHost : public BasicHost {
 public:
  void AnswerQuestionsYes(bool yes) { answerYes_ = yes; }

  MsgAnswer MsgBox(std::string_view text, MsgButtons buttons, MsgIcon icon,
                   std::string_view title) override;

 private:
  bool answerYes_ = false;
};

}  // namespace tovl
