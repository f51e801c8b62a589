#pragma once
// The index window as its controller sees it: the texts a run shows while it goes, and the
// requests a person makes meanwhile. The index window, the command line's console and the tests'
// scripted view each provide one. Every text is Windows-1252, a path inside one in the form the
// host's PathText gives.
#include <string_view>

namespace tovl {

class IndexView {
 public:
  virtual ~IndexView() = default;

  // The start button's caption: "Create index file" before and after a run, the walk's (its
  // click pauses the run) or the one between the walks.
  virtual void SetStartCaption(std::string_view caption) = 0;
  // The totals of the counting walk, and of the text read.
  virtual void ShowTotalFiles(std::string_view text) = 0;
  virtual void ShowTotalFileSize(std::string_view text) = 0;
  virtual void ShowTotalTextSize(std::string_view text) = 0;
  // What the run does now ("Now processing file #3.").
  virtual void ShowNowProcessing(std::string_view text) = 0;
  // The file being read, or how the run ended.
  virtual void ShowCurrentFile(std::string_view text) = 0;
  virtual void ShowWordsFound(std::string_view text) = 0;
  // The mark that moves while the words grow.
  virtual void ShowProgressMark(std::string_view text) = 0;

  // A run starts with no request pending.
  virtual void ClearRequests() = 0;
  // Whether the person asked the run to stop, or to quit (the module left, the window closed,
  // the program interrupted); read when the run has let events through.
  virtual bool StopRequested() = 0;
  virtual bool QuitRequested() = 0;
};

}  // namespace tovl
