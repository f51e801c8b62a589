/*
 * Writes and checks a search file built to be mapped: a 76-byte header, then NumFiles + 1
 * cumulative path offsets, the paths, the title, zero padding to a multiple of four, the 12-byte
 * lexicon entries and the words. WriteSearchFile assembles the body behind a zeroed header, then
 * fills in the header and hashes the body. MappedSearchFile::Open maps the file, and FindSections
 * keeps views into it only when every check holds.
 */
#include "index/SearchFile.h"

#include <bit>
#include <cerrno>
#include <cstring>
#include <vector>

#include "common/DamageHash.h"

namespace tovl {
namespace {

// Integers are copied in native byte order, which must be the file's little-endian order.
static_assert(std::endian::native == std::endian::little,
              "the search file's integers are read in place, little-endian");
// Lexicon entries are viewed in place, so each must be exactly the 12 bytes FindSections counts
// per word and must need only 4-byte alignment.
static_assert(sizeof(SearchFileWord) == 12 && alignof(SearchFileWord) == 4);

constexpr std::string_view kMagic = "TOVLSRCH";
constexpr std::uint32_t kVersion = 1;

// The header's fields, at their offsets.
enum HeaderField : std::size_t {
  kMagicAt = 0,
  kVersionAt = 8,
  kTextChecksumAt = 12,
  kFileLengthAt = 16,
  kSecondsAt = 24,
  kNanosecondsAt = 32,
  kTextLengthAt = 40,
  kBodyHashAt = 48,
  kNumFilesAt = 56,
  kNumWordsAt = 60,
  kTitleLengthAt = 64,
  kPathsLengthAt = 68,
  kWordsLengthAt = 72,
  kHeaderLength = 76,
};

template <typename Number>
void Put(std::string& bytes, std::size_t at, Number value) {
  std::memcpy(bytes.data() + at, &value, sizeof value);
}

template <typename Number>
Number Get(std::string_view bytes, std::size_t at) {
  Number value{};
  std::memcpy(&value, bytes.data() + at, sizeof value);
  return value;
}

template <typename Number>
void Append(std::string& bytes, Number value) {
  bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// Rounds up to a multiple of four: 93 gives 96, and 96 stays 96.
std::size_t PaddedTo4(std::size_t length) { return (length + 3) & ~std::size_t(3); }

}  // namespace

std::optional<IndexFileStamp> StampOf(const InputFile& indexFile) {
  const struct stat& status = indexFile.Status();
  std::uint32_t tail = 0;
  // A file under four bytes long, or a short read of its last four bytes, gives no stamp.
  if (status.st_size < 4 ||
      indexFile.ReadAt(std::uint64_t(status.st_size) - 4, reinterpret_cast<char*>(&tail), 4) != 4) {
    return std::nullopt;
  }
  return IndexFileStamp{std::uint64_t(status.st_size), status.st_mtim.tv_sec,
                        status.st_mtim.tv_nsec, tail};
}

Status WriteSearchFile(StagedFile& file, const SearchFileContents& contents) {
  std::string bytes(kHeaderLength, '\0');
  std::uint32_t pathsLength = 0;
  // Cumulative end offsets starting at 0: paths "a.txt" and "b" give 0, 5, 6, so path k lies
  // between offsets k - 1 and k.
  Append(bytes, pathsLength);
  for (const std::string& path : contents.files) {
    pathsLength += static_cast<std::uint32_t>(path.size());
    Append(bytes, pathsLength);
  }
  for (const std::string& path : contents.files) bytes += path;
  bytes += contents.title;
  // Padding is counted from the file's start. With those three offsets, 6 path bytes and a
  // one-byte title, the text ends at 95 and the lexicon starts at 96.
  bytes.resize(PaddedTo4(bytes.size()), '\0');
  bytes.append(reinterpret_cast<const char*>(contents.lexicon.data()),
               contents.lexicon.size_bytes());
  bytes += contents.words;

  bytes.replace(kMagicAt, kMagic.size(), kMagic);
  Put(bytes, kVersionAt, kVersion);
  Put(bytes, kTextChecksumAt, contents.stamp.textChecksum);
  Put(bytes, kFileLengthAt, contents.stamp.fileLength);
  Put(bytes, kSecondsAt, contents.stamp.seconds);
  Put(bytes, kNanosecondsAt, contents.stamp.nanoseconds);
  Put(bytes, kTextLengthAt, contents.textLength);
  Put(bytes, kNumFilesAt, static_cast<std::uint32_t>(contents.files.size()));
  Put(bytes, kNumWordsAt, static_cast<std::uint32_t>(contents.lexicon.size()));
  Put(bytes, kTitleLengthAt, static_cast<std::uint32_t>(contents.title.size()));
  Put(bytes, kPathsLengthAt, pathsLength);
  Put(bytes, kWordsLengthAt, static_cast<std::uint32_t>(contents.words.size()));
  // Hashed last and over the body alone, so storing the hash in the header leaves what it covers
  // unchanged.
  Put(bytes, kBodyHashAt, DamageHash(std::string_view(bytes).substr(kHeaderLength)));
  return file.Write(bytes.data(), bytes.size());
}

Status WriteSearchFileOfRun(StagedFile& file, const std::string& indexPath,
                            std::uint64_t textLength, std::span<const std::string> fileList,
                            std::string_view title, const Lexicon& lexicon) {
  InputFile index;
  if (Status opened = index.Open(indexPath); !opened.Ok()) return opened;
  const std::optional<IndexFileStamp> stamp = StampOf(index);
  if (!stamp) return Status::FromErrorNumber(EIO);
  std::string words;
  std::vector<SearchFileWord> entries;
  entries.reserve(std::size_t(lexicon.NumWords()));
  // Each word's bytes go onto one string, and its entry records their start, their length and the
  // word's number as its row.
  for (const std::int32_t number : lexicon.WordNumbersInOrder()) {
    const std::string_view word = lexicon.Word(number);
    entries.push_back({static_cast<std::uint32_t>(words.size()),
                       static_cast<std::uint32_t>(word.size()), number});
    words += word;
  }
  // Entry 0 is dropped, so file 1 of the search file is entry 1 of the list.
  return WriteSearchFile(file, {*stamp, textLength, fileList.subspan(1), title, words, entries});
}

// Each step runs only after the one before it succeeded; the views FindSections keeps point into
// map_.
bool MappedSearchFile::Open(const std::string& path, const IndexFileStamp& expected) {
  return file_.Open(path).Ok() && map_.Map(file_) == 0 && FindSections(map_.Bytes(), expected);
}

// k must be 1 .. NumFiles(); FindSections checked that the offsets ascend and end at the paths'
// length.
std::string_view MappedSearchFile::File(std::uint32_t k) const {
  const auto start = Get<std::uint32_t>(fileOffsets_, 4 * (k - 1));
  const auto end = Get<std::uint32_t>(fileOffsets_, 4 * k);
  return paths_.substr(start, end - start);
}

bool MappedSearchFile::FindSections(std::string_view bytes, const IndexFileStamp& expected) {
  if (bytes.size() < kHeaderLength || bytes.substr(kMagicAt, kMagic.size()) != kMagic ||
      Get<std::uint32_t>(bytes, kVersionAt) != kVersion) {
    return false;
  }
  const IndexFileStamp stamp{
      Get<std::uint64_t>(bytes, kFileLengthAt), Get<std::int64_t>(bytes, kSecondsAt),
      Get<std::int64_t>(bytes, kNanosecondsAt), Get<std::uint32_t>(bytes, kTextChecksumAt)};
  // The stamp is checked before the body is hashed, so a file made from another index file is
  // rejected without hashing its body.
  if (stamp != expected) return false;
  const std::string_view body = bytes.substr(kHeaderLength);
  if (DamageHash(body) != Get<std::uint64_t>(bytes, kBodyHashAt)) return false;

  const std::uint64_t numFiles = Get<std::uint32_t>(bytes, kNumFilesAt);
  const std::uint64_t numWords = Get<std::uint32_t>(bytes, kNumWordsAt);
  const std::uint64_t titleLength = Get<std::uint32_t>(bytes, kTitleLengthAt);
  const std::uint64_t pathsLength = Get<std::uint32_t>(bytes, kPathsLengthAt);
  const std::uint64_t wordsLength = Get<std::uint32_t>(bytes, kWordsLengthAt);
  const std::uint64_t lexiconAt =
      PaddedTo4(kHeaderLength + 4 * (numFiles + 1) + pathsLength + titleLength);
  // The 32-bit counts are summed in 64 bits and cannot overflow; the file must end exactly where
  // the words do.
  if (lexiconAt + 12 * numWords + wordsLength != bytes.size()) return false;

  fileOffsets_ = bytes.substr(kHeaderLength, 4 * (numFiles + 1));
  std::uint32_t previous = 0;
  for (std::uint64_t k = 0; k <= numFiles; ++k) {
    const auto offset = Get<std::uint32_t>(bytes, kHeaderLength + 4 * k);
    // Offsets must start at 0, never decrease and end at pathsLength, so every File(k) stays
    // within paths_.
    if (offset < previous || (k == 0 && offset != 0)) return false;
    previous = offset;
  }
  if (previous != pathsLength) return false;
  const std::size_t pathsAt = kHeaderLength + 4 * (numFiles + 1);
  paths_ = bytes.substr(pathsAt, pathsLength);
  title_ = bytes.substr(pathsAt + pathsLength, titleLength);
  lexicon_ = {reinterpret_cast<const SearchFileWord*>(bytes.data() + lexiconAt), numWords};
  words_ = bytes.substr(lexiconAt + 12 * numWords);
  // Every word must lie within the words section, and its row must lie within 1 .. numWords.
  for (const SearchFileWord& word : lexicon_) {
    if (std::uint64_t(word.wordStart) + word.wordLength > wordsLength || word.row < 1 ||
        std::uint64_t(word.row) > numWords) {
      return false;
    }
  }
  textLength_ = Get<std::uint64_t>(bytes, kTextLengthAt);
  numFiles_ = static_cast<std::uint32_t>(numFiles);
  return true;
}

}  // namespace tovl
