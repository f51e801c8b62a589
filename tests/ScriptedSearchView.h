#pragma once
// The tests' search window: keeps what the search module shows, and the person's requests the
// test makes.
#include <functional>
#include <string>
#include <string_view>

#include "modules/SearchView.h"

namespace tovl {

class ScriptedSearchView final : public SearchView {
 public:
  enum class Shown { FilesFound, NumFilesFound, SearchableWords, IndexTitle };

  void ShowFilesFound(std::string_view text) override { Show(Shown::FilesFound, filesFound, text); }
  void AppendFileFound(std::string_view text) override { filesFound.append(text); }
  std::string FilesFoundText() const override { return filesFound; }
  void ShowNumFilesFound(std::string_view text) override {
    Show(Shown::NumFilesFound, numFilesFound, text);
  }
  void ShowSearchableWords(std::string_view text) override {
    Show(Shown::SearchableWords, searchableWords, text);
  }
  void ShowIndexTitle(std::string_view title) override {
    Show(Shown::IndexTitle, indexTitle, title);
  }
  void SetSearchRunning(bool running) override {
    searchRunning = running;
    if (running) stop = false;
  }
  void SetReportRunning(bool running) override {
    reportRunning = running;
    reportStop = false;
  }
  bool StopRequested() const override { return stop; }
  bool ReportStopRequested() const override { return reportStop; }
  bool QuitRequested() const override { return quit; }

  std::string filesFound;  // the results box
  std::string numFilesFound;
  std::string searchableWords;
  std::string indexTitle;
  bool searchRunning = false;
  bool reportRunning = false;
  // The person's requests.
  bool stop = false;
  bool reportStop = false;
  bool quit = false;
  // Runs after each text is shown (not appended), to act at a known step of an operation.
  std::function<void(Shown shown, std::string_view text)> onShow;

 private:
  void Show(Shown shown, std::string& field, std::string_view text) {
    field.assign(text);
    if (onShow) onShow(shown, text);
  }
};

}  // namespace tovl
