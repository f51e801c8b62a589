#pragma once
// The data file of an index run: one row of N bytes per word number (byte j the scaled count
// of the word in file j), then, for a completed run, a 4-byte trailer.
#include <cstdint>
#include <optional>
#include <string>

#include "common/Status.h"
#include "index/OccurrenceStore.h"

namespace tovl {

// Whether the row of word number k still has 32-bit positions: the data file's positions, and
// with them the number of words times the number of files, stay below 2^31.
bool BlankRowFits(std::int32_t k, std::int16_t intNumFilesInRun);

// Writes rows 1 .. lngNumWords; a failure is the system's.
Status WriteDataFile(const std::string& path, const OccurrenceStore& store,
                     std::int32_t lngNumWords);

// Appends the size of the uncompressed index file as a little-endian signed 32-bit integer; a
// failure is the system's.
Status AppendTrailer(const std::string& path, std::int32_t lngIndexFileSize);

// The trailer of a data file of `length` bytes; nullopt when it cannot be read.
std::optional<std::int32_t> ReadTrailer(const std::string& path, std::uintmax_t length);

}  // namespace tovl
