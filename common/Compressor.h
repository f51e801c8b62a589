#pragma once
// The compression component: zstd frames with a content checksum, streamed in blocks of 1 MiB
// so that memory does not grow with the file. A use holds a CompressorSession, which takes the
// buffers when it is made and releases them when it goes, whatever the result; the transforms
// are its methods.
//
// A compression writes into a work file that its caller made and holds, and places when it
// will: two runs compressing at once never meet. An expansion's second path names the file to
// write. With the replace flag the result takes the place of the input file and the second path
// is only a work name in the same folder, gone afterwards. Without it the input stays as it was
// and the result is written under a temporary name beside the second path, then renamed to it.
// On any failure the input stays as it was and nothing new is left behind.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "common/Status.h"

namespace tovl {

class StagedFile;
class InputFile;
class StreamTarget;

// The codes of the failures of CompressFile and ExpandFile (0 when they succeed).
inline constexpr std::int32_t kCompressorOk = 0;
inline constexpr std::int32_t kCompressorNotStarted = -1;  // no ready CompressorSession held
inline constexpr std::int32_t kInputMissing = -2;          // no file at the input path
inline constexpr std::int32_t kInputUnreadable = -3;       // the input cannot be opened or read
inline constexpr std::int32_t kOutputUnwritable = -4;      // the output cannot be made or placed
inline constexpr std::int32_t kNotCompressedFile = -5;     // the input does not begin with a frame
inline constexpr std::int32_t kTruncatedFile = -6;         // the input ends inside a frame
inline constexpr std::int32_t kCorruptedFile = -7;         // a damaged frame or a wrong checksum
inline constexpr std::int32_t kCompressorOutOfMemory = -8;
inline constexpr std::int32_t kCompressorInterrupted = -9;  // the program was asked to stop

// No bound on the length of an expansion.
inline constexpr std::uint64_t kAnyLength = UINT64_MAX;

// Opens a compressed file for the expansions into memory of a CompressorSession, which read it
// from its start as often as they are asked to, whatever has become of its name meanwhile; the
// results of ExpandFile for a file that cannot be opened.
Status OpenCompressedFile(const std::string& compressedPath, InputFile& compressed);

// The beginning of an expanded file, in one block of memory.
struct ExpandedHead {
  std::unique_ptr<char[]> bytes;
  std::size_t size = 0;     // the bytes expanded
  std::int64_t length = 0;  // the length of the whole expanded file
  std::string_view Text() const { return {bytes.get(), size}; }
};
// Says whether the beginning expanded so far is all that is wanted.
using HeadIsEnough = std::function<bool(std::string_view head)>;

// The buffers of the compression component, held from when this is made until it goes, and the
// transforms that work through them. A session made while another is held uses that one's
// buffers and leaves them to it; one that outlives the session whose buffers it used transforms
// nothing (kCompressorNotStarted).
class CompressorSession {
 public:
  CompressorSession();
  ~CompressorSession();
  CompressorSession(const CompressorSession&) = delete;
  CompressorSession& operator=(const CompressorSession&) = delete;
  // False when the buffers could not be had.
  bool Ready() const;

  // Compresses the source into `output`, a work file made by StagedFile::CreateBeside; the
  // source stays as it was.
  Status CompressFile(const std::string& sourcePath, StagedFile& output) const;
  Status ExpandFile(const std::string& compressedPath, const std::string& destinationPath,
                    bool replace) const;
  // Expands a file into a pipe or a device opened for it, with the results of ExpandFile, and
  // closes the target. What was handed over before a failure stays handed over.
  Status ExpandFileInto(const std::string& compressedPath, StreamTarget& target) const;
  // Expands a file opened by OpenCompressedFile into memory, with the results of ExpandFile;
  // `text` is empty on a failure. A file that expands to more than mostLength bytes is refused
  // as damaged (kCorruptedFile).
  Status ExpandFileToText(const InputFile& compressed, std::string& text,
                          std::uint64_t mostLength = kAnyLength) const;
  // Expands the beginning of a file until `enough` says so, with the results of ExpandFile. A
  // cut or lengthened file is refused before anything is expanded; damage inside the part not
  // expanded goes unseen. The length is the one the file records; a file that records none is
  // expanded (and checked) to its end, keeping only its head. A file whose length is above
  // mostLength is refused as damaged (kCorruptedFile), before anything is taken for it.
  Status ExpandFileHead(const InputFile& compressed, const HeadIsEnough& enough, ExpandedHead& head,
                        std::uint64_t mostLength = kAnyLength) const;

 private:
  bool tookBuffers_ = false;
};

}  // namespace tovl
