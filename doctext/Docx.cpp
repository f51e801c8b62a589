#include "doctext/Docx.h"

#include <algorithm>

#include "common/ControlNames.h"
#include "common/Cp1252.h"
#include "common/Host.h"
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

std::string ChecksumQuestion(std::string_view path) {
  std::string text = "Invalid checksum found when processing\r\n";
  text.append(Utf8ToCp1252(path)).append("\r\n\r\nDo you wish to scan this file anyway?");
  return text;
}

// Refuses a part above the maximum; asks once about a part above the big size.
std::int32_t SizeGate(std::uint64_t size, std::string_view path, bool& blnAsked) {
  if (size > static_cast<std::uint64_t>(lngMaxDocxPartSize)) return kDocxPartTooLarge;
  if (size <= static_cast<std::uint64_t>(lngBigDocxPartSize) || blnAsked) return kDocxConverted;
  blnAsked = true;
  std::string question = Utf8ToCp1252(path);
  question.append("\r\nis rather large.  It may take awhile to scan.\r\nDo you wish to continue?");
  if (MsgBox(question, MsgButtons::YesNo, MsgIcon::None, "Big file") == MsgAnswer::Yes) {
    return kDocxConverted;
  }
  MsgBox("You could try saving it as a text file\r\nand applying this program to that file.",
         MsgButtons::OK, MsgIcon::None, "Big file");
  return kDocxBigPartDeclined;
}

}  // namespace

std::string DocumentPartText(std::string_view part) {
  ForwardFinder runStarts(part, kRunStart);
  ForwardFinder runEnds(part, kRunEnd);
  ForwardFinder lineBreaks(part, kLineBreak);
  ForwardFinder paragraphEnds(part, kParagraphEnd);
  std::string text;
  std::size_t start = 0;
  for (std::size_t p1; (p1 = runStarts.From(start)) != std::string_view::npos;) {
    if (CurrentHost().Flag(flag::blnStopRun)) return {};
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
    DoEvents();
    if (start >= part.size()) break;
  }
  return text;
}

std::int32_t DocxToText(const std::string& path, std::string& text, std::string& error) {
  ZipArchive archive;
  if (!archive.Open(path, error)) return kDocxUnreadable;
  const std::optional<std::uint64_t> recordedSize = archive.RecordedSize(kDocumentPart);
  if (!recordedSize) {
    error = "The document has no part \"word/document.xml\".";
    return kDocxNoDocumentPart;
  }
  bool blnAsked = false;
  if (const std::int32_t code = SizeGate(*recordedSize, path, blnAsked); code != kDocxConverted) {
    return code;
  }
  std::string part;
  const ZipRead read = archive.ReadEntry(
      kDocumentPart, static_cast<std::uint64_t>(lngMaxDocxPartSize) + 1, part, error);
  if (read == ZipRead::Failed) return kDocxUnreadable;
  if (read == ZipRead::ChecksumError &&
      MsgBox(ChecksumQuestion(path), MsgButtons::YesNo, MsgIcon::None, "") != MsgAnswer::Yes) {
    return kDocxChecksumDeclined;
  }
  // The record may understate the size: the gate again, on what was inflated.
  if (const std::int32_t code = SizeGate(part.size(), path, blnAsked); code != kDocxConverted) {
    return code;
  }
  text = DocumentPartText(part);
  return kDocxConverted;
}

bool ReportDocxProblem(std::int32_t code, std::string_view path, std::string_view error) {
  const std::string shownPath = Utf8ToCp1252(path);
  std::string text = shownPath;
  switch (code) {
    case kDocxPartTooLarge:
      text.append("\r\nis too large to include in the index.\r\n\r\n")
          .append("This indexing operation will now end.");
      MsgBox(text, MsgButtons::OK, MsgIcon::Exclamation, "File too large");
      return true;
    case kDocxBigPartDeclined:
      text.append("\r\n may be too large to index.\r\n\r\n")
          .append(
              "Press 'OK' to attempt to include it, or 'Cancel' to stop this indexing "
              "operation.");
      return MsgBox(text, MsgButtons::OKCancel, MsgIcon::Exclamation, "File possibly too large") !=
             MsgAnswer::OK;
    default:
      text = error.empty() ? std::string() : std::string(error) + "\r\n";
      text.append("Error ")
          .append(std::to_string(code))
          .append(" when processing \r\n")
          .append(shownPath);
      MsgBox(text, MsgButtons::OK, MsgIcon::Exclamation, "Error");
      return true;
  }
}

}  // namespace tovl
