#include "search/PhraseCheckAhead.h"

#include <utility>

#include "common/FileProc.h"
#include "doctext/DocxDetect.h"

namespace tovl {
namespace {

constexpr int kNotKnown = 0;

using Answer = PhraseCheckAhead::Answer;

Answer PhraseIn(const std::string& path, ExtractFinder& finder) {
  finder.blnPhraseFound = false;
  finder.FindOccurrences(path);
  return finder.blnPhraseFound ? Answer::kFound : Answer::kNotFound;
}

Answer Check(const std::string& path, ExtractFinder& finder) {
  if (!FileExists(path)) return Answer::kMissing;
  if (IsDocxFile(path)) return Answer::kDocument;
  return PhraseIn(path, finder);
}

}  // namespace

PhraseCheckAhead::PhraseCheckAhead(std::vector<std::string> paths, ExtractFinder& finder)
    : paths_(std::move(paths)), answers_(paths_.size()), finder_(finder) {
  helperFinder_.strSearchWords = finder.strSearchWords;
  helperFinder_.intSearchType = finder.intSearchType;
  helperFinder_.blnPhraseCheckOnly = finder.blnPhraseCheckOnly;
  if (paths_.size() > 1) helper_ = std::thread(&PhraseCheckAhead::CheckAhead, this);
}

PhraseCheckAhead::~PhraseCheckAhead() {
  stop_ = true;
  if (helper_.joinable()) helper_.join();
}

Answer PhraseCheckAhead::CheckDocument(std::size_t i) { return PhraseIn(paths_[i], finder_); }

Answer PhraseCheckAhead::Take(std::size_t i) {
  while (answers_[i].load() == kNotKnown) {
    if (!CheckNext(finder_)) answers_[i].wait(kNotKnown);
  }
  return static_cast<Answer>(answers_[i].load());
}

bool PhraseCheckAhead::CheckNext(ExtractFinder& finder) {
  const std::size_t i = next_++;
  if (i >= paths_.size()) return false;
  answers_[i] = static_cast<int>(Check(paths_[i], finder));
  answers_[i].notify_all();
  return true;
}

void PhraseCheckAhead::CheckAhead() {
  bool more = true;
  while (more && !stop_) more = CheckNext(helperFinder_);
}

}  // namespace tovl
