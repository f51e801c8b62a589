/*
 * Turns the search window's settings into the sixteen-line file and back. Writing first asks
 * Refusal whether every text would read back unchanged, then builds the lines in SettingsLine
 * order and writes them whole. Reading splits the file into lines and hands each one, by its
 * position, to ReadLine. It stops at the first line that is missing or holds a value the window
 * cannot take, so linesRead counts the good lines from the top. The remaining functions check a
 * loaded file's index file and top folder before the window uses them, and propose a file name
 * from the index file.
 */
#include "modules/SearchSettings.h"

#include <utility>
#include <vector>

#include "common/CharClasses.h"
#include "common/Cp1252.h"
#include "common/FileProc.h"
#include "common/Folder.h"
#include "common/Language.h"
#include "common/ProgramTextNumbers.h"
#include "common/ReadWholeFile.h"
#include "common/StrProc.h"
#include "common/WriteWholeFile.h"
#include "index/ProjectFiles.h"
#include "search/IndexFields.h"

namespace tovl {
namespace {

// These are the counts of values accepted on the search type and extract size lines; a value read
// must lie between 0 and the count minus one.
constexpr std::int16_t kSearchTypes = 3;
constexpr std::int16_t kExtractSizes = 9;

std::string Quoted(std::string_view text) {
  std::string quoted(1, '"');
  quoted += text;
  quoted += '"';
  return quoted;
}
// Check boxes and option pairs are kept as 1 or 0.
std::string Number(bool value) { return value ? "1" : "0"; }

// Splits at LF and drops one CR before it, so both CR LF and bare LF files read. An empty line
// inside the text still counts, which keeps later lines at their positions. A final line break
// adds no line: "a\r\nb\r\n" gives "a" and "b".
std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.push_back(line);
    // With no LF left, the rest of the text is the last line and the loop ends.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
  return lines;
}

// A line read as one field: a quoted text up to its closing quote, otherwise up to the first
// comma, without the blanks around it.
std::string_view Field(std::string_view line) {
  // A blank line gives an empty field. A quote with no closing quote takes the rest of the line.
  const std::size_t start = line.find_first_not_of(" \t");
  if (start == std::string_view::npos) return {};
  line.remove_prefix(start);
  if (line.front() == '"') {
    line.remove_prefix(1);
    return line.substr(0, line.find('"'));
  }
  line = line.substr(0, line.find(','));
  // For an empty field find_last_not_of gives npos, and npos + 1 wraps to 0, so the result stays
  // empty.
  return line.substr(0, line.find_last_not_of(" \t") + 1);
}

// A number line; nothing when it holds anything but a whole number in [low, high].
std::optional<std::int64_t> NumberIn(std::string_view line, std::int64_t low, std::int64_t high) {
  const std::string_view field = Field(line);
  const LeadingNumber number = ReadLeadingNumber(field);
  // The number must fill the whole trimmed field. "12" is read, while "12a" and an empty field are
  // refused, as is any value outside [low, high].
  if (number.length == 0 || number.length != field.size()) return std::nullopt;
  if (number.value < low || number.value > high) return std::nullopt;
  return number.value;
}

// Check box lines accept only 0 or 1.
std::optional<bool> CheckValue(std::string_view line) {
  const auto value = NumberIn(line, 0, 1);
  if (!value) return std::nullopt;
  return *value == 1;
}

// Puts one line's value into the settings; false for a value the window cannot take.
bool ReadLine(SettingsLine line, std::string_view text, SearchSettings& settings) {
  SearchForm& form = settings.form;
  // check reads a 0 or 1 line into the given field and leaves the field at its default when the
  // line is refused.
  const auto check = [&](bool& value) {
    const auto read = CheckValue(text);
    if (read) value = *read;
    return read.has_value();
  };
  // Text lines are taken as they stand and never refuse, so only number lines can stop the
  // reading.
  switch (line) {
    case SettingsLine::Header: return true;
    case SettingsLine::SearchType: {
      const auto type = NumberIn(text, 0, kSearchTypes - 1);
      if (type) form.cboSearchType = static_cast<std::int16_t>(*type);
      return type.has_value();
    }
    // The maximum number of extracts is kept as text and is not checked here.
    case SettingsLine::MaxNumExtracts: form.txbMaxNumExtracts = Field(text); return true;
    case SettingsLine::SizeOfExtract: {
      const auto size = NumberIn(text, 0, kExtractSizes - 1);
      if (size) form.cboSizeOfExtract = static_cast<std::int16_t>(*size);
      return size.has_value();
    }
    case SettingsLine::SortMatches: return check(form.chkSortMatches);
    case SettingsLine::GenerateHTML: return check(form.chkGenerateHTML);
    case SettingsLine::DisplayDescriptions: return check(form.chkDisplayDescriptions);
    case SettingsLine::DisplayFilepaths: return check(form.chkDisplayFilepaths);
    case SettingsLine::OnQuitDeleteDataFile: return check(form.chkOnQuitDeleteDataFile);
    case SettingsLine::IndexFile: form.txbIndexFile = Field(text); return true;
    case SettingsLine::TopFolder: form.txbTopFolder = Field(text); return true;
    case SettingsLine::Title: settings.title = Field(text); return true;
    // 1 selects the first option of each pair, any other number the second.
    case SettingsLine::HTMLReport: {
      // Any number in the 32-bit range is accepted, so 2 and -5 both give the second option; only
      // a line that is not a number stops the reading.
      const auto value = NumberIn(text, INT32_MIN, INT32_MAX);
      if (value) form.optHTMLReport = *value == 1;
      return value.has_value();
    }
    case SettingsLine::SearchAllFiles: {
      const auto value = NumberIn(text, INT32_MIN, INT32_MAX);
      // The line says whether all files are searched, so the stored flag is its opposite: 1 clears
      // optSearchSingleFile.
      if (value) form.optSearchSingleFile = *value != 1;
      return value.has_value();
    }
    case SettingsLine::SingleFile: form.txbSingleFile = Field(text); return true;
    case SettingsLine::SearchWords: form.txbSearchWords = Field(text); return true;
  }
  // Reached only for a number outside the enum, which ReadSettingsFile never passes.
  return false;
}

bool HasLineBreak(std::string_view text) {
  return text.find_first_of("\r\n") != std::string_view::npos;
}

Status CannotKeep(const std::string& what) {
  return Status::Failure(what + ", which a settings file cannot keep.");
}

// A failure for the first text of the settings that the file could not give back as it is: a
// line ends at a line break, a quoted line at its second quote, and the search words, which are
// not quoted, are read as a quoted text when they begin with a quote.
Status Refusal(const SearchSettings& settings) {
  const SearchForm& form = settings.form;
  // A quoted line reads back only up to its next quote, so a quote inside it would cut it short. A
  // line break would split it in two and shift every later line.
  const std::pair<std::string, const std::string*> quotedTexts[] = {
      {"The maximum number of extracts", &form.txbMaxNumExtracts},
      {"The index file", &form.txbIndexFile},
      {"The top folder", &form.txbTopFolder},
      {"The title", &settings.title},
      {"The single file", &form.txbSingleFile},
  };
  for (const auto& [name, text] : quotedTexts) {
    if (HasLineBreak(*text)) return CannotKeep(name + " holds a line break");
    if (text->find('"') != std::string::npos) {
      return CannotKeep(name + " holds a double quote (\")");
    }
  }
  // A quote inside the unquoted search words reads back as it stands. A leading one, after any
  // blanks, would make Field read them as quoted text: '"a" b' would come back as 'a'.
  const std::string& words = form.txbSearchWords;
  if (HasLineBreak(words)) return CannotKeep("The search words hold a line break");
  const std::size_t start = words.find_first_not_of(" \t");
  if (start != std::string::npos && words[start] == '"') {
    return CannotKeep("The search words begin with a double quote (\")");
  }
  return {};
}

}  // namespace

