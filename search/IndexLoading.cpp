#include "search/IndexLoading.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <new>
#include <optional>
#include <span>
#include <vector>

#include "common/Compressor.h"
#include "common/DiskProc.h"
#include "common/FileProc.h"
#include "common/Folder.h"
#include "common/Formatting.h"
#include "common/NumberFormat.h"
#include "common/Ordinal.h"
#include "common/Prefault.h"
#include "common/StagedFile.h"
#include "common/StrProc.h"
#include "index/DataFile.h"
#include "index/SearchFile.h"
#include "index/WordExtractor.h"

namespace tovl {

namespace {

// Opens the data file beside the index and holds it when it belongs to the index: it has the
// size of the index's matrix, the trailer of the index's expanded length and, when `timeNeeded`,
// the index file's time. An empty one, left by a build that never ended, is deleted.
bool HoldCurrentDataFile(LoadedIndex& index, std::int64_t copyLength, bool timeNeeded) {
  InputFile& data = index.dataFileHeld;
  if (!data.Open(index.dataFile).Ok()) return false;
  const struct stat& status = data.Status();
  if (status.st_size == 0) {
    data.Close();
    DeleteFile(index.dataFile);
    return false;
  }
  const std::uintmax_t expected =
      std::uintmax_t(index.numFilesInIndex) * std::uintmax_t(index.numWords) + 4;
  const std::optional<std::int32_t> trailer = ReadTrailer(data);
  const bool current = std::uintmax_t(status.st_size) == expected && trailer &&
                       *trailer == copyLength &&
                       (!timeNeeded || SameTime(status.st_mtim, index.indexFileLoaded.modified));
  if (!current) data.Close();
  return current;
}

// Whether a data file can be made beside the index. In a folder the person may only read, such
// as an index copied onto a read-only share without its files' times, the data file there is
// taken on its size and trailer alone: nothing can have placed another index's data file there
// since, and without it the index could not be searched at all.
bool DataFileCanBeMade(const std::string& dataFile) {
  return ::access(FolderOf(dataFile).c_str(), W_OK) == 0;
}

// Whether the file system has room for `needed` bytes; true when the question cannot be
// answered.
bool HasRoomForDataFile(const std::string& dataFile, std::int64_t needed) {
  double freeBytes = 0;
  double totalBytes = 0;
  if (!GetFreeDiskSpace(FolderOf(dataFile), freeBytes, totalBytes).Ok()) return true;
  return freeBytes >= static_cast<double>(needed);
}

// Writes the data file into its work file in large blocks.
class DataFileWriter {
 public:
  explicit DataFileWriter(StagedFile& file) : file_(file) { buffer_.reserve(kBlock); }
  void Append(const char* data, std::size_t size) {
    buffer_.insert(buffer_.end(), data, data + size);
    if (buffer_.size() >= kBlock) Flush();
  }
  void Flush() {
    if (!buffer_.empty() && !file_.Write(buffer_.data(), buffer_.size()).Ok()) {
      throw IndexReadError(std::strerror(errno));
    }
    buffer_.clear();
  }

 private:
  static constexpr std::size_t kBlock = 4 << 20;

