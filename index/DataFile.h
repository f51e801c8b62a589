#pragma once
// The data file of an index run: one row of N bytes per word number (byte j the scaled count
// of the word in file j), then, for a completed run, a 4-byte trailer.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/Status.h"
#include "index/OccurrenceStore.h"

namespace tovl {

// Whether a data file of that many words (rows) and files (bytes a row) keeps its positions in
// 32 bits: the words times the files stay below 2^31. The index run stops at the first word
// that passes this, and the search makes again the data file of any index that keeps to it.
bool DataFileFits(std::int64_t lngNumWords, std::int64_t numFiles);
// The second line of the messages of an index that passes that limit.
inline constexpr std::string_view kTooManyWordsLine =
    "The index has too many words for its number of files.";

// Writes rows 1 .. lngNumWords; a failure is the system's.
Status WriteDataFile(const std::string& path, const OccurrenceStore& store,
                     std::int32_t lngNumWords);

// Appends the size of the uncompressed index file as a little-endian signed 32-bit integer; a
// failure is the system's.
Status AppendTrailer(const std::string& path, std::int32_t lngIndexFileSize);

// The trailer of a data file of `length` bytes; nullopt when it cannot be read.
std::optional<std::int32_t> ReadTrailer(const std::string& path, std::uintmax_t length);

}  // namespace tovl
