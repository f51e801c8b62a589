#pragma once
// The phrase checks of a search's candidate files, shared by the search's thread and a helper
// thread that checks files ahead of it. The search takes the answers in the order of the files;
// while the one it needs is not there yet, it checks the next file nobody has taken itself.
// Only the search's thread asks the person anything: a DOCX document, whose reading may ask
// something, is left to it, to check when the document's turn comes.
#include <atomic>
#include <cstddef>
#include <string>
#include <thread>
#include <vector>

#include "search/ExtractFinder.h"

namespace tovl {

class PhraseCheckAhead {
 public:
  enum class Answer { kMissing = 1, kFound, kNotFound, kCheckHere };

  // The candidates' full paths in file order; the finder is set up for the phrase check and
  // belongs to the search's thread. The helper starts at once when there are two files or more.
  PhraseCheckAhead(std::vector<std::string> paths, ExtractFinder& finder);
  PhraseCheckAhead(const PhraseCheckAhead&) = delete;
  PhraseCheckAhead& operator=(const PhraseCheckAhead&) = delete;
  // Stops the helper, within the file it is checking.
  ~PhraseCheckAhead();

  // The answer for candidate i, the candidates taken in order: the file is missing, holds the
  // phrase or not, or is left to the caller (a document, or a file the helper ran out of memory
  // on).
  Answer Take(std::size_t i);
  // Checks candidate i on the caller's thread: kFound or kNotFound.
  Answer CheckHere(std::size_t i);

 private:
  // Checks the next candidate nobody has taken yet; false when none is left or the check ran
  // out of memory.
  bool CheckNext(ExtractFinder& finder);
  void CheckAhead();

  std::vector<std::string> paths_;
  std::vector<std::atomic<int>> answers_;  // 0 while not known, else an Answer
  std::atomic<std::size_t> next_{0};       // the first candidate nobody has taken
  std::atomic<bool> stop_{false};
  ExtractFinder& finder_;
  ExtractFinder helperFinder_;  // scans bytes only: a DOCX document is left to finder_
  std::thread helper_;
};

}  // namespace tovl
