/*
 * Saves the index window's settings to a text file and loads them back. The file holds a quoted
 * header, eight quoted texts and three unquoted numbers, one per line: the exclude-top-folder
 * flag, the include-sub-subfolders flag and a constant 0. FieldReader returns the fields in the
 * order they were written, and LoadIndexSettings picks them out by position, so the write order in
 * SaveIndexSettings and the read indices must agree. Loading starts from the current project,
 * checks the output folder after five fields, then reads the rest and clears folders that no
 * longer exist.
 */
#include "modules/IndexSettings.h"

#include <cmath>
#include <optional>
#include <string_view>

#include "common/Folder.h"
#include "common/Language.h"
#include "common/ProgramTextNumbers.h"
#include "common/ReadWholeFile.h"
#include "common/StrProc.h"
#include "common/WriteWholeFile.h"
#include "index/SelectionCheck.h"

namespace tovl {
namespace {

constexpr const char* kHeader = "Quorvex File Search -- Settings for Index Module";

// Reads the fields of a settings file one after another, as they were written: a quoted text up
// to its closing quote, anything else up to the next comma or line end.
class FieldReader {
 public:
  explicit FieldReader(std::string_view text) : text_(text) {}

  // Returns nullopt only when nothing but whitespace is left. A quoted field has no escape, so it
  // ends at the next quote, or at the end of the text if there is none. An unquoted field is
  // trimmed and ends at a comma or a line end.
  std::optional<std::string> Next() {
    while (pos_ < text_.size() && IsSeparator(text_[pos_])) ++pos_;
    if (pos_ >= text_.size()) return std::nullopt;
    std::string field;
    if (text_[pos_] == '"') {
      const std::size_t close = text_.find('"', pos_ + 1);
      const std::size_t end = close == std::string_view::npos ? text_.size() : close;
      field = text_.substr(pos_ + 1, end - pos_ - 1);
      // For an unterminated quote this puts pos_ one past the end, which is why the search below
      // clamps it.
      pos_ = end + 1;
    } else {
      const std::size_t end = std::min(text_.find_first_of(",\r\n", pos_), text_.size());
      field = Trim(text_.substr(pos_, end - pos_));
      pos_ = end;
    }
    // The rest of the field's line up to its delimiter belongs to no field.
    const std::size_t delimiter = text_.find_first_of(",\r\n", std::min(pos_, text_.size()));
    pos_ = delimiter == std::string_view::npos ? text_.size() : delimiter;
    if (pos_ < text_.size() && text_[pos_] == ',') ++pos_;
    return field;
  }

