#include "doctext/HtmlTitle.h"

#include "common/CharClasses.h"
#include "common/FileProc.h"
#include "common/StrProc.h"
#include "doctext/FileExtension.h"

namespace tovl {
namespace {

constexpr std::size_t kTitleSearchChars = 4096;
constexpr std::string_view kPastEnd = "Input past end of file";

bool IsHtmlPath(std::string_view path) {
  return FileExtension(path).find("htm") != std::string::npos;
}

bool FileExists(const std::string& path, const FileTextAccess& access) {
  return access.isFile ? access.isFile(path) : tovl::FileExists(path);
}

// Whether `text` holds `lowerNeedle` (ASCII, lower case) at `at`, in any letter case.
bool MatchesNoCaseAt(std::string_view text, std::size_t at, std::string_view lowerNeedle) {
  if (at > text.size() || text.size() - at < lowerNeedle.size()) return false;
  for (std::size_t i = 0; i < lowerNeedle.size(); ++i) {
    const char c = text[at + i];
    if ((c >= 'A' && c <= 'Z' ? char(c + ('a' - 'A')) : c) != lowerNeedle[i]) return false;
  }
  return true;
}

// The first place at or after `from` where `text` holds `lowerNeedle` (ASCII, lower case, not
// beginning with a letter) in any letter case; npos when none. Markup names are ASCII, so no
// lowered copy of a line is needed.
std::size_t FindNoCase(std::string_view text, std::string_view lowerNeedle, std::size_t from = 0) {
  for (std::size_t at = text.find(lowerNeedle[0], from); at != std::string_view::npos;
       at = text.find(lowerNeedle[0], at + 1)) {
    if (MatchesNoCaseAt(text, at, lowerNeedle)) return at;
  }
  return std::string_view::npos;
}

struct TitleSearch {
  std::string title;
  std::string error;  // set when the file ended inside the title element
};

TitleSearch FindTitle(const NextLine& nextLine) {
  std::size_t charsRead = 0;
  std::string line;
  while (nextLine(line)) {
    if (charsRead > kTitleSearchChars) return {"Untitled", {}};
    charsRead += line.size();
    line = Trim(line);
    if (line.empty()) continue;
    const std::size_t open = FindNoCase(line, "<title>");
    if (open == std::string::npos) {
      if (FindNoCase(line, "</head>") != std::string::npos) return {"Untitled", {}};
      continue;
    }
    const std::size_t start = open + 7;
    std::size_t close = FindNoCase(line, "</title>", start);
    if (close == std::string::npos) {
      std::string more;
      if (!nextLine(more)) return {{}, std::string(kPastEnd)};
      line += ' ';
      line += more;
      close = FindNoCase(line, "</title>", start);
    }
    return {Trim(std::string_view(line).substr(
                start, close == std::string::npos ? std::string_view::npos : close - start)),
            {}};
  }
  return {};
}

// How much of a file the head shortcuts look at: more than the 6144 characters the lists of
// found files look at for a description, and, with the byte that tells whether the line goes
// on, within one 8 KB read of the program's reader.
constexpr std::size_t kHeadSize = 7 * 1024;

// The head of a file whose first line runs past it, or nullopt.
std::optional<std::string_view> LongFirstLineHead(const std::string& path,
                                                  const FileTextAccess& access) {
  if (!access.readHead) return std::nullopt;
  const std::optional<std::string_view> head = access.readHead(path, kHeadSize + 1);
  if (!head || head->size() <= kHeadSize || head->find('\r') != std::string_view::npos) {
    return std::nullopt;
  }
  return head->substr(0, kHeadSize);
}

// The title when the head of a long first line holds the whole title element; the first line is
// searched first and alone, so the rest of the file cannot change the answer.
std::optional<std::string> TitleFromHead(std::string_view head) {
  const std::size_t open = FindNoCase(head, "<title>");
  if (open == std::string_view::npos) return std::nullopt;
  const std::size_t close = FindNoCase(head, "</title>", open + 7);
  if (close == std::string_view::npos) return std::nullopt;
  return Trim(head.substr(open + 7, close - open - 7));
}

// One line as a first-line text: control characters dropped, runs of blanks and control
// characters after a blank made one blank, line feeds shown as " / ".
std::string FirstLineOf(std::string_view line, std::size_t maxChars) {
  const auto isBlankOrControl = [](char ch) { return static_cast<unsigned char>(ch) <= 32; };
  std::string s(line.substr(0, maxChars));
  std::size_t lead = 0;
  while (lead < s.size() && isBlankOrControl(s[lead])) ++lead;
  s = ReplaceAll(s.substr(lead), "\r\n", "\n");
  if (s.find(' ') != std::string::npos) {
    while (!s.empty() && isBlankOrControl(s.back())) s.pop_back();
    std::string rebuilt;
    for (std::size_t i = 0; i < s.size(); ++i) {
      const char ch = s[i];
      if (ch == ' ') {
        rebuilt += ' ';
        while (i + 1 < s.size() && isBlankOrControl(s[i + 1]) && s[i + 1] != '\n') ++i;
      } else if (static_cast<unsigned char>(ch) >= 32 || ch == '\n') {
        rebuilt += ch;
      }
    }
    s = std::move(rebuilt);
  }
  s = ReplaceAll(s, "\n", " / ");
  while (s.find(" /  / ") != std::string::npos) s = ReplaceAll(s, " /  / ", " / ");
  std::erase_if(s, [](char ch) { return static_cast<unsigned char>(ch) < 32; });
  return s;
}

std::string FindFirstLine(const std::string& path, const NextLine& nextLine, std::int16_t limit,
                          const FileTextAccess& access) {
  const std::size_t maxChars = limit > 0 ? static_cast<std::size_t>(limit) : 0;
  // A first line longer than the head is looked at only as far as the head reaches.
  if (4 * maxChars <= kHeadSize) {
    if (const std::optional<std::string_view> head = LongFirstLineHead(path, access)) {
      const std::string text = FirstLineOf(*head, 4 * maxChars);
      if (!text.empty()) return text.substr(0, maxChars);
    }
  }
  std::string line;
  while (nextLine(line)) {
    const std::string text = FirstLineOf(line, 4 * maxChars);
    if (!text.empty()) return text.substr(0, maxChars);
  }
  return {};
}

// The trimmed content of <meta name="`name`" content="...">, when the line holds that element.
std::optional<std::string> MetaContent(const std::string& line, std::string_view name) {
  const std::size_t meta = FindNoCase(line, "<meta ");
  if (meta == std::string::npos) return std::nullopt;
  const std::size_t nameAttribute = FindNoCase(line, " name=\"", meta + 5);
  if (nameAttribute == std::string::npos) return std::nullopt;
  const std::size_t nameStart = nameAttribute + 7;
  const std::size_t nameEnd = line.find('"', nameStart);
  if (nameEnd == std::string::npos) return std::nullopt;
  if (Trim(LowerCase(std::string_view(line).substr(nameStart, nameEnd - nameStart))) != name) {
    return std::nullopt;
  }
  constexpr std::string_view kContent = " content=\"";
  if (!MatchesNoCaseAt(line, nameEnd + 1, kContent)) return std::nullopt;
  const std::size_t contentStart = nameEnd + 1 + kContent.size();
  const std::size_t contentEnd = line.find('"', contentStart);
  if (contentEnd == std::string::npos) return std::nullopt;
  return Trim(std::string_view(line).substr(contentStart, contentEnd - contentStart));
}

}  // namespace

std::string GetHtmlTitle(const std::string& path, std::string& firstLine, std::int16_t limit,
                         const FileTextAccess& access) {
  if (!FileExists(path, access)) return "File not found";
  if (access.isDocxFile(path)) return "DOCX file";
  std::string error;
  const std::optional<NextLine> nextLine = access.openLines(path, error);
  if (!nextLine) return "Error: " + error;
  if (!IsHtmlPath(path)) {
    firstLine = FindFirstLine(path, *nextLine, limit, access);
    return "Not HTML or DOCX file";
  }
  if (const std::optional<std::string_view> head = LongFirstLineHead(path, access)) {
    if (std::optional<std::string> title = TitleFromHead(*head); title && !title->empty()) {
      return ReplaceAll(*title, "&#151;", "&#8212;");
    }
  }
  const TitleSearch found = FindTitle(*nextLine);
  if (!found.error.empty()) return "Error: " + found.error;
  if (found.title.empty()) return "No title";
  return ReplaceAll(found.title, "&#151;", "&#8212;");
}

std::string GetMetaDescription(const std::string& path, std::string_view name, std::int32_t limit,
                               const FileTextAccess& access) {
  if (!IsHtmlPath(path)) return "Not HTML file";
  if (!FileExists(path, access)) return "File not found";
  std::string error;
  const std::optional<NextLine> nextLine = access.openLines(path, error);
  if (!nextLine) return "Error: " + error;
  const std::string wanted = Trim(LowerCase(name));
  const std::size_t maxChars = limit > 0 ? static_cast<std::size_t>(limit) : 0;
  // A first line longer than the limit is the only line looked at, and only its beginning.
  if (maxChars < kHeadSize) {
    if (const std::optional<std::string_view> head = LongFirstLineHead(path, access)) {
      const std::string line = Trim(head->substr(0, maxChars));
      if (line.empty()) return {};
      return MetaContent(line, wanted).value_or(std::string());
    }
  }
  std::size_t charsRead = 0;
  std::string line;
  while ((*nextLine)(line)) {
    if (charsRead > maxChars) return {};
    charsRead += line.size();
    line = Trim(std::string_view(line).substr(0, maxChars));
    if (line.empty()) continue;
    if (std::optional<std::string> content = MetaContent(line, wanted)) return *content;
    if (FindNoCase(line, "</head>") != std::string::npos) return {};
  }
  return {};
}

}  // namespace tovl
