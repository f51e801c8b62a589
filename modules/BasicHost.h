#pragma once
// A host without windows: keeps the texts and flags a running operation writes in memory.
// The console host and the tests' scripted host build on it.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "modules/Host.h"

namespace tovl {

class BasicHost : public Host {
 public:
  BasicHost() : display_(std::make_unique<LargeDisplay>()) {}

  void SetText(std::string_view control, std::string_view text) override {
    texts_[std::string(control)] = text;
  }
  void AppendText(std::string_view control, std::string_view text) override {
    texts_[std::string(control)] += text;
  }
  std::string Text(std::string_view control) const override {
    const auto it = texts_.find(control);
    return it == texts_.end() ? std::string() : it->second;
  }
  bool Flag(std::string_view name) const override {
    const auto it = flags_.find(name);
    return it != flags_.end() && it->second;
  }
  void SetFlag(std::string_view name, bool value) override { flags_[std::string(name)] = value; }
  LargeDisplay& Display() override { return *display_; }
  // Remembers what it was asked to open; opening is the business of hosts with a desktop.
  void OpenFileWithProgram(const std::string& path) override { openedFiles_.push_back(path); }
  const std::vector<std::string>& OpenedFiles() const { return openedFiles_; }

 protected:
  // A host whose large display is one of its own kind.
  explicit BasicHost(std::unique_ptr<LargeDisplay> display) : display_(std::move(display)) {}
  void ProcessEvents() override {}

 private:
  std::map<std::string, std::string, std::less<>> texts_;
  std::map<std::string, bool, std::less<>> flags_;
  std::unique_ptr<LargeDisplay> display_;
  std::vector<std::string> openedFiles_;
};

}  // namespace tovl