  StagedFile& file_;
  std::vector<char> buffer_;
};

// Gives the complete work file of the data file the index file's time, holds it open for the
// search, and puts it in the place of whatever data file is there.
Status PlaceDataFile(StagedFile& staged, LoadedIndex& index) {
  const Status given = GiveIndexFileTime(staged.WorkPath(), index.indexFileLoaded.modified);
  if (!given.Ok()) return given;
  if (const Status opened = index.dataFileHeld.Open(staged.WorkPath()); !opened.Ok()) {
    return opened;
  }
  // The earlier data file goes before the new one takes its name, as the index run does it: a
  // file renamed over another is written out to the disk at once.
  DeleteFile(index.dataFile);
  if (!staged.Rename(index.dataFile).Ok()) return Status::FromErrorNumber(errno);
  return {};
}

// Whether a path of the file list names something outside the top folder: an index run writes
// only paths below it, so such a path comes from a damaged or hand-made index.
bool LeadsOutOfTopFolder(std::string_view path) {
  if (path.starts_with('/')) return true;
  for (std::size_t start = 0; start <= path.size();) {
    const std::size_t end = std::min(path.find('/', start), path.size());
    if (path.substr(start, end - start) == "..") return true;
    start = end + 1;
  }
  return false;
}

// The longest an index can be whose text up to its occurrence rows is rowsStart bytes long: a
// row is quoted and ends in CR LF, and gives each file at most "255,".
std::uint64_t LongestIndex(std::size_t rowsStart, const LoadedIndex& index) {
  constexpr std::uint64_t kMostPerFile = 4, kAroundRow = 4, kLineEnd = 2;
  const auto files = static_cast<std::uint64_t>(std::max<std::int16_t>(index.numFilesInIndex, 0));
  const auto words = static_cast<std::uint64_t>(std::max(index.numWords, 0));
  return rowsStart + kLineEnd + words * (kMostPerFile * files + kAroundRow);
}

// An index whose text breaks the format past what a reader's own messages say (a text longer
// than its rows can be, a row short of its files) is damaged, as one whose frame is.
Status DamagedIndexFile() {
  return Status(kCorruptedFile,
                "Error when reading the index file: " + std::to_string(kCorruptedFile));
}

// What a reader throws at such damage.
struct DamagedIndexFileError {};

// Runs a reader: ok, or the description of the error that stopped it.
template <typename Reader>
Status ErrorOf(const Reader& reader) {
  try {
    reader();
    return {};
  } catch (const DamagedIndexFileError&) {
    return DamagedIndexFile();
  } catch (const IndexReadError& error) {
    return Status::Failure(error.what());
  } catch (const std::bad_alloc&) {
    return Status::Failure("Out of memory");
  }
}

// A reader's failure, its text after a note of what was being read.
Status While(std::string_view doing, const Status& failure) {
  return Status(failure.Code(), std::string(doing) + failure.Text());
}

// Fills a row from its occurrence record: values and runs of zeros, "-3,255,0,17". The record
// covers every file of the row; one that stops short would leave the end of the row before it.
void FillRow(std::string_view record, std::vector<char>& row) {
  std::size_t k = 0;
  for (;;) {
    const LeadingNumber number = ReadLeadingNumber(record);
    if (number.value > 32767 || number.value < -32768) throw IndexReadError(kOverflow);
    if (number.value < 0) {
      const auto m = static_cast<std::size_t>(-number.value);
      if (k + m > row.size()) throw IndexReadError(kSubscriptOutOfRange);
      std::memset(row.data() + k, 0, m);
      k += m;
    } else {
      if (number.value > 255) throw IndexReadError(kOverflow);
      if (k >= row.size()) throw IndexReadError(kSubscriptOutOfRange);
      row[k++] = static_cast<char>(number.value);
    }
    const std::size_t comma = record.find(',', number.length);
    if (comma == std::string_view::npos) break;
    record.remove_prefix(comma + 1);
  }
  if (k < row.size()) throw DamagedIndexFileError();
}

// An index not yet loaded, with the names of the index file and the files beside it.
LoadedIndex NamedAfter(const std::string& indexFile) {
  LoadedIndex index;
  index.indexFile = indexFile;
  index.dataFile = DataFilePath(indexFile);
  index.searchFile = SearchFilePath(indexFile);
  return index;
}

// Takes the file list, the title and the lexicon from the search file, when it is one of the
// index file opened and is whole, and holds the data file when it is current: the index file
// is then not expanded at all.
bool LoadFromSearchFile(const InputFile& indexFile, LoadedIndex& index,
                        IndexLoadProgress& progress) {
  const std::optional<IndexFileStamp> stamp = StampOf(indexFile);
  MappedSearchFile search;
  if (!stamp || !search.Open(index.searchFile, *stamp)) return false;
  const std::span<const SearchFileWord> lexicon = search.Lexicon();
  if (search.NumFiles() > std::uint32_t(LoadedIndex::kMaxNumFiles) ||
      !DataFileFits(std::int64_t(lexicon.size()), search.NumFiles())) {
    return false;
  }
  index.indexFileLoaded = FileIdentity::Of(indexFile.Status());
  index.fileList.assign(1, std::string());
  for (std::uint32_t k = 1; k <= search.NumFiles(); ++k) {
    if (LeadsOutOfTopFolder(search.File(k))) return false;
    index.fileList.emplace_back(search.File(k));
  }
  index.numFilesInIndex = static_cast<std::int16_t>(search.NumFiles());
  index.title = search.Title();
  index.lexiconWords.reserve(search.Words().size());
  index.lexicon.reserve(lexicon.size() + 1);
  Prefault(index.lexiconWords.data(), index.lexiconWords.capacity());
  Prefault(index.lexicon.data(), index.lexicon.capacity() * sizeof(LoadedLexiconEntry));
  index.lexiconWords = search.Words();
  index.lexicon.assign(1, LoadedLexiconEntry());
  index.lexicon.insert(index.lexicon.end(), lexicon.begin(), lexicon.end());
  index.numWords = static_cast<std::int32_t>(lexicon.size());
  const auto textLength = static_cast<std::int64_t>(search.TextLength());
  if (!HoldCurrentDataFile(index, textLength, DataFileCanBeMade(index.dataFile))) return false;
  progress.TitleRead(index.title);
  return true;
}

// Makes the search file of an index loaded from its index file. Where it cannot be made, as in
// a folder the person may only read, the next load expands the index file as this one did.
void MakeSearchFile(const InputFile& indexFile, std::int64_t textLength, const LoadedIndex& index) {
  const std::optional<IndexFileStamp> stamp = StampOf(indexFile);
  StagedFile staged;
  if (!stamp || !staged.CreateBeside(index.searchFile).Ok()) return;
  const SearchFileContents contents{*stamp,
                                    static_cast<std::uint64_t>(textLength),
                                    std::span(index.fileList).subspan(1),
                                    index.title,
                                    index.lexiconWords,
                                    std::span(index.lexicon).subspan(1)};
  if (WriteSearchFile(staged, contents).Ok()) (void)staged.Rename(index.searchFile);
}

}  // namespace

Status ExpandIndexFile(const CompressorSession& compressor, const InputFile& indexFile, bool whole,
                       ExpandedIndex& copy, std::uint64_t mostLength) {
  static constexpr std::string_view kEndOfLexicon = "\"End of lexicon\"";
  copy = ExpandedIndex{};
  if (whole) {
    Status expanded = compressor.ExpandFileToText(indexFile, copy.whole, mostLength);
    copy.text = copy.whole;
    copy.length = static_cast<std::int64_t>(copy.whole.size());
    return expanded;
  }
  std::size_t searched = 0;
  Status expanded = compressor.ExpandFileHead(
      indexFile,
      [&](std::string_view head) {
        const std::size_t from = searched - std::min(searched, kEndOfLexicon.size());
        searched = head.size();
        return ::memmem(head.data() + from, head.size() - from, kEndOfLexicon.data(),
                        kEndOfLexicon.size()) != nullptr;
      },
      copy.head, mostLength);
  copy.text = copy.head.Text();
  copy.length = copy.head.length;
  return expanded;
}

Status ReadIndexFile(const InputFile& indexFile, ExpandedIndex& copy, LoadedIndex& index,
                     IndexLoadProgress& progress) {
  index.indexFileLoaded = FileIdentity::Of(indexFile.Status());
  IndexFields fields(copy.text);
  if (Status read = ReadFileList(fields, index); !read.Ok()) {
    return While("Error when reading file list: ", read);
  }
  if (Status read = ReadLexicon(fields, index, progress); !read.Ok()) {
    return While("Error when reading lexicon: ", read);
  }
  const std::int64_t copyLength = copy.length;
  if (HoldCurrentDataFile(index, copyLength, DataFileCanBeMade(index.dataFile))) return {};
  if (!DataFileFits(index.numWords, index.numFilesInIndex)) {
    return Status::Failure(kOverflow + std::string(kCrLf) + std::string(kTooManyWordsLine));
  }
  const std::int64_t needed = std::int64_t(index.numFilesInIndex) * index.numWords + 4;
  if (!HasRoomForDataFile(index.dataFile, needed)) {
    return Status(kNoRoomForDataFile, "Not enough disk space to create the data file.");
  }
  if (!copy.Complete()) {
    const std::size_t rowsStart = fields.Position();
    // What follows the lexicon is one row per word, of one value or run of zeros per file: a
    // file that claims more is damaged, and is refused before any of it is expanded.
    const std::uint64_t longest = LongestIndex(rowsStart, index);
    if (static_cast<std::uint64_t>(copy.length) > longest) return DamagedIndexFile();
    const Status expanded = [&] {
      const CompressorSession compressor;
      return compressor.Ready() ? ExpandIndexFile(compressor, indexFile, true, copy, longest)
                                : Status(kCompressorOutOfMemory, "");
    }();
    if (!expanded.Ok()) {
      return Status::Failure("Error when reading the index file: " +
                             std::to_string(expanded.Code()));
    }
    fields = IndexFields(copy.text, rowsStart);
  }
  if (Status created = CreateDataFile(fields, index, copyLength, progress); !created.Ok()) {
    return created.Code() == kCorruptedFile ? created
                                            : While("Error when creating data file: ", created);
  }
  return {};
}

IndexLoadOutcome LoadIndexFile(const std::string& indexFile, LoadedIndex& index,
                               IndexLoadProgress& progress) {
  // The load reads the index file it opens here, whatever takes its name meanwhile.
  InputFile opened;
  Status expanded = OpenCompressedFile(indexFile, opened);
  if (expanded.Ok()) {
    LoadedIndex mapped = NamedAfter(indexFile);
    if (LoadFromSearchFile(opened, mapped, progress)) {
      index = std::move(mapped);
      return {};
    }
  }
  ExpandedIndex copy;
  {
    const CompressorSession compressor;
    if (!compressor.Ready()) return {IndexLoadFailure::kNoCompressor, {}};
    if (expanded.Ok()) expanded = ExpandIndexFile(compressor, opened, false, copy);
  }
  if (!expanded.Ok()) return {IndexLoadFailure::kNotExpanded, expanded};
  LoadedIndex named = NamedAfter(indexFile);
  index.indexFile = std::move(named.indexFile);
  index.dataFile = std::move(named.dataFile);
  index.searchFile = std::move(named.searchFile);
  Status read = ReadIndexFile(opened, copy, index, progress);
  if (!read.Ok()) return {IndexLoadFailure::kNotRead, std::move(read)};
  MakeSearchFile(opened, copy.length, index);
  return {};
}

Status ReadFileList(IndexFields& fields, LoadedIndex& index) {
  return ErrorOf([&] {
    index.fileList.assign(1, std::string());
    index.numFilesInIndex = 0;
    while (!fields.AtEnd()) {
      const std::string_view field = fields.ReadText();
      if (field == "End of file list") break;
      if (index.fileList.size() > std::size_t(LoadedIndex::kMaxNumFiles))
        throw IndexReadError(kOverflow);
      std::string path(field);
      if (LeadsOutOfTopFolder(path)) {
        throw IndexReadError("The file list holds a path that leads out of the top folder: " +
                             path);
      }
      index.fileList.push_back(std::move(path));
    }
    index.numFilesInIndex = static_cast<std::int16_t>(index.fileList.size() - 1);
  });
}

Status ReadLexicon(IndexFields& fields, LoadedIndex& index, IndexLoadProgress& progress) {
  return ErrorOf([&] {
    index.lexicon.assign(1, LoadedLexiconEntry());
    index.lexiconWords.clear();
    index.numWords = fields.ReadLong();
    index.title = fields.ReadText();
    progress.TitleRead(index.title);
    if (index.numWords < 0) throw IndexReadError(kSubscriptOutOfRange);
    // Each record takes at least six characters; a damaged count must not reserve more.
    index.lexicon.reserve(
        std::min<std::size_t>(std::size_t(index.numWords), fields.Remaining() / 6) + 1);
    index.lexiconWords.reserve(std::min<std::size_t>(
        std::size_t(index.numWords) * WordExtractor::intMaxWordLength, fields.Remaining()));
    Prefault(index.lexicon.data(), index.lexicon.capacity() * sizeof(LoadedLexiconEntry));
    Prefault(index.lexiconWords.data(), index.lexiconWords.capacity());
    // A damaged lexicon must not send the search to rows the data file lacks, nor break the
    // order its look-up relies on: the first such word is told once the count is known good.
    std::int32_t firstBadRow = 0;
    std::int32_t firstOutOfOrder = 0;
    std::string_view previous;
    for (std::int32_t i = 1;; ++i) {
      std::int32_t row = 0;
      std::string_view word;
      if (!fields.ReadNumberAndQuoted(row, word)) {
        row = fields.ReadLong();
        word = fields.ReadText();
      }
      if (word == "End of lexicon") break;
      if (i > index.numWords) throw IndexReadError(kSubscriptOutOfRange);
      if (firstBadRow == 0 && (row < 1 || row > index.numWords)) firstBadRow = i;
      if (firstOutOfOrder == 0 && i > 1 && CompareOrdinal(previous, word) >= 0) firstOutOfOrder = i;
      previous = word;
      index.AddWord(word, row);
    }
    const auto entries = static_cast<std::int32_t>(index.lexicon.size() - 1);
    if (entries != index.numWords) {
      throw IndexReadError("The lexicon holds " + std::to_string(entries) + " words instead of " +
                           std::to_string(index.numWords) + ".");
    }
    if (firstBadRow != 0 && (firstOutOfOrder == 0 || firstBadRow <= firstOutOfOrder)) {
      const std::string_view word = index.WordOf(index.lexicon[std::size_t(firstBadRow)]);
      throw IndexReadError("The word \"" + std::string(word) + "\" has no row in the data file.");
    }
    if (firstOutOfOrder != 0) throw IndexReadError("The lexicon is not in alphabetical order.");
  });
}

Status CreateDataFile(IndexFields& fields, LoadedIndex& index, std::int64_t copyLength,
                      IndexLoadProgress& progress) {
  progress.CreatingDataFile();
  // Under a work name of its own: another search may be making the same data file at once.
  StagedFile staged;
  Status created = ErrorOf([&] {
    if (!staged.CreateBeside(index.dataFile).Ok()) throw IndexReadError(std::strerror(errno));
    std::vector<char> row(std::size_t(index.numFilesInIndex));
    DataFileWriter writer(staged);
    for (std::int32_t r = 1; r <= index.numWords; ++r) {
      FillRow(fields.ReadText(), row);
      writer.Append(row.data(), row.size());
    }
    const std::array<char, 4> trailer = Trailer(static_cast<std::int32_t>(copyLength));
    writer.Append(trailer.data(), trailer.size());
    writer.Flush();
  });
  if (created.Ok()) created = PlaceDataFile(staged, index);
  progress.DataFileCreated(created);
  return created;
}

}  // namespace tovl
