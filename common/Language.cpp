/*
 * Reads the program-text file whole, splits it into lines and takes each NUMBER=TEXT line into a
 * vector indexed by its number, stopping at the first failure with a code that may carry the line
 * number. Only a load of one or more texts replaces programTexts, so a failure leaves none;
 * GetProgramText serves lookups from it, and ProgramTextLoadMessage turns failure codes back into
 * words.
 */
#include "common/Language.h"

#include <new>
#include <vector>

#include "common/ReadWholeFile.h"
#include "common/StrProc.h"

namespace tovl {

namespace {

// programTexts[N] is program text N; "" where the file has none.
std::vector<std::string> programTexts;

constexpr std::int32_t kLargestCodedLine = 500;
constexpr std::string_view kEmptyTextMark = "~";

// The code of a failure at a line. A missing or too-long text beyond the lines its range can
// tell would read as another failure, so it is reported as a bad line instead.
std::int32_t AtLine(std::int32_t failure, std::int32_t line) {
  if (failure != kProgramTextDuplicateAtLine && line > kLargestCodedLine) {
    return kProgramTextBadLine;
  }
  return failure - line;
}

bool IsBlankOrComment(std::string_view line) {
  const std::size_t first = line.find_first_not_of(" \t");
  return first == std::string_view::npos || line[first] == '#';
}

// Takes one NUMBER=TEXT line into texts; returns 0 or a failure code.
std::int32_t TakeLine(std::string_view line, std::int32_t lineNumber,
                      std::vector<std::string>& texts, std::vector<bool>& given) {
  std::size_t digits = 0;
  while (digits < line.size() && line[digits] >= '0' && line[digits] <= '9') ++digits;
  // At most five digits, ending the line or followed by '='; a line such as "12" passes here and
  // is then reported as a missing text.
  if (digits == 0 || digits > 5 || (digits < line.size() && line[digits] != '=')) {
    return kProgramTextBadLine;
  }
  const std::int32_t number = std::stoi(std::string(line.substr(0, digits)));
  // Five digits reach 99999, so numbers past 32767 are refused here.
  if (number > kMaxProgramTextNumber) return kProgramTextBadLine;
  const std::string_view text = digits < line.size() ? line.substr(digits + 1) : "";
  if (text.empty()) return AtLine(kProgramTextMissingAtLine, lineNumber);
  if (text.size() > kMaxProgramTextLength) return AtLine(kProgramTextTooLongAtLine, lineNumber);
  // Numbers skipped on the way stay "" and not given.
  if (static_cast<std::size_t>(number) >= texts.size()) {
    texts.resize(number + 1);
    given.resize(number + 1);
  }
  if (given[number]) return AtLine(kProgramTextDuplicateAtLine, lineNumber);
  given[number] = true;
  // A lone "~" stands for an empty text, since an empty TEXT is a failure.
  texts[number] = text == kEmptyTextMark ? std::string() : std::string(text);
  return 0;
}

std::int32_t ParseProgramTexts(std::string_view content, std::vector<std::string>& texts) {
  std::vector<bool> given;
  std::int32_t count = 0;
  std::int32_t lineNumber = 0;
  while (!content.empty()) {
    const std::size_t end = content.find('\n');
    std::string_view line = content.substr(0, end);
    content = end == std::string_view::npos ? std::string_view() : content.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // Blank and comment lines are counted too, so a failure code names the line as it stands in
    // the file.
    ++lineNumber;
    if (IsBlankOrComment(line)) continue;
    if (const std::int32_t failure = TakeLine(line, lineNumber, texts, given)) return failure;
    ++count;
  }
  // A file of only blank or comment lines returns 0, kProgramTextNothingRead.
  return count;
}

}  // namespace

std::int32_t LoadProgramTextFile(const std::string& fullPath) {
  // Cleared before reading, so every failure path leaves no texts.
  programTexts.clear();
  try {
    std::string content;
    if (const Status read = ReadWholeFile(fullPath, content); !read.Ok()) {
      switch (read.Code()) {
        case kFileCannotOpen: return kProgramTextCannotOpen;
        case kFileTooLarge: return kProgramTextTooMuch;
        default: return kProgramTextReadError;
      }
    }
    if (content.empty()) return kProgramTextEmptyFile;
    std::vector<std::string> texts;
    const std::int32_t result = ParseProgramTexts(content, texts);
    if (result >= 1) programTexts = std::move(texts);
    return result;
  } catch (const std::bad_alloc&) {
    return kProgramTextOutOfMemory;
  }
}

std::string ProgramTextLoadMessage(std::int32_t code, std::string_view fullPath) {
  switch (code) {
    case kProgramTextNothingRead: return "No program text was read.";
    case kProgramTextCannotOpen:
      return "Cannot open file containing program text.\r\n" + std::string(fullPath);
    case kProgramTextTooMuch: return "Too much program text.";
    case kProgramTextEmptyFile: return "File is empty.";
    case kProgramTextReadError: return "Error reading file.";
    case kProgramTextOutOfMemory: return "General memory allocation error.";
  }
  if (code < kProgramTextDuplicateAtLine) {
    return "Duplicate in program text at line" + Str(kProgramTextDuplicateAtLine - code) + ".";
  }
  if (code < kProgramTextTooLongAtLine) {
    return "String too long at line" + Str(kProgramTextTooLongAtLine - code) + ".";
  }
  if (code < kProgramTextMissingAtLine) {
    return "Missing string at line" + Str(kProgramTextMissingAtLine - code) + ".";
  }
  // A code without words of its own (a line that is no text) says nothing of the file it is
  // about, so the file is named.
  return "Error " + Str(code) + "\r\n" + std::string(fullPath);
}

std::string GetProgramText(std::int32_t number) {
  // Negative numbers and numbers past the last one given return "", as gaps do.
  if (number < 0 || static_cast<std::size_t>(number) >= programTexts.size()) return {};
  return programTexts[number];
}

}  // namespace tovl
