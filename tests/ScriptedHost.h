#pragma once
// The tests' host: records every message box and answers each from a queue the test fills.
// A box the test did not queue an answer for fails the test.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "modules/BasicHost.h"

namespace tovl {

struct RecordedBox {
  std::string text;
  MsgButtons buttons;
  MsgIcon icon;
  std::string title;
};

class ScriptedHost : public BasicHost {
 public:
  ScriptedHost() {
    eventInterval_ = std::chrono::milliseconds(0);
    callsPerClockLook_ = 1;
  }
  ~ScriptedHost() override {
    EXPECT_TRUE(answers_.empty()) << answers_.size() << " queued answer(s) never asked for";
  }
  ScriptedHost(const ScriptedHost&) = delete;
  ScriptedHost& operator=(const ScriptedHost&) = delete;

  // Queues the answer to the next box.
  void Answer(MsgAnswer answer) { answers_.push_back(answer); }

  MsgAnswer MsgBox(std::string_view text, MsgButtons buttons, MsgIcon icon,
                   std::string_view title) override {
    boxes.push_back({std::string(text), buttons, icon, std::string(title)});
    if (onBox) onBox();
    if (answers_.empty()) {
      ADD_FAILURE() << "unexpected box \"" << title << "\": " << text;
      return buttons == MsgButtons::YesNo      ? MsgAnswer::No
             : buttons == MsgButtons::OKCancel ? MsgAnswer::Cancel
                                               : MsgAnswer::OK;
    }
    const MsgAnswer answer = answers_.front();
    answers_.pop_front();
    return answer;
  }

  std::vector<RecordedBox> boxes;
  // Runs as each box is shown, to look at the window behind it.
  std::function<void()> onBox;
  // Runs each time the core lets events be processed (at every DoEvents here), as a person
  // clicking while a long operation runs.
  std::function<void()> onEvents;

 protected:
  void ProcessEvents() override {
    if (onEvents) onEvents();
  }

 private:
  std::deque<MsgAnswer> answers_;
};

}  // namespace tovl
