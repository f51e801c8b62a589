#pragma once
// The text report: written line by line into a sink (the large display window's text) as each
// found file is scanned; the person can stop it, or close the sink, between two extracts.
#include <cstddef>
#include <string>
#include <string_view>

#include "common/Pace.h"
#include "report/ReportInput.h"

namespace tovl {

// Where the text report is written, and how the person stops it. The module that starts the
// report hands it one.
class TextReportSink {
 public:
  virtual ~TextReportSink() = default;
  // The report starts: the sink is emptied and shown, with a way to stop the report.
  virtual void Started() = 0;
  // Writes text followed by that many line ends; `toEnd` shows the end of the text.
  virtual void Write(std::string_view text, int lineEnds, bool toEnd) = 0;
  // A path as the sink shows one.
  virtual std::string PathText(std::string_view path) const = 0;
  // The length of what was written, and going back to an earlier length (a note taken back).
  virtual std::size_t Length() const = 0;
  virtual void CutTo(std::size_t length) = 0;
  // Makes room for a long line.
  virtual void WidenFor(std::string_view line) = 0;
  // Shows the end of what was written.
  virtual void ShowEnd() = 0;
  // Whether what was written can be copied meanwhile.
  virtual void EnableCopy(bool enabled) = 0;
  // Whether the sink holds all it can: the report ends.
  virtual bool Full() const = 0;
  // Asked after events were let through: whether the person stopped the report, or closed
  // the sink.
  virtual bool StopRequested() const = 0;
  virtual bool Closed() const = 0;
  // The report is complete: what stopped it is now what closes the sink.
  virtual void Finished() = 0;
};

void WriteTextReport(const ReportInput& input, TextReportSink& sink, Pace& pace);

}  // namespace tovl
