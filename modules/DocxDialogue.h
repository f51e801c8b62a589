#pragma once
// The DOCX reader's questions and failures as the person meets them: boxes through a host. The
// index module asks them through the functions below, the search module through the dialogue.
#include <string>
#include <string_view>

#include "doctext/DocumentText.h"
#include "search/ExtractFinder.h"

namespace tovl {

class Host;

// "Big file": Yes scans; No is answered with a hint, and the part is not scanned.
bool AskScanBigPart(Host& host, std::string_view path);
bool AskScanDespiteChecksum(Host& host, std::string_view path);

class DocxDialogue final : public DocumentQuestions {
 public:
  // Asks through host; a document is read until the stop it is handed is set, if any.
  explicit DocxDialogue(Host& host, StopFlag stop = nullptr) : host_(host), stop_(stop) {}

  // "Big file": Yes scans; No is answered with a hint, and the part is not scanned.
  bool ScanBigPart(std::string_view path) override;
  bool ScanDespiteChecksum(std::string_view path) override;
  // The stop it was handed.
  bool StopRequested() override;
  // The host's.
  Pace& ReadingPace() override;
  // A phrase check tells which document the search goes on without, unless the person chose
  // not to have it read; the extracts of a report show the reader's failure and note whether
  // the person chose to stop (StopChosen).
  void DocumentNotRead(const Status& failure, const std::string& path,
                       bool phraseCheckOnly) override;
  bool StopChosen() const { return stopChosen_; }

 private:
  Host& host_;
  StopFlag stop_;
  bool stopChosen_ = false;
};

// Tells the person about a failure of DocxToText; true when the index run or the search must
// stop.
bool ReportDocxProblem(Host& host, const Status& failure, std::string_view path);

}  // namespace tovl
