#pragma once
// The text report in the large display: its caption and its close button, which reads "Stop"
// while the report is written and stops it.
#include "modules/LargeDisplay.h"
#include "report/TextReport.h"

namespace tovl {

class TextReportDisplay final : public TextReportSink {
 public:
  // The display must outlive the sink.
  explicit TextReportDisplay(LargeDisplay& display) : display_(display) {}

  void Started() override;
  void Write(std::string_view text, int lineEnds, bool toEnd) override {
    display_.Output(text, lineEnds, toEnd);
  }
  std::string PathText(std::string_view path) const override { return display_.PathText(path); }
  std::size_t Length() const override { return display_.Text().size(); }
  void CutTo(std::size_t length) override { display_.CutTo(length); }
  void WidenFor(std::string_view line) override { display_.WidenDisplayIfNeeded(line, 95, 0.95); }
  void ShowEnd() override { display_.ShowEnd(); }
  void EnableCopy(bool enabled) override { display_.copyEnabled = enabled; }
  bool Full() const override { return display_.blnReportBufferFull; }
  // The person pressed Stop: the close button reads "Close" again.
  bool StopRequested() const override;
  bool Closed() const override { return !display_.IsVisible(); }
  void Finished() override;

 private:
  LargeDisplay& display_;
};

}  // namespace tovl