 private:
  static bool IsSeparator(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

  std::string_view text_;
  std::size_t pos_ = 0;
};

std::string Quoted(std::string_view text) {
  std::string field = "\"";
  field.append(text).append("\"").append(kCrLf);
  return field;
}

// Any number that rounds to a nonzero integer counts as checked; "1" is checked and "0" is not.
bool Checked(std::string_view field) { return std::nearbyint(Val(field)) != 0; }

}  // namespace

std::string DefaultIndexSettingsFile() {
  return GetAppDataFilePath(kIndexSettingsForNextRun, GetProgramText(text::kDataFolder));
}

Status SaveIndexSettings(const std::string& file, const IndexProject& project) {
  // This order is the file's field order, fields 1 to 8, and LoadIndexSettings reads them back by
  // those indices. The maximum file size is not saved, so a load keeps the current value.
  const std::pair<const char*, const std::string*> texts[] = {
      {"The project name", &project.txbProjectName},
      {"The title", &project.txbTitle},
      {"The excluded filepaths", &project.txbExcludedFilepaths},
      {"The output folder", &project.txbOutputFolder},
      {"The top folder", &project.txbTopFolder},
      {"The list of excluded files", &project.txbExcludedFiles},
      {"The list of included subfolders", &project.txbIncludedFolders},
      {"The minimum filesize", &project.txbMinimumFilesize},
  };
  // A quote inside a field would end it early, and the file would no longer load.
  for (const auto& [name, text] : texts) {
    if (text->find('"') != std::string::npos) {
      return Status::Failure(std::string(name) +
                             " holds a double quote (\"), which a settings file cannot keep.");
    }
  }
  std::string content = Quoted(kHeader);
  for (const auto& text : texts) content += Quoted(*text.second);
  content += std::string(project.chkExcludeFilesInTopFolder ? "1" : "0") + kCrLf;
  content += std::string(project.chkIncludeSubfoldersOfSubfolders ? "1" : "0") + kCrLf;
  // The twelfth field is always 0; loading reads it but does not use it.
  content += std::string("0") + kCrLf;
  return WriteWholeFile(file, content);
}

LoadedIndexSettings LoadIndexSettings(const std::string& file, const IndexProject& current) {
  LoadedIndexSettings result;
  std::string text;
  if (const Status read = ReadWholeFile(file, text); !read.Ok()) {
    result.status = Status::Failure(read.Text());
    return result;
  }
  // The fields are read in order, as far as the first that cannot serve.
  FieldReader reader(text);
  // Field 0 is the header, which is read but never compared with kHeader.
  std::string fields[12];
  std::size_t fieldsRead = 0;
  // Resumes from fieldsRead, so read(12) after read(5) reads only the seven remaining fields.
  const auto read = [&](std::size_t upTo) {
    for (; fieldsRead < upTo; ++fieldsRead) {
      std::optional<std::string> field = reader.Next();
      if (!field) return false;
      fields[fieldsRead] = std::move(*field);
    }
    return true;
  };
  const auto cutShort = [&] {
    result.status = Status::Failure("Input past end of file");
    return result;
  };
  // A file with fewer than five fields returns a default project, because the current one has not
  // yet been copied in.
  if (!read(5)) return cutShort();
  IndexProject& project = result.project;
  project = current;
  project.txbProjectName = fields[1];
  project.txbTitle = fields[2];
  project.txbExcludedFilepaths = fields[3];
  const std::string& outputFolder = fields[4];
  // A non-empty output folder that does not start with '/' marks the file as not a settings file.
  // The name, title and output folder are cleared, and the rest stays as in the current project.
  // An empty output folder is accepted.
  if (!outputFolder.empty() && outputFolder[0] != '/') {
    project.txbProjectName.clear();
    project.txbTitle.clear();
    project.txbOutputFolder.clear();
    result.status = Status(kNotASettingsFile, "");
    return result;
  }
  if (!read(12)) return cutShort();
  // An empty saved folder keeps the current output folder; a folder that does not exist is then
  // cleared.
  if (!outputFolder.empty()) project.txbOutputFolder = outputFolder;
  if (!FolderExists(project.txbOutputFolder)) project.txbOutputFolder.clear();

  project.txbTopFolder = Trim(fields[5]);
  if (!FolderExists(project.txbTopFolder)) project.txbTopFolder.clear();
  AddTrailingBackslash(project.txbTopFolder);
  bool changed = false;
  // Only the entries that still exist under the top folder are kept. The `changed` flag is filled
  // but not reported.
  project.txbExcludedFiles = project.txbTopFolder.empty() || ParseLines(fields[6]).empty()
                                 ? ""
                                 : KeepExistingFiles(project.txbTopFolder, fields[6], changed);
  project.txbIncludedFolders = project.txbTopFolder.empty() || ParseLines(fields[7]).empty()
                                   ? ""
                                   : KeepExistingFolders(project.txbTopFolder, fields[7], changed);
  // The fields read here are still the raw saved texts; their checking is left to ValidateProject
  // and FileSelection when a run starts.
  project.txbMinimumFilesize = fields[8];
  project.chkExcludeFilesInTopFolder = Checked(fields[9]);
  project.chkIncludeSubfoldersOfSubfolders = Checked(fields[10]);
  return result;
}

}  // namespace tovl