std::string DefaultSearchSettingsFile() {
  return GetAppDataFilePath(kSearchSettingsForNextRun, GetProgramText(text::kDataFolder));
}

std::string SettingsFileText(const SearchSettings& settings) {
  const SearchForm& form = settings.form;
  // The array follows SettingsLine order, so each index plus one is the line number
  // ReadSettingsFile reads it from. Adding or moving a line means changing the enum,
  // kSettingsLines and ReadLine together.
  const std::string lines[kSettingsLines] = {
      Quoted(kSettingsFileHeader),
      std::to_string(form.cboSearchType),
      Quoted(form.txbMaxNumExtracts),
      std::to_string(form.cboSizeOfExtract),
      Number(form.chkSortMatches),
      Number(form.chkGenerateHTML),
      Number(form.chkDisplayDescriptions),
      Number(form.chkDisplayFilepaths),
      Number(form.chkOnQuitDeleteDataFile),
      Quoted(form.txbIndexFile),
      Quoted(form.txbTopFolder),
      Quoted(settings.title),
      Number(form.optHTMLReport),
      Number(!form.optSearchSingleFile),
      Quoted(form.txbSingleFile),
      form.txbSearchWords,
  };
  std::string text;
  // Every line ends with CR LF, the last one too; Lines drops that final break on reading.
  for (const std::string& line : lines) text += line + kCrLf;
  return text;
}

