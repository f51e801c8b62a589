/*
 * Keeps converted document text in one cache file, found through a directory at the file's end,
 * and keeps texts converted since then in memory. Open reads the trailer and directory into
 * entries keyed by path. Read serves an entry whose size and modification time match the file;
 * otherwise it converts the document and keeps the result as held text, saving once held bytes
 * pass the limit. Save copies every entry's text, held or stored, into a staged file that replaces
 * the cache, then reopens it. A damaged entry, or a damaged directory, is treated as absent.
 */
#include "search/ConvertedTextCache.h"

#include <string_view>

#include "common/DamageHash.h"
#include "doctext/DocumentText.h"

namespace tovl {
namespace {

// The file: kHead, the texts one after another, the directory (kept below), then the trailer: the
// directory's offset, its checksum and kTail.
constexpr std::string_view kHead = "TOVL converted text 1\n";
constexpr std::string_view kTail = "TOVLTEXT";
// The trailer is two 8-byte numbers (directory offset and checksum) followed by kTail, so it takes
// 16 bytes plus kTail's size.
constexpr std::size_t kTrailerSize = 16 + kTail.size();

// Writes little-endian, low byte first, which is the order and width that FieldReader::Number
// reads back.
void PutNumber(std::string& out, std::uint64_t value, int bytes) {
  for (int k = 0; k < bytes; ++k) out += static_cast<char>((value >> (8 * k)) & 0xFF);
}

// Writes a 4-byte length and then the bytes; FieldReader::Text reads the same form back.
void PutText(std::string& out, std::string_view text) {
  PutNumber(out, text.size(), 4);
  out += text;
}

// Reads the directory's fields in order; once a field runs past the end, every later one fails.
class FieldReader {
 public:
  explicit FieldReader(std::string_view bytes) : bytes_(bytes) {}
  // On a short read this returns false and leaves both value and the position unchanged.
  bool Number(std::uint64_t& value, int bytes) {
    if (!Has(std::size_t(bytes))) return false;
    value = 0;
    for (int k = 0; k < bytes; ++k) {
      value |= std::uint64_t(static_cast<unsigned char>(bytes_[at_ + std::size_t(k)])) << (8 * k);
    }
    at_ += std::size_t(bytes);
    return true;
  }
  bool Text(std::string& text) {
    std::uint64_t length = 0;
    // The length is checked against the bytes that remain before anything is copied, so a damaged
    // length fails instead of reading past the end.
    if (!Number(length, 4) || !Has(length)) return false;
    text.assign(bytes_.substr(at_, length));
    at_ += length;
    return true;
  }
  bool AtEnd() const { return at_ == bytes_.size(); }

