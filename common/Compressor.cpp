#include "common/Compressor.h"

// For the stable output buffer of a head's expansion and the frame header's fields.
#define ZSTD_STATIC_LINKING_ONLY
#include <zstd.h>
#include <zstd_errors.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <new>
#include <string_view>

#include "common/Interrupt.h"
#include "common/MappedFile.h"
#include "common/Prefault.h"
#include "common/StagedFile.h"

namespace tovl {
namespace {

constexpr std::size_t kBlockSize = std::size_t{1} << 20;
constexpr std::size_t kFirstHeadInputStep = std::size_t{1} << 10;
constexpr std::size_t kHeadInputStep = std::size_t{32} << 10;
constexpr std::size_t kPrefaultStretch = std::size_t{1} << 20;
constexpr int kCompressionLevel = ZSTD_CLEVEL_DEFAULT;

struct CCtxFree {
  void operator()(ZSTD_CCtx* context) const { ZSTD_freeCCtx(context); }
};
struct DCtxFree {
  void operator()(ZSTD_DCtx* context) const { ZSTD_freeDCtx(context); }
};

// What a CompressorSession takes and releases. The blocks are taken by the first
// transform that streams through them; expanding a head into memory needs none.
struct Buffers {
  std::unique_ptr<ZSTD_CCtx, CCtxFree> compression{ZSTD_createCCtx()};
  std::unique_ptr<ZSTD_DCtx, DCtxFree> expansion{ZSTD_createDCtx()};
  std::unique_ptr<char[]> in;
  std::unique_ptr<char[]> out;

