#pragma once
// The data file of an index run: one row of N bytes per word number (byte j the scaled count
// of the word in file j), then, for a completed run, a 4-byte trailer.
#include <sys/stat.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/StagedFile.h"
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

// The trailer: the size of the uncompressed index file as a little-endian signed 32-bit integer.
std::array<char, 4> Trailer(std::int32_t lngIndexFileSize);
// Appends the trailer; a failure is the system's.
Status AppendTrailer(const std::string& path, std::int32_t lngIndexFileSize);

// The trailer of an open data file, at the end it had when opened; nullopt when it cannot be
// read.
std::optional<std::int32_t> ReadTrailer(const InputFile& file);

// A data file belongs to the index file beside it when, besides having the size of its matrix and
// its trailer, it has the index file's modification time: the index run and the search give it
// that time once it is complete. A data file of another index has another time, even one of the
// same size and trailer, such as the next run's data file left beside the earlier index file when
// the index file could not take its name; so has a data file copied without its time, which the
// search then makes once again. Failures are the system's.
Status GiveIndexFileTime(const std::string& dataPath, const timespec& indexFileTime);
Status GiveIndexFileTime(const std::string& dataPath, const std::string& indexPath);

}  // namespace tovl
