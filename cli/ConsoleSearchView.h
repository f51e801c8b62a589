#pragma once
// The search module's view on the command line: what the search window would show is kept, for
// the command to print once the module is done. An interrupt or termination signal counts as the
// Quit button; there is no Stop button to press.
#include <string>
#include <string_view>

#include "common/Interrupt.h"
#include "modules/SearchView.h"

namespace tovl {

class ConsoleSearchView final : public SearchView {
 public:
  void ShowFilesFound(std::string_view text) override { filesFound.assign(text); }
  void AppendFileFound(std::string_view text) override { filesFound.append(text); }
  std::string FilesFoundText() const override { return filesFound; }
  void ShowNumFilesFound(std::string_view text) override { numFilesFound.assign(text); }
  void ShowSearchableWords(std::string_view) override {}
  void ShowIndexTitle(std::string_view) override {}
  void SetSearchRunning(bool) override {}
  void SetReportRunning(bool) override {}
  bool StopRequested() const override { return false; }
  bool ReportStopRequested() const override { return false; }
  bool QuitRequested() const override { return InterruptRequested(); }

  std::string filesFound;
  std::string numFilesFound;
};

}  // namespace tovl
