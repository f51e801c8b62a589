#include "search/PhraseCheckAhead.h"

#include <new>
#include <system_error>
#include <utility>

#include "common/FileProc.h"
#include "doctext/DocumentKind.h"
#include "doctext/DocxDetect.h"

namespace tovl {
namespace {

constexpr int kNotKnown = 0;

using Answer = PhraseCheckAhead::Answer;

Answer Check(const std::string& path, ExtractFinder& finder) {
  if (!FileExists(path)) return Answer::kMissing;
  // A document read through its text may have to tell the person it could not be read.
  if (IsDocxFile(path) || DocumentKindOf(path) != DocumentKind::kNone) return Answer::kCheckHere;
  finder.phraseFound = false;
  finder.FindOccurrencesInBytes(path);
  return finder.phraseFound ? Answer::kFound : Answer::kNotFound;
}

}  // namespace

PhraseCheckAhead::PhraseCheckAhead(std::vector<std::string> paths, ExtractFinder& finder)
    : paths_(std::move(paths)),
      answers_(paths_.size()),
      finder_(finder),
      helperFinder_(finder.Documents()) {
  helperFinder_.searchWords = finder.searchWords;
  helperFinder_.searchType = finder.searchType;
  helperFinder_.phraseCheckOnly = finder.phraseCheckOnly;
  helperFinder_.abandon = &stop_;
  if (paths_.size() < 2) return;
  try {
    helper_ = std::thread(&PhraseCheckAhead::CheckAhead, this);
  } catch (const std::system_error&) {
    // Without a second thread the search checks every file itself.
  }
}

PhraseCheckAhead::~PhraseCheckAhead() {
  stop_ = true;
  if (helper_.joinable()) helper_.join();
}

Answer PhraseCheckAhead::CheckHere(std::size_t i) {
  finder_.phraseFound = false;
  finder_.FindOccurrences(paths_[i]);
  return finder_.phraseFound ? Answer::kFound : Answer::kNotFound;
}

Answer PhraseCheckAhead::Take(std::size_t i) {
  while (answers_[i].load() == kNotKnown) {
    if (!CheckNext(finder_)) answers_[i].wait(kNotKnown);
  }
  return static_cast<Answer>(answers_[i].load());
}

bool PhraseCheckAhead::CheckNext(ExtractFinder& finder) {
  const std::size_t i = next_++;
  if (i >= paths_.size()) return false;
  Answer answer = Answer::kCheckHere;
  bool checked = true;
  try {
    answer = Check(paths_[i], finder);
  } catch (const std::bad_alloc&) {
    // The file is left to the search's thread, where running out of memory is told.
    checked = false;
  }
  answers_[i] = static_cast<int>(answer);
  answers_[i].notify_all();
  return checked;
}

void PhraseCheckAhead::CheckAhead() {
  bool more = true;
  while (more && !stop_) more = CheckNext(helperFinder_);
}

}  // namespace tovl