 private:
  // Written as a subtraction so that count plus position is never computed; at_ never passes the
  // end, so the subtraction cannot wrap.
  bool Has(std::uint64_t count) const { return count <= bytes_.size() - at_; }
  std::string_view bytes_;
  std::size_t at_ = 0;
};

}  // namespace

// Every call resets all state first, so the same method serves the first open and the reload after
// Save.
void ConvertedTextCache::Open(const std::string& cacheFile) {
  cacheFile_ = cacheFile;
  stored_.Close();
  entries_.clear();
  heldBytes_ = 0;
  changed_ = false;
  // Any failure leaves an empty, closed cache: documents are converted again, and a later Save
  // writes a fresh file when a path was given.
  if (cacheFile_.empty() || !stored_.Open(cacheFile_).Ok() || !ReadDirectory()) {
    entries_.clear();
    stored_.Close();
  }
}

bool ConvertedTextCache::ReadDirectory() {
  const auto fileSize = static_cast<std::uint64_t>(stored_.Status().st_size);
  // An empty cache is exactly the head plus the trailer: the directory offset equals the head's
  // size and the directory is 0 bytes long, so anything smaller cannot be a cache.
  if (fileSize < kHead.size() + kTrailerSize) return false;
  std::string trailer(kTrailerSize, '\0');
  if (stored_.ReadAt(fileSize - kTrailerSize, trailer.data(), trailer.size()) !=
      std::ptrdiff_t(trailer.size())) {
    return false;
  }
  FieldReader trailerFields(trailer);
  std::uint64_t directoryOffset = 0;
  std::uint64_t directoryChecksum = 0;
  // Returns are not checked here because the trailer string is exactly kTrailerSize long, so both
  // 8-byte reads fit.
  trailerFields.Number(directoryOffset, 8);
  trailerFields.Number(directoryChecksum, 8);
  // The directory must start after the head and end no later than where the trailer starts.
  if (!trailer.ends_with(kTail) || directoryOffset < kHead.size() ||
      directoryOffset > fileSize - kTrailerSize) {
    return false;
  }
  // Everything between the directory offset and the trailer is the directory; it is checked
  // against the trailer's checksum before any field in it is trusted.
  std::string directory(fileSize - kTrailerSize - directoryOffset, '\0');
  if (stored_.ReadAt(directoryOffset, directory.data(), directory.size()) !=
          std::ptrdiff_t(directory.size()) ||
      DamageHash(directory) != directoryChecksum) {
    return false;
  }
  FieldReader fields(directory);
  while (!fields.AtEnd()) {
    std::string path;
    Entry entry;
    std::uint64_t size = 0, seconds = 0, nanoseconds = 0, code = 0;
    // Reads the fields in the order WriteFile puts them; the last checks keep each text wholly
    // between the head and the directory, using a subtraction so offset plus length is never
    // computed.
    if (!fields.Text(path) || !fields.Number(size, 8) || !fields.Number(seconds, 8) ||
        !fields.Number(nanoseconds, 8) || !fields.Number(code, 4) ||
        !fields.Text(entry.statusText) || !fields.Text(entry.title) ||
        !fields.Number(entry.offset, 8) || !fields.Number(entry.length, 8) ||
        !fields.Number(entry.checksum, 8) || entry.offset < kHead.size() ||
        entry.offset > directoryOffset || entry.length > directoryOffset - entry.offset) {
      return false;
    }
    entry.size = static_cast<off_t>(size);
    entry.modified.tv_sec = static_cast<time_t>(seconds);
    entry.modified.tv_nsec = static_cast<long>(nanoseconds);
    // The code was stored as its unsigned 32-bit pattern, so casting back through uint32 restores
    // negative codes.
    entry.statusCode = static_cast<std::int32_t>(static_cast<std::uint32_t>(code));
    // If a path is listed twice, its last entry wins.
    entries_.insert_or_assign(std::move(path), std::move(entry));
  }
  return true;
}

std::optional<ConvertedDocument> ConvertedTextCache::Read(const std::string& path,
                                                          std::size_t limit) {
  // The identity taken before conversion serves both the cache lookup and the later check of
  // whether the document changed meanwhile.
  const std::optional<FileIdentity> before = FileIdentity::AtPath(path);
  if (before) {
    if (std::optional<ConvertedDocument> cached = Cached(path, *before, limit)) return cached;
  }
  std::optional<ConvertedDocument> document = ReadConvertedDocument(path);
  if (!document) return document;
  // A document changed while it was converted is not kept: its text may be of neither state.
  const std::optional<FileIdentity> after = FileIdentity::AtPath(path);
  // A result is kept only with a cache path set, an identity unchanged across conversion, and a
  // conversion that was not stopped; failed conversions are kept with their status.
  if (!cacheFile_.empty() && before && after && *before == *after &&
      document->status.Code() != kDocumentStopped) {
    Keep(path, *after, *document);
  }
  // The whole text was kept; only the returned copy is cut, so a limit of 100 on a 5000-byte text
  // returns 100 bytes.
  if (limit < document->text.size()) document->text.resize(limit);
  return document;
}

std::optional<ConvertedDocument> ConvertedTextCache::Cached(const std::string& path,
                                                            const FileIdentity& file,
                                                            std::size_t limit) {
  const auto found = entries_.find(path);
  if (found == entries_.end()) return std::nullopt;
  const Entry& entry = found->second;
  // A size or time that differs from the entry means the document changed, so it falls through to
  // conversion.
  if (entry.size != file.size || !SameTime(entry.modified, file.modified)) return std::nullopt;
  std::optional<std::string> text = entry.held
                                        ? std::optional<std::string>(entry.held->substr(0, limit))
                                        : StoredText(entry, limit);
  // A stored text that cannot be read or is damaged removes its entry, and changed_ makes the next
  // Save write the file without it.
  if (!text) {
    entries_.erase(found);
    changed_ = true;
    return std::nullopt;
  }
  ConvertedDocument document;
  // A zero code leaves the document's default Status in place.
  if (entry.statusCode != 0) document.status = Status(entry.statusCode, entry.statusText);
  document.title = entry.title;
  document.text = std::move(*text);
  return document;
}

std::optional<std::string> ConvertedTextCache::StoredText(const Entry& entry,
                                                          std::size_t limit) const {
  // A limit at or beyond the stored length reads the whole text and checks its checksum; a limit
  // of 100 on a 5000-byte text reads 100 bytes and checks nothing.
  const bool whole = limit >= entry.length;
  std::string text(whole ? entry.length : limit, '\0');
  if (stored_.ReadAt(entry.offset, text.data(), text.size()) != std::ptrdiff_t(text.size())) {
    return std::nullopt;
  }
  // Only a whole text is checked: a part serves a title's first line, where damage does no harm.
  if (whole && DamageHash(text) != entry.checksum) return std::nullopt;
  return text;
}

// Holds the text in memory along with the identity it was converted from, replacing any entry for
// the path, and marks the cache changed.
void ConvertedTextCache::Keep(const std::string& path, const FileIdentity& file,
                              const ConvertedDocument& document) {
  Entry entry;
  entry.size = file.size;
  entry.modified = file.modified;
  entry.statusCode = document.status.Code();
  entry.statusText = document.status.Text();
  entry.title = document.title;
  entry.held = document.text;
  heldBytes_ += document.text.size();
  entries_.insert_or_assign(path, std::move(entry));
  changed_ = true;
  // A first search over many documents writes them out as it goes rather than hold them all.
  if (heldBytes_ > kMostHeldBytes) (void)Save();
}

Status ConvertedTextCache::Save() {
  // Nothing is written when there is no cache path, or when nothing was kept or dropped since the
  // file was read.
  if (cacheFile_.empty() || !changed_) return {};
  Status written = WriteFile();
  if (!written.Ok()) {
    // The old file stays as it was; dropping the held entries frees memory, and with changed_
    // false, Save writes nothing until something new is kept.
    DropHeld();
    return written;
  }
  // Reopening reads the new directory, so held texts are released, heldBytes_ returns to 0 and
  // every entry now points into the new file.
  Open(cacheFile_);
  return written;
}

// Texts that are not held are copied from the old file, which stays open until Open runs after the
// rename, so the new file is built before the old one goes away.
Status ConvertedTextCache::WriteFile() {
  StagedFile out;
  if (Status created = out.CreateBeside(cacheFile_); !created.Ok()) return created;
  if (Status head = out.Write(kHead.data(), kHead.size()); !head.Ok()) return head;
  std::uint64_t offset = kHead.size();
  std::string directory;
  // Entries are written in the map's path order; offset tracks where each text starts in the new
  // file.
  for (const auto& [path, entry] : entries_) {
    const std::optional<std::string> text =
        entry.held ? entry.held : StoredText(entry, entry.length);
    if (!text) continue;  // damaged since it was read: converted again when next read
    if (Status body = out.Write(text->data(), text->size()); !body.Ok()) return body;
    PutText(directory, path);
    PutNumber(directory, static_cast<std::uint64_t>(entry.size), 8);
    PutNumber(directory, static_cast<std::uint64_t>(entry.modified.tv_sec), 8);
    PutNumber(directory, static_cast<std::uint64_t>(entry.modified.tv_nsec), 8);
    PutNumber(directory, static_cast<std::uint32_t>(entry.statusCode), 4);
    PutText(directory, entry.statusText);
    PutText(directory, entry.title);
    PutNumber(directory, offset, 8);
    PutNumber(directory, text->size(), 8);
    PutNumber(directory, DamageHash(*text), 8);
    offset += text->size();
  }
  // The directory follows the last text, so its offset is where the texts end; with no entries,
  // that is the head's size.
  std::string trailer;
  PutNumber(trailer, offset, 8);
  PutNumber(trailer, DamageHash(directory), 8);
  trailer += kTail;
  directory += trailer;
  if (Status tail = out.Write(directory.data(), directory.size()); !tail.Ok()) return tail;
  // A cache a crash loses is only made again.
  return out.Rename(cacheFile_);
}

void ConvertedTextCache::DropHeld() {
  // Entries read from the file stay, since their texts are still on disk; only those whose text
  // lived in memory are forgotten.
  std::erase_if(entries_, [](const auto& item) { return item.second.held.has_value(); });
  heldBytes_ = 0;
  changed_ = false;
}

}  // namespace tovl