Status WriteSettingsFile(const std::string& path, const SearchSettings& settings) {
  // Nothing is written when Refusal finds a text that would not read back as it is.
  if (Status refused = Refusal(settings); !refused.Ok()) return refused;
  return WriteWholeFile(path, SettingsFileText(settings));
}

SettingsFile ReadSettingsFile(const std::string& path) {
  SettingsFile file;
  std::string text;
  // An unreadable file gives linesRead 0 and the default settings.
  if (!ReadWholeFile(path, text).Ok()) return file;
  const std::vector<std::string_view> lines = Lines(text);
  // Reading stops at the first missing or refused line. For example, a file whose fourth line is
  // "x" reads three lines, and every later line keeps its default even when it is good.
  for (int line = 1; line <= kSettingsLines; ++line) {
    if (std::size_t(line) > lines.size()) break;
    if (!ReadLine(SettingsLine(line), lines[std::size_t(line - 1)], file.settings)) break;
    file.linesRead = line;
  }
  return file;
}

std::string ProposedSettingsName(std::string_view indexFile) {
  if (indexFile.empty()) return {};
  // Only '/' is taken as a folder separator here.
  const std::size_t slash = indexFile.rfind('/');
  std::string name = LowerCase(indexFile.substr(slash == std::string_view::npos ? 0 : slash + 1));
  // The name's last kIndexFileEnding.size() characters are dropped whatever they are. A name no
  // longer than that leaves only ".usrs".
  name.resize(name.size() > kIndexFileEnding.size() ? name.size() - kIndexFileEnding.size() : 0);
  return name + ".usrs";
}

std::string TopFolderFromSettings(Host& host, std::string_view folder, bool blnStartupCompleted) {
  std::string trimmed = Trim(folder);
  // A blank folder comes back empty without a box. A folder that is missing gives its box only
  // once startup has completed.
  if (trimmed.empty() || FolderExists(trimmed)) return trimmed;
  if (blnStartupCompleted) {
    host.MsgBox("Top folder " + Utf8ToCp1252(trimmed) + kCrLf + "from last run not found.",
                MsgButtons::OK, MsgIcon::Exclamation, "Folder not found");
  }
  return {};
}

std::string IndexFileFromSettings(std::string_view indexFile) {
  const std::string trimmed = Trim(indexFile);
  // Three tests must all hold: the path is absolute (it starts with '/'), it contains the index
  // file ending anywhere, and the file exists. A relative path is dropped even when the file
  // exists.
  const bool accepted = trimmed.starts_with('/') &&
                        trimmed.find(kIndexFileEnding) != std::string::npos && FileExists(trimmed);
  return accepted ? trimmed : std::string();
}

}  // namespace tovl
