/*
 * Builds a document's text line by line. Each line, and a title, is repaired where it may hold
 * misdecoded UTF-8 and trimmed of spaces, and empty lines are dropped. The running size of the
 * text is checked against a bound.
 */
#include "doctext/DocumentText.h"

#include "doctext/Utf8Repair.h"

namespace tovl {
namespace {

bool IsWhiteSpace(char ch) { return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r'; }

void Repair(std::string& text) {
  // The two repair passes run only when MayNeedUtf8Repair says the text may need them.
  if (!MayNeedUtf8Repair(text)) return;
  RepairUtf8Latin(text);
  RepairUtf8Punctuation(text);
}

void Trim(std::string& text) {
  std::size_t end = text.size();
  while (end > 0 && text[end - 1] == ' ') --end;
  std::size_t start = 0;
  while (start < end && text[start] == ' ') ++start;
  text = text.substr(start, end - start);
}

}  // namespace

Status TextTooLarge(std::uint64_t maxText) {
  return Status(kDocumentTooLarge,
                "The text of the document is larger than " + std::to_string(maxText) + " bytes.");
}

Status AddLine(DocumentText& text, std::string line, std::uint64_t maxText) {
  Repair(line);
  Trim(line);
  if (line.empty()) return {};
  text.size += line.size();
  if (text.size > maxText) return TextTooLarge(maxText);
  text.lines.push_back(std::move(line));
  return {};
}

std::string JoinedLines(const DocumentText& text) {
  std::string line;
  // Room for every line plus one separating space each.
  line.reserve(text.size + text.lines.size());
  for (const std::string& part : text.lines) {
    if (!line.empty()) line += ' ';
    line += part;
  }
  return line;
}

std::string DocumentTitle(std::string_view utf8) {
  std::string title;
  for (const char ch : utf8) {
    if (!IsWhiteSpace(ch)) {
      title += ch;
    } else if (!title.empty() && title.back() != ' ') {
      title += ' ';
    }
  }
  Repair(title);
  Trim(title);
  return title;
}

}  // namespace tovl
