#pragma once
// The compression component: zstd frames with a content checksum, streamed in blocks of 1 MiB
// so that memory does not grow with the file. Every use follows one order: StartCompressor; if
// it succeeded, one CompressFile or ExpandFile; then EndCompressor, whatever the result.
//
// The second path of both calls names the file to write. With the replace flag the result
// takes the place of the input file and the second path is only a work name in the same
// folder, gone afterwards. Without it the input stays as it was and the result is written under
// a temporary name beside the second path, then renamed to it. On any failure the input stays
// as it was and nothing new is left behind.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace tovl {

// Results of CompressFile and ExpandFile.
inline constexpr std::int32_t kCompressorOk = 0;
inline constexpr std::int32_t kCompressorNotStarted = -1;  // no successful StartCompressor
inline constexpr std::int32_t kInputMissing = -2;          // no file at the input path
inline constexpr std::int32_t kInputUnreadable = -3;       // the input cannot be opened or read
inline constexpr std::int32_t kOutputUnwritable = -4;      // the output cannot be made or placed
inline constexpr std::int32_t kNotCompressedFile = -5;     // the input does not begin with a frame
inline constexpr std::int32_t kTruncatedFile = -6;         // the input ends inside a frame
inline constexpr std::int32_t kCorruptedFile = -7;         // a damaged frame or a wrong checksum
inline constexpr std::int32_t kCompressorOutOfMemory = -8;

// Takes the buffers; false when they cannot be had.
bool StartCompressor();
// Releases the buffers.
void EndCompressor();

std::int32_t CompressFile(const std::string& sourcePath, const std::string& workPath,
                          bool replace);
std::int32_t ExpandFile(const std::string& compressedPath, const std::string& destinationPath,
                        bool replace);
// Expands a file into memory, with the results of ExpandFile; `text` is empty on a failure.
std::int32_t ExpandFileToText(const std::string& compressedPath, std::string& text);
// Expands a file block by block into `sink`, with the results of ExpandFile; a sink answering
// false fails the expansion with kOutputUnwritable.
using ExpandedBytesSink = std::function<bool(const char* data, std::size_t size)>;
std::int32_t ExpandFileTo(const std::string& compressedPath, const ExpandedBytesSink& sink);
// Expands the beginning of a file into `sink` until it answers false, and gives the expanded
// length the frame records. A cut or lengthened file is refused before anything is expanded;
// damage inside the part not expanded goes unseen. Without a recorded length, the whole file is
// expanded (and checked) to measure it.
std::int32_t ExpandFileHead(const std::string& compressedPath, const ExpandedBytesSink& sink,
                            std::int64_t& expandedLength);

}  // namespace tovl
