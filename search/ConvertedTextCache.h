#pragma once
// The converted text of PDF, OpenDocument and EPUB documents kept from one search to the next in
// the project's "<project>_text.tovl" beside its data file, so a search converts a document only
// the first time it reads it, and again only once the document changed (its size or its
// modification time). The file is derived and never required: a missing or damaged one is made
// again from the documents, and a search goes on without it when it cannot be written.
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "common/FileIdentity.h"
#include "common/StagedFile.h"
#include "common/Status.h"
#include "search/ConvertedDocument.h"

namespace tovl {

class ConvertedTextCache {
 public:
  // What the cache holds in memory before it writes it out on its own.
  static constexpr std::uint64_t kMostHeldBytes = 64ull << 20;

  // Takes the cache file at the path, with what it holds when it is sound; "" for none, and
  // then every document is converted at every reading.
  void Open(const std::string& cacheFile);
  // The converted text of the file at `path` when it is such a document, at most `limit` bytes
  // of it; nullopt for any other file. From the cache when it holds the file as it is now, else
  // converted and kept.
  std::optional<ConvertedDocument> Read(const std::string& path,
                                        std::size_t limit = std::string::npos);
  // Writes what was converted since the cache file was read, in place of it as a whole; on a
  // failure, what was held in memory is dropped.
  Status Save();

 private:
  struct Entry {
    off_t size = 0;
    timespec modified{};
    std::int32_t statusCode = 0;
    std::string statusText;
    std::string title;
    // Where the text is in the cache file, when it is there.
    std::uint64_t offset = 0;
    std::uint64_t length = 0;
    std::uint64_t checksum = 0;
    std::optional<std::string> held;  // converted since the file was read
  };

  // The cached text of the file as it is now, or nullopt.
  std::optional<ConvertedDocument> Cached(const std::string& path, const FileIdentity& file,
                                          std::size_t limit);
  // The text of an entry stored in the file, nullopt when it cannot be read or is damaged.
  std::optional<std::string> StoredText(const Entry& entry, std::size_t limit) const;
  void Keep(const std::string& path, const FileIdentity& file, const ConvertedDocument& document);
  Status WriteFile();
  bool ReadDirectory();
  void DropHeld();

  std::string cacheFile_;
  InputFile stored_;
  std::map<std::string, Entry> entries_;
  std::uint64_t heldBytes_ = 0;
  bool changed_ = false;
};

}  // namespace tovl
