#include "doctext/MarkupText.h"

#include <array>

#include "common/CharClasses.h"
#include "doctext/Entities.h"
#include "doctext/Utf8Repair.h"

namespace tovl {
namespace {

constexpr std::array<std::string_view, 3> kHiddenElements = {"head", "script", "style"};

// The hidden element whose start tag begins at `lower[at]` ("<" and a name, lower-cased), or "".
std::string_view HiddenElementAt(std::string_view lower, std::size_t at) {
  for (const std::string_view name : kHiddenElements) {
    if (lower.substr(at + 1, name.size()) != name) continue;
    const std::size_t after = at + 1 + name.size();
    if (after == lower.size() || lower[after] == '>' || lower[after] == '/' ||
        lower[after] == ' ' || lower[after] == '\t' || lower[after] == '\n' ||
        lower[after] == '\r') {
      return name;
    }
  }
  return {};
}

// The document with each hidden element, from its start tag to the end of its end tag (or to
// the end of the document), made one blank.
std::string WithoutHiddenElements(std::string_view html) {
  const std::string lower = LowerCase(html);
  std::string shown;
  std::size_t from = 0;
  for (std::size_t at = lower.find('<'); at != std::string::npos; at = lower.find('<', at + 1)) {
    const std::string_view name = HiddenElementAt(lower, at);
    if (name.empty()) continue;
    shown.append(html.substr(from, at - from)).append(" ");
    const std::size_t endTag = lower.find("</" + std::string(name), at);
    const std::size_t close = endTag == std::string::npos ? endTag : lower.find('>', endTag);
    if (close == std::string::npos) return shown;
    from = close + 1;
    at = close;
  }
  return shown.append(html.substr(from));
}

}  // namespace

Status AddMarkupLines(std::string_view html, DocumentText& text, std::uint64_t maxText) {
  const std::string shown = WithoutHiddenElements(html);
  int depth = 0;  // of the tags open, counted as the extracts count them
  std::string line;
  for (std::size_t i = 0; i <= shown.size(); ++i) {
    const char ch = i < shown.size() ? shown[i] : '\n';
    if (ch == '\n' || ch == '\r') {
      // The UTF-8 is repaired before the references are decoded into Windows-1252 characters.
      if (MayNeedUtf8Repair(line)) {
        RepairUtf8Latin(line);
        RepairUtf8Punctuation(line);
      }
      DecodeHtmlEntities(line);
      if (Status added = AddLine(text, std::move(line), maxText); !added.Ok()) return added;
      line.clear();
    } else if (ch == '<') {
      ++depth;
      line += ' ';
    } else if (ch == '>') {
      if (depth > 0) --depth;
      line += ' ';
    } else if (depth == 0) {
      line += ch == '\t' ? ' ' : ch;
    }
  }
  return {};
}

}  // namespace tovl
