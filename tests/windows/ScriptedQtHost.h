#pragma once
// The Qt host of the window tests: the windows are real, but message boxes are recorded and
// answered from a queue the test fills (a box without a queued answer gets OK or No and fails
// the test), and the test can act each time the program lets events through, as a person
// clicking while a long operation runs.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "QuickQtHost.h"

namespace tovl {

struct ShownBox {
  std::string text;
  MsgIcon icon;
  std::string title;
};

class ScriptedQtHost : public QuickQtHost {
 public:
  ~ScriptedQtHost() override {
    EXPECT_TRUE(answers_.empty()) << answers_.size() << " queued answer(s) never asked for";
  }

  void Answer(MsgAnswer answer) { answers_.push_back(answer); }

  MsgAnswer MsgBox(std::string_view text, MsgButtons buttons, MsgIcon icon,
                   std::string_view title) override {
    boxes.push_back({std::string(text), icon, std::string(title)});
    if (answers_.empty()) {
      ADD_FAILURE() << "unexpected box \"" << title << "\": " << text;
      return buttons == MsgButtons::YesNo ? MsgAnswer::No : MsgAnswer::OK;
    }
    const MsgAnswer answer = answers_.front();
    answers_.pop_front();
    return answer;
  }

  std::vector<ShownBox> boxes;
  std::function<void()> onEvents;

 protected:
  // The test acts on what the window shows by then, as a person would.
  void ProcessEvents() override {
    BeforeEvents();
    if (onEvents) onEvents();
    QtHost::ProcessEvents();
  }

 private:
  std::deque<MsgAnswer> answers_;
};

}  // namespace tovl
