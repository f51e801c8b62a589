#pragma once
// The index view of the command line: keeps the texts a run shows, which make the progress line
// of the console host and what `tovl index` prints when the run has ended. A quit request is an
// interrupt or termination signal.
#include <string>
#include <string_view>

#include "modules/IndexView.h"

namespace tovl {

class ConsoleIndexView final : public IndexView {
 public:
  void SetStartCaption(std::string_view caption) override { Set(startCaption_, caption); }
  void ShowTotalFiles(std::string_view text) override { Set(totalFiles_, text); }
  void ShowTotalFileSize(std::string_view text) override { Set(totalFileSize_, text); }
  void ShowTotalTextSize(std::string_view text) override { Set(totalTextSize_, text); }
  void ShowNowProcessing(std::string_view text) override { Set(nowProcessing_, text); }
  void ShowCurrentFile(std::string_view text) override { Set(currentFile_, text); }
  void ShowWordsFound(std::string_view text) override { Set(wordsFound_, text); }
  void ShowProgressMark(std::string_view text) override { Set(progressMark_, text); }

  // A signal's request stays: the command ends.
  void ClearRequests() override {}
  bool StopRequested() override { return false; }
  bool QuitRequested() override;

  // The caption and the labels that move while a run goes, joined by " | ".
  std::string ProgressLine() const;
  // The labels the window shows when a run has ended, each on a line of its own.
  std::string EndLines() const;

 private:
  // Every text shown is a point at which a test may have a signal raised.
  static void Set(std::string& field, std::string_view text);

  std::string startCaption_, totalFiles_, totalFileSize_, totalTextSize_, nowProcessing_,
      currentFile_, wordsFound_, progressMark_;
};

}  // namespace tovl
