#include "index/TextCutter.h"

#include "doctext/MailAttachments.h"
#include "doctext/Utf8Repair.h"

namespace tovl {

void TextCutter::SetCommonWords(const std::vector<std::string>& commonWords) {
  extractor_.SetCommonWords(commonWords);
}

bool TextCutter::Cut(std::string_view line, LinePart part, const WordExtractor::WordSink& sink) {
  const std::size_t first = line.find_first_not_of(' ');
  line.remove_prefix(first == std::string_view::npos ? line.size() : first);
  // A piece of a longer line keeps the blank it ends with, which stands between it and the
  // next piece: its last character is looked at as it would be inside the whole line.
  if (part != LinePart::kGoesOn) line.remove_suffix(line.size() - (line.find_last_not_of(' ') + 1));
  if (MayNeedUtf8Repair(line)) {
    repaired_.assign(line);
    RepairUtf8Latin(repaired_);
    RepairUtf8Punctuation(repaired_);
    line = repaired_;
  }
  if (line.empty()) return true;
  if (part == LinePart::kWhole && AnnouncesAttachments(line)) return false;
  LowerCaseAndPrepare(line, prepared_);
  extractor_.TokenizePreparedLine(prepared_, sink);
  return true;
}

}  // namespace tovl
