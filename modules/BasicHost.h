#pragma once
// A host without windows: its large display is text in memory, and the files it is asked to
// open are remembered. The console host and the tests' scripted host build on it.
#include <memory>
#include <string>
#include <vector>

#include "modules/Host.h"

namespace tovl {

class BasicHost : public Host {
 public:
  BasicHost() : display_(std::make_unique<LargeDisplay>()) {}

  LargeDisplay& Display() override { return *display_; }
  // Remembers what it was asked to open; opening is the business of hosts with a desktop.
  void OpenFileWithProgram(const std::string& path) override { openedFiles_.push_back(path); }
  const std::vector<std::string>& OpenedFiles() const { return openedFiles_; }

 protected:
  // A host whose large display is one of its own kind.
  explicit BasicHost(std::unique_ptr<LargeDisplay> display) : display_(std::move(display)) {}
  void ProcessEvents() override {}

 private:
  std::unique_ptr<LargeDisplay> display_;
  std::vector<std::string> openedFiles_;
};

}  // namespace tovl
