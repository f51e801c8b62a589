/*
 * Collects the index file's lines in one string buffer and writes it out with fwrite whenever it
 * reaches kFlushSize, and again on Close. The first write or close failure is kept in error_ and
 * returned by Close, so the writing calls report nothing themselves. Open must come first: while
 * no file is open, Flush drops whatever was buffered.
 */
#include "index/IndexFileWriter.h"

#include <cerrno>
#include <cstring>

namespace tovl {
namespace {

constexpr std::size_t kFlushSize = 1 << 20;

// No quote inside text is doubled, so a field holding '"' or a line break would not read back;
// IndexRun refuses such file and folder names.
std::string Quoted(std::string_view text) {
  std::string field;
  field.reserve(text.size() + 2);
  field += '"';
  field += text;
  field += '"';
  return field;
}

}  // namespace

IndexFileWriter::~IndexFileWriter() { (void)Close(); }

Status IndexFileWriter::Open(const std::string& path) {
  (void)Close();
  error_ = 0;
  file_ = std::fopen(path.c_str(), "wb");
  if (file_ == nullptr) return Status::FromErrorNumber(errno);
  // Room for a full buffer plus the line that crosses kFlushSize, so most appends need no
  // reallocation.
  buffer_.reserve(kFlushSize + 4096);
  return {};
}

void IndexFileWriter::Flush() {
  // The buffer is cleared even when the write fails, and only the first error is kept; EIO stands
  // in when fwrite set no errno.
  if (file_ != nullptr && !buffer_.empty() &&
      std::fwrite(buffer_.data(), 1, buffer_.size(), file_) != buffer_.size() && error_ == 0) {
    error_ = errno != 0 ? errno : EIO;
  }
  buffer_.clear();
}

void IndexFileWriter::WriteLine(std::string_view line) {
  buffer_ += line;
  buffer_ += "\r\n";
  if (buffer_.size() >= kFlushSize) Flush();
}

void IndexFileWriter::WriteFileListLine(std::string_view relativePath) {
  WriteLine(Quoted(relativePath));
}

void IndexFileWriter::WriteEndOfFileList() { WriteLine("\"End of file list\""); }

void IndexFileWriter::WriteLexicon(const Lexicon& lexicon, std::string_view title,
                                   int versionTimes100) {
  WriteLine(std::to_string(lexicon.NumWords()) + "," + Quoted(title));
  for (const std::int32_t number : lexicon.WordNumbersInOrder()) {
    WriteLine(std::to_string(number) + "," + Quoted(lexicon.Word(number)));
  }
  WriteLine(std::to_string(versionTimes100) + ",\"End of lexicon\"");
}

void IndexFileWriter::AppendOccurrenceRows(const OccurrenceStore& store, std::int32_t lngNumWords) {
  for (std::int32_t k = 1; k <= lngNumWords; ++k) {
    // Rows go straight into the buffer: the store appends each row's text in place instead of a
    // line being built first.
    buffer_ += '"';
    store.AppendRowText(k, buffer_);
    buffer_ += "\"\r\n";
    if (buffer_.size() >= kFlushSize) Flush();
  }
}

Status IndexFileWriter::Close() {
  if (file_ == nullptr) return {};
  Flush();
  if (std::fclose(file_) != 0 && error_ == 0) error_ = errno != 0 ? errno : EIO;
  file_ = nullptr;
  return error_ == 0 ? Status() : Status::FromErrorNumber(error_);
}

}  // namespace tovl
