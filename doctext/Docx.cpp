#include "doctext/Docx.h"

#include <algorithm>

#include "common/StrProc.h"
#include "doctext/Utf8Repair.h"
#include "doctext/ZipArchive.h"

namespace tovl {
namespace {

constexpr std::string_view kDocumentPart = "word/document.xml";
constexpr std::string_view kRunStart = "<w:t";
constexpr std::string_view kRunEnd = "</w:t>";
constexpr std::string_view kLineBreak = "<w:br/>";
constexpr std::string_view kParagraphEnd = "</w:p>";

// The first occurrence of a pattern at or after a position that only moves forward. An occurrence
// found is kept until the position passes it, so the part is scanned about once per pattern, not
// once per run (a document without line breaks would otherwise be searched to its end each time).
class ForwardFinder {
 public:
  ForwardFinder(std::string_view text, std::string_view pattern) : text_(text), pattern_(pattern) {}

  std::size_t From(std::size_t pos) {
    if (!searched_ || (found_ != std::string_view::npos && found_ < pos)) {
      found_ = text_.find(pattern_, pos);
      searched_ = true;
    }
    return found_;
  }

 private:
  std::string_view text_;
  std::string_view pattern_;
  std::size_t found_ = std::string_view::npos;
  bool searched_ = false;
};

bool IsBlanks(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char ch) { return ch == ' '; });
}

// One run's text from what follows "<w:t" up to "</w:t>" (and the blank that separates it from
// the next run): the rest of the opening tag dropped, the three entities of the markup decoded.
std::string RunText(std::string_view raw) {
  const std::size_t tagEnd = raw.find('>');
  if (tagEnd != std::string_view::npos) raw.remove_prefix(tagEnd + 1);
  if (IsBlanks(raw)) return " ";
  std::string piece(raw);
  if (piece.find('&') != std::string::npos) {
    piece = ReplaceAll(ReplaceAll(ReplaceAll(piece, "&amp;", "&"), "&lt;", "<"), "&gt;", ">");
  }
  RepairUtf8Latin(piece);
  RepairUtf8Punctuation(piece);
  return piece;
}

// Refuses a part above the maximum; asks once about a part above the big size.
Status SizeGate(std::uint64_t size, std::string_view path, bool& blnAsked, DocxQuestions& questions,
                const DocxLimits& limits) {
  if (size > static_cast<std::uint64_t>(limits.maxPartSize)) return Status(kDocxPartTooLarge, "");
  if (size <= static_cast<std::uint64_t>(limits.bigPartSize) || blnAsked) return {};
  blnAsked = true;
  if (questions.ScanBigPart(path)) return {};
  return Status(kDocxBigPartDeclined, "");
}

}  // namespace

std::string DocumentPartText(std::string_view part, DocxQuestions& questions) {
  Pace& pace = questions.ReadingPace();
  ForwardFinder runStarts(part, kRunStart);
  ForwardFinder runEnds(part, kRunEnd);
  ForwardFinder lineBreaks(part, kLineBreak);
  ForwardFinder paragraphEnds(part, kParagraphEnd);
  std::string text;
  std::size_t start = 0;
  for (std::size_t p1; (p1 = runStarts.From(start)) != std::string_view::npos;) {
    if (questions.StopRequested()) return {};
    const std::size_t p2 = runEnds.From(start);
    if (p2 == std::string_view::npos || p2 < p1) break;
    const std::size_t afterName = p1 + kRunStart.size();
    // "<w:t " or "<w:t>", not w:tab, w:tbl, w:tc, w:tr or an empty <w:t/>.
    if (part[afterName] == ' ' || part[afterName] == '>') {
      std::string raw(part.substr(afterName, p2 - afterName));
      const std::size_t after = p2 + kRunEnd.size();
      const std::size_t nextRun = runStarts.From(after);
      if (nextRun != std::string_view::npos &&
          (lineBreaks.From(after) < nextRun || paragraphEnds.From(after) < nextRun)) {
        raw += ' ';
      }
      text += RunText(raw);
      start = after;
    } else {
      start = afterName;
    }
    pace.DoEvents();
    if (start >= part.size()) break;
  }
  return text;
}

Status DocxToText(const std::string& path, std::string& text, DocxQuestions& questions,
                  const DocxLimits& limits) {
  ZipArchive archive;
  if (const Status opened = archive.Open(path); !opened.Ok()) {
    return Status(kDocxUnreadable, opened.Text());
  }
  const std::optional<std::uint64_t> recordedSize = archive.RecordedSize(kDocumentPart);
  if (!recordedSize) {
    return Status(kDocxNoDocumentPart, "The document has no part \"word/document.xml\".");
  }
  bool blnAsked = false;
  if (Status gate = SizeGate(*recordedSize, path, blnAsked, questions, limits); !gate.Ok())
    return gate;
  std::string part;
  const Status read =
      archive.ReadEntry(kDocumentPart, static_cast<std::uint64_t>(limits.maxPartSize) + 1, part);
  if (read.Code() == kZipFailed) return Status(kDocxUnreadable, read.Text());
  if (read.Code() == kZipChecksumError && !questions.ScanDespiteChecksum(path)) {
    return Status(kDocxChecksumDeclined, "");
  }
  // The record may understate the size: the gate again, on what was inflated.
  if (Status gate = SizeGate(part.size(), path, blnAsked, questions, limits); !gate.Ok())
    return gate;
  text = DocumentPartText(part, questions);
  return {};
}

}  // namespace tovl
