#pragma once
// The search file "<project>_search.tovl": what a search needs of an index file (its file list,
// its title and its lexicon in ascending order with each word's row), laid out to be mapped and
// read in place instead of expanded and parsed. It is the program's own and never required: it
// names the index file it was made from (IndexFileStamp), and a search made with any other
// index file, or with a damaged search file, expands the index file and makes it again.
#include <sys/stat.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "common/MappedFile.h"
#include "common/StagedFile.h"
#include "common/Status.h"
#include "index/Lexicon.h"

namespace tovl {

// What tells the index file a search file belongs to: the compressed file's length and
// modification time, and the last four bytes of its frame (the checksum of its expanded text,
// which the index run always records).
struct IndexFileStamp {
  std::uint64_t fileLength = 0;
  std::int64_t seconds = 0;
  std::int64_t nanoseconds = 0;
  std::uint32_t textChecksum = 0;

  bool operator==(const IndexFileStamp&) const = default;
};

// The stamp of an open index file; nullopt when its last bytes cannot be read.
std::optional<IndexFileStamp> StampOf(const InputFile& indexFile);

// A word of the lexicon as the search file lays it out: where it stands in the words, and the
// word's row (its number in the index file, 1-based).
struct SearchFileWord {
  std::uint32_t wordStart = 0;
  std::uint32_t wordLength = 0;
  std::int32_t row = 0;
};

struct SearchFileContents {
  IndexFileStamp stamp;
  std::uint64_t textLength = 0;        // the length of the index file's expanded text
  std::span<const std::string> files;  // the file list, without the unused entry 0
  std::string_view title;
  std::string_view words;                   // the lexicon's words one after another...
  std::span<const SearchFileWord> lexicon;  // ...and where each stands, in ascending order
};

// Writes the search file into the work file; a failure is the system's.
Status WriteSearchFile(StagedFile& file, const SearchFileContents& contents);

// Writes the search file of an index run into the work file: the run's file list (entry 0
// unused), title and lexicon, for the compressed index file at indexPath whose text is
// textLength bytes long. A failure is the system's.
Status WriteSearchFileOfRun(StagedFile& file, const std::string& indexPath,
                            std::uint64_t textLength, std::span<const std::string> fileList,
                            std::string_view title, const Lexicon& lexicon);

// A search file mapped in place, once its header has named the index file expected and its
// sections have been found whole and within the file.
class MappedSearchFile {
 public:
  // Once, on a new object: false when there is no such file, or it belongs to another index
  // file, or is damaged; the object is then of no further use.
  bool Open(const std::string& path, const IndexFileStamp& expected);

  std::uint64_t TextLength() const { return textLength_; }
  std::uint32_t NumFiles() const { return numFiles_; }
  // File k of the list, 1 .. NumFiles().
  std::string_view File(std::uint32_t k) const;
  std::string_view Title() const { return title_; }
  std::string_view Words() const { return words_; }
  std::span<const SearchFileWord> Lexicon() const { return lexicon_; }

 private:
  bool FindSections(std::string_view bytes, const IndexFileStamp& expected);

  InputFile file_;
  MappedFile map_;
  std::uint64_t textLength_ = 0;
  std::uint32_t numFiles_ = 0;
  std::string_view fileOffsets_;  // NumFiles() + 1 offsets into paths_, 4 bytes each
  std::string_view paths_;
  std::string_view title_;
  std::string_view words_;
  std::span<const SearchFileWord> lexicon_;
};

}  // namespace tovl
