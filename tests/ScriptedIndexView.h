#pragma once
// The tests' index view: keeps each text under the name of the window's control that shows it
// ("lblCurrentFile"), and takes stop and quit requests from the test.
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "modules/ControlNames.h"
#include "modules/IndexView.h"

namespace tovl {

class ScriptedIndexView final : public IndexView {
 public:
  void SetStartCaption(std::string_view caption) override { Set(control::cmdExtractData, caption); }
  void ShowTotalFiles(std::string_view text) override { Set(control::lblTotalNumFiles, text); }
  void ShowTotalFileSize(std::string_view text) override { Set(control::lblTotalFileSize, text); }
  void ShowTotalTextSize(std::string_view text) override { Set(control::lblTotalTextSize, text); }
  void ShowNowProcessing(std::string_view text) override {
    Set(control::lblNowProcessingFile, text);
  }
  void ShowCurrentFile(std::string_view text) override { Set(control::lblCurrentFile, text); }
  void ShowWordsFound(std::string_view text) override {
    Set(control::lblDifferentWordsFoundSoFar, text);
  }
  void ShowProgressMark(std::string_view text) override { Set(control::lblAsterisks, text); }

  void ClearRequests() override { stop = quit = false; }
  bool StopRequested() override { return stop; }
  bool QuitRequested() override { return quit; }

  // The text last shown in the control of that name.
  std::string Text(std::string_view control) const {
    const auto it = texts_.find(control);
    return it == texts_.end() ? std::string() : it->second;
  }

  bool stop = false;
  bool quit = false;
  // Runs after each text is shown, to act at a known step of a run.
  std::function<void(std::string_view control, std::string_view text)> onText;

 private:
  void Set(std::string_view control, std::string_view text) {
    texts_[std::string(control)] = text;
    if (onText) onText(control, text);
  }

  std::map<std::string, std::string, std::less<>> texts_;
};

}  // namespace tovl