  // False when the blocks cannot be had.
  bool TakeBlocks() {
    if (!in) in.reset(new (std::nothrow) char[kBlockSize]);
    if (!out) out.reset(new (std::nothrow) char[kBlockSize]);
    return in && out;
  }
};

std::unique_ptr<Buffers> buffers;

// Whether an output took what was written to it: a staged file tells so by its Status, the
// other outputs by a bool.
bool Written(bool written) { return written; }
bool Written(const Status& written) { return written.Ok(); }

bool BeginsWithFrame(const char* data, std::ptrdiff_t size) {
  const unsigned char magic[4] = {ZSTD_MAGICNUMBER & 0xFF, (ZSTD_MAGICNUMBER >> 8) & 0xFF,
                                  (ZSTD_MAGICNUMBER >> 16) & 0xFF, ZSTD_MAGICNUMBER >> 24};
  return size >= 4 && std::memcmp(data, magic, 4) == 0;
}

std::int32_t Compress(InputFile& input, StagedFile& output) {
  ZSTD_CCtx* context = buffers->compression.get();
  ZSTD_CCtx_reset(context, ZSTD_reset_session_and_parameters);
  ZSTD_CCtx_setParameter(context, ZSTD_c_compressionLevel, kCompressionLevel);
  ZSTD_CCtx_setParameter(context, ZSTD_c_checksumFlag, 1);
  ZSTD_CCtx_setPledgedSrcSize(context, static_cast<unsigned long long>(input.Status().st_size));
  bool lastBlock = false;
  while (!lastBlock) {
    if (InterruptRequested()) return kCompressorInterrupted;
    const std::ptrdiff_t got = input.Read(buffers->in.get(), kBlockSize);
    if (got < 0) return kInputUnreadable;
    lastBlock = static_cast<std::size_t>(got) < kBlockSize;
    const ZSTD_EndDirective mode = lastBlock ? ZSTD_e_end : ZSTD_e_continue;
    ZSTD_inBuffer in{buffers->in.get(), static_cast<std::size_t>(got), 0};
    bool blockDone = false;
    while (!blockDone) {
      ZSTD_outBuffer out{buffers->out.get(), kBlockSize, 0};
      const std::size_t left = ZSTD_compressStream2(context, &out, &in, mode);
      if (ZSTD_isError(left)) {
        // The source changed size while it was read, or the library ran out of memory.
        return ZSTD_getErrorCode(left) == ZSTD_error_memory_allocation ? kCompressorOutOfMemory
                                                                       : kInputUnreadable;
      }
      if (!output.Write(buffers->out.get(), out.pos).Ok()) return kOutputUnwritable;
      blockDone = lastBlock ? left == 0 : in.pos == in.size;
    }
  }
  return kCompressorOk;
}

// The result for an error of the expansion: the library ran short of memory, or the frame is
// damaged.
std::int32_t ExpansionError(std::size_t error) {
  return ZSTD_getErrorCode(error) == ZSTD_error_memory_allocation ? kCompressorOutOfMemory
                                                                  : kCorruptedFile;
}

// Writes the expanded bytes of the whole input, from its start, to `output`, a staged file or a
// text in memory.
template <typename Output>
std::int32_t Expand(const InputFile& input, Output& output) {
  ZSTD_DCtx* context = buffers->expansion.get();
  ZSTD_DCtx_reset(context, ZSTD_reset_session_and_parameters);
  std::uint64_t offset = 0;
  std::size_t frameLeft = 1;  // 0 once a frame has ended and its checksum matched
  for (;;) {
    if (InterruptRequested()) return kCompressorInterrupted;
    const std::ptrdiff_t got = input.ReadAt(offset, buffers->in.get(), kBlockSize);
    if (got < 0) return kInputUnreadable;
    if (offset == 0 && !BeginsWithFrame(buffers->in.get(), got)) return kNotCompressedFile;
    offset += static_cast<std::uint64_t>(got);
    if (got == 0) break;
    ZSTD_inBuffer in{buffers->in.get(), static_cast<std::size_t>(got), 0};
    // Until the block is used up, and while a full output buffer may hold back more output
    // (it cannot once the frame has ended).
    ZSTD_outBuffer out{};
    do {
      out = {buffers->out.get(), kBlockSize, 0};
      frameLeft = ZSTD_decompressStream(context, &out, &in);
      if (ZSTD_isError(frameLeft)) return ExpansionError(frameLeft);
      if (!Written(output.Write(buffers->out.get(), out.pos))) return kOutputUnwritable;
    } while (in.pos < in.size || (out.pos == out.size && frameLeft != 0));
  }
  return frameLeft == 0 ? kCompressorOk : kTruncatedFile;
}

// Whether the frame that begins the file, mapped, ends exactly where the file does, from the
// frame's header and its block headers; the results of ExpandFile for a cut or damaged frame.
// The block headers are read from the file: looking at them through the mapping would touch a
// page of it for every three bytes, and the first touch of a page costs more than a read.
std::int32_t CheckFrameSize(const InputFile& file, const MappedFile& mapped) {
  const std::string_view bytes = mapped.Bytes();
  ZSTD_frameHeader frame{};
  const std::size_t needed = ZSTD_getFrameHeader(&frame, bytes.data(), bytes.size());
  if (ZSTD_isError(needed)) return kCorruptedFile;
  if (needed > 0) return kTruncatedFile;
  constexpr std::uint32_t kRle = 1;
  constexpr std::uint32_t kReserved = 3;
  std::uint64_t end = frame.headerSize;
  for (bool last = false; !last;) {
    unsigned char header[3];
    if (file.ReadAt(end, reinterpret_cast<char*>(header), sizeof header) != sizeof header) {
      return kTruncatedFile;
    }
    const std::uint32_t value = header[0] | header[1] << 8 | std::uint32_t{header[2]} << 16;
    const std::uint32_t type = (value >> 1) & 3;
    if (type == kReserved) return kCorruptedFile;
    last = (value & 1) != 0;
    end += sizeof header + (type == kRle ? 1 : value >> 3);
    if (end > bytes.size()) return kTruncatedFile;
  }
  if (frame.checksumFlag != 0) end += 4;
  if (end > bytes.size()) return kTruncatedFile;
  return end == bytes.size() ? kCompressorOk : kCorruptedFile;
}

// Opens the file to be read, with the results of ExpandFile.
std::int32_t OpenInput(const std::string& path, InputFile& input) {
  const Status opened = input.Open(path);
  if (opened.Ok()) return kCompressorOk;
  return opened.Code() == ENOENT ? kInputMissing : kInputUnreadable;
}

// Takes the blocks and opens the file to be read, with the results of ExpandFile.
std::int32_t StartTransform(const std::string& inputPath, InputFile& input) {
  if (!buffers) return kCompressorNotStarted;
  if (!buffers->TakeBlocks()) return kCompressorOutOfMemory;
  return OpenInput(inputPath, input);
}

std::int32_t CompressInto(const std::string& sourcePath, StagedFile& output) {
  InputFile input;
  if (const std::int32_t started = StartTransform(sourcePath, input); started != kCompressorOk) {
    return started;
  }
  return Compress(input, output);
}

// Expands the input into a staged file that takes the input's place (replace) or the output
// path's.
std::int32_t ExpandIntoFile(const std::string& inputPath, const std::string& outputPath,
                            bool replace) {
  InputFile input;
  if (const std::int32_t started = StartTransform(inputPath, input); started != kCompressorOk) {
    return started;
  }
  StagedFile output;
  const bool opened =
      (replace ? output.CreateNamed(outputPath, input.Status()) : output.CreateBeside(outputPath))
          .Ok();
  if (!opened) return kOutputUnwritable;
  if (const std::int32_t result = Expand(input, output); result != kCompressorOk) return result;
  return output.Commit(replace ? inputPath : outputPath).Ok() ? kCompressorOk : kOutputUnwritable;
}

// A file that records no length is expanded to its end to learn the length and to check it,
// but only its head is kept: a small damaged or hostile file may expand to gigabytes.
std::int32_t ExpandUnsizedHead(const InputFile& input, const HeadIsEnough& enough,
                               ExpandedHead& head, std::uint64_t mostLength) {
  if (!buffers->TakeBlocks()) return kCompressorOutOfMemory;
  struct HeadOutput {
    const HeadIsEnough& enough;
    std::uint64_t mostLength;
    std::string kept;
    std::uint64_t length = 0;
    bool headDone = false;
    bool tooLong = false;
    bool Write(const char* data, std::size_t size) {
      length += size;
      tooLong = length > mostLength;
      if (tooLong) return false;
      if (!headDone) {
        kept.append(data, size);
        headDone = enough(kept);
      }
      return true;
    }
  } output{enough, mostLength, {}};
  std::int32_t result = kCompressorOutOfMemory;
  try {
    result = Expand(input, output);
  } catch (const std::bad_alloc&) {
  }
  if (output.tooLong) return kCorruptedFile;
  if (result != kCompressorOk) return result;
  head.bytes.reset(new (std::nothrow) char[std::max<std::size_t>(output.kept.size(), 1)]);
  if (!head.bytes) return kCompressorOutOfMemory;
  std::memcpy(head.bytes.get(), output.kept.data(), output.kept.size());
  head.size = output.kept.size();
  head.length = static_cast<std::int64_t>(output.length);
  return kCompressorOk;
}

}  // namespace

CompressorSession::CompressorSession() {
  if (buffers) return;
  tookBuffers_ = true;
  try {
    buffers = std::make_unique<Buffers>();
  } catch (const std::bad_alloc&) {
    buffers.reset();
    return;
  }
  if (!buffers->compression || !buffers->expansion) buffers.reset();
}

CompressorSession::~CompressorSession() {
  if (tookBuffers_) buffers.reset();
}

bool CompressorSession::Ready() const { return buffers != nullptr; }

namespace {

// The codes say what went wrong; a failure has no text of its own.
Status Outcome(std::int32_t code) { return code == kCompressorOk ? Status() : Status(code, ""); }

std::int32_t ExpandInto(const std::string& compressedPath, StreamTarget& target) {
  if (!buffers) return kCompressorNotStarted;
  if (!buffers->TakeBlocks()) return kCompressorOutOfMemory;
  InputFile input;
  std::int32_t result = OpenInput(compressedPath, input);
  if (result == kCompressorOk) result = Expand(input, target);
  if (!target.Close() && result == kCompressorOk) result = kOutputUnwritable;
  return result;
}

std::int32_t ExpandToText(const InputFile& input, std::string& text, std::uint64_t mostLength) {
  text.clear();
  if (!buffers) return kCompressorNotStarted;
  if (!buffers->TakeBlocks()) return kCompressorOutOfMemory;
  struct TextOutput {
    std::string& text;
    std::uint64_t mostLength;
    bool tooLong = false;
    bool Write(const char* data, std::size_t size) {
      tooLong = text.size() + size > mostLength;
      if (tooLong) return false;
      text.append(data, size);
      return true;
    }
  } output{text, mostLength};
  std::int32_t result = kCompressorOutOfMemory;
  try {
    result = Expand(input, output);
  } catch (const std::bad_alloc&) {
  }
  if (output.tooLong) result = kCorruptedFile;
  if (result != kCompressorOk) text.clear();
  return result;
}

std::int32_t ExpandHead(const InputFile& input, const HeadIsEnough& enough, ExpandedHead& head,
                        std::uint64_t mostLength) {
  head = ExpandedHead{};
  if (!buffers) return kCompressorNotStarted;
  MappedFile mapped;
  if (mapped.Map(input) != 0) return kInputUnreadable;
  const std::string_view compressed = mapped.Bytes();
  if (!BeginsWithFrame(compressed.data(), std::ptrdiff_t(compressed.size())))
    return kNotCompressedFile;
  // The block headers tell a cut or lengthened file without expanding anything.
  if (const std::int32_t frame = CheckFrameSize(input, mapped); frame != kCompressorOk)
    return frame;
  const unsigned long long recorded =
      ZSTD_getFrameContentSize(compressed.data(), compressed.size());
  if (recorded == ZSTD_CONTENTSIZE_UNKNOWN || recorded == ZSTD_CONTENTSIZE_ERROR) {
    return ExpandUnsizedHead(input, enough, head, mostLength);
  }
  if (recorded > mostLength) return kCorruptedFile;
  // The expanded bytes go straight into one block of the recorded length, which serves as the
  // expansion's own window: no window of its own to fill, no copy. Its pages are taken a stretch
  // ahead of the bytes; the rest are never touched.
  head.bytes.reset(new (std::nothrow) char[std::max<unsigned long long>(recorded, 1)]);
  if (!head.bytes) return kCompressorOutOfMemory;
  ZSTD_DCtx* context = buffers->expansion.get();
  ZSTD_DCtx_reset(context, ZSTD_reset_session_and_parameters);
  ZSTD_DCtx_setParameter(context, ZSTD_d_stableOutBuffer, 1);
  ZSTD_outBuffer out{head.bytes.get(), static_cast<std::size_t>(recorded), 0};
  ZSTD_inBuffer in{compressed.data(), 0, 0};
  std::size_t prefaulted = 0;
  // Small steps of input, so that expanding stops soon after the head has what is wanted; the
  // first ones smaller still, as a step of a damaged or hostile file may expand a thousandfold.
  std::size_t step = kFirstHeadInputStep;
  for (;;) {
    in.size = std::min(compressed.size(), in.size + step);
    step = std::min(2 * step, kHeadInputStep);
    if (out.pos + kPrefaultStretch > prefaulted && prefaulted < out.size) {
      const std::size_t stretch = std::min(kPrefaultStretch, out.size - prefaulted);
      Prefault(head.bytes.get() + prefaulted, stretch);
      prefaulted += stretch;
    }
    const std::size_t before = out.pos;
    const std::size_t frameLeft = ZSTD_decompressStream(context, &out, &in);
    if (ZSTD_isError(frameLeft)) return ExpansionError(frameLeft);
    head.size = out.pos;
    if (frameLeft == 0) {
      head.length = static_cast<std::int64_t>(out.pos);
      return kCompressorOk;
    }
    if (enough(head.Text())) {
      head.length = static_cast<std::int64_t>(recorded);
      return kCompressorOk;
    }
    if (in.pos == compressed.size() && out.pos == before) return kTruncatedFile;
  }
}

}  // namespace

Status CompressorSession::CompressFile(const std::string& sourcePath, StagedFile& output) const {
  return Outcome(CompressInto(sourcePath, output));
}

Status CompressorSession::ExpandFile(const std::string& compressedPath,
                                     const std::string& destinationPath, bool replace) const {
  return Outcome(ExpandIntoFile(compressedPath, destinationPath, replace));
}

Status CompressorSession::ExpandFileInto(const std::string& compressedPath,
                                         StreamTarget& target) const {
  return Outcome(ExpandInto(compressedPath, target));
}

Status OpenCompressedFile(const std::string& compressedPath, InputFile& compressed) {
  return Outcome(OpenInput(compressedPath, compressed));
}

Status CompressorSession::ExpandFileToText(const InputFile& compressed, std::string& text,
                                           std::uint64_t mostLength) const {
  return Outcome(ExpandToText(compressed, text, mostLength));
}

Status CompressorSession::ExpandFileHead(const InputFile& compressed, const HeadIsEnough& enough,
                                         ExpandedHead& head, std::uint64_t mostLength) const {
  return Outcome(ExpandHead(compressed, enough, head, mostLength));
}

}  // namespace tovl
