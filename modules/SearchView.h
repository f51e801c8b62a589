#pragma once
// The search window as the search module sees it: what its labels, its results box and its two
// buttons show while the module works, and the requests the person made meanwhile. The window
// implements it, as do the command line's console and the tests. Texts are Windows-1252.
#include <string>
#include <string_view>

namespace tovl {

class SearchView {
 public:
  virtual ~SearchView() = default;

  // The results box: its whole text, text added at its end (a file found, a dot per file of a
  // report), and what it holds.
  virtual void ShowFilesFound(std::string_view text) = 0;
  virtual void AppendFileFound(std::string_view text) = 0;
  virtual std::string FilesFoundText() const = 0;
  // The line above the results box: how many files were found.
  virtual void ShowNumFilesFound(std::string_view text) = 0;
  // The loaded index's size, or why it could not be loaded.
  virtual void ShowSearchableWords(std::string_view text) = 0;
  // The loaded index's title.
  virtual void ShowIndexTitle(std::string_view title) = 0;

  // A search runs: its button reads "Stop" and takes a press as a stop request; no earlier
  // press counts. Not running: the button reads "Search" again.
  virtual void SetSearchRunning(bool running) = 0;
  // The same for a report and the report button ("Stop", "Report ->").
  virtual void SetReportRunning(bool running) = 0;
  // Asked after events were let through: whether the person pressed Stop during the search, or
  // during the report, or quit the module.
  virtual bool StopRequested() const = 0;
  virtual bool ReportStopRequested() const = 0;
  virtual bool QuitRequested() const = 0;
};

}  // namespace tovl
