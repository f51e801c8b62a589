#include "common/Compressor.h"

#include <zstd.h>
#include <zstd_errors.h>

#include <cerrno>
#include <algorithm>
#include <cstring>
#include <string_view>
#include <memory>
#include <new>

#include "common/MappedFile.h"
#include "common/StagedFile.h"

namespace tovl {
namespace {

constexpr std::size_t kBlockSize = std::size_t{1} << 20;
constexpr std::size_t kHeadPieceSize = std::size_t{64} << 10;
constexpr int kCompressionLevel = ZSTD_CLEVEL_DEFAULT;

struct CCtxFree {
  void operator()(ZSTD_CCtx* context) const { ZSTD_freeCCtx(context); }
};
struct DCtxFree {
  void operator()(ZSTD_DCtx* context) const { ZSTD_freeDCtx(context); }
};

// What StartCompressor takes and EndCompressor releases.
struct Buffers {
  std::unique_ptr<ZSTD_CCtx, CCtxFree> compression{ZSTD_createCCtx()};
  std::unique_ptr<ZSTD_DCtx, DCtxFree> expansion{ZSTD_createDCtx()};
  std::unique_ptr<char[]> in{new char[kBlockSize]};
  std::unique_ptr<char[]> out{new char[kBlockSize]};
};

std::unique_ptr<Buffers> buffers;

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
      if (!output.Write(buffers->out.get(), out.pos)) return kOutputUnwritable;
      blockDone = lastBlock ? left == 0 : in.pos == in.size;
    }
  }
  return kCompressorOk;
}

// Writes the expanded bytes to `output`, a staged file or a text in memory.
template <typename Output>
std::int32_t Expand(InputFile& input, Output& output) {
  ZSTD_DCtx* context = buffers->expansion.get();
  ZSTD_DCtx_reset(context, ZSTD_reset_session_and_parameters);
  bool atStart = true;
  std::size_t frameLeft = 1;  // 0 once a frame has ended and its checksum matched
  for (;;) {
    const std::ptrdiff_t got = input.Read(buffers->in.get(), kBlockSize);
    if (got < 0) return kInputUnreadable;
    if (atStart && !BeginsWithFrame(buffers->in.get(), got)) return kNotCompressedFile;
    atStart = false;
    if (got == 0) break;
    ZSTD_inBuffer in{buffers->in.get(), static_cast<std::size_t>(got), 0};
    // Until the block is used up, and while a full output buffer may hold back more output
    // (it cannot once the frame has ended).
    ZSTD_outBuffer out{};
    do {
      out = {buffers->out.get(), kBlockSize, 0};
      frameLeft = ZSTD_decompressStream(context, &out, &in);
      if (ZSTD_isError(frameLeft)) {
        return ZSTD_getErrorCode(frameLeft) == ZSTD_error_memory_allocation
                   ? kCompressorOutOfMemory
                   : kCorruptedFile;
      }
      if (!output.Write(buffers->out.get(), out.pos)) return kOutputUnwritable;
    } while (in.pos < in.size || (out.pos == out.size && frameLeft != 0));
  }
  return frameLeft == 0 ? kCompressorOk : kTruncatedFile;
}

// Reads the input through `stream` into a staged file that takes the input's place (replace)
// or the output path's.
template <typename Stream>
std::int32_t Transform(const std::string& inputPath, const std::string& outputPath, bool replace,
                       Stream stream) {
  if (!buffers) return kCompressorNotStarted;
  InputFile input;
  int error = 0;
  if (!input.Open(inputPath, error)) return error == ENOENT ? kInputMissing : kInputUnreadable;
  StagedFile output;
  const bool opened = replace ? output.OpenWorkFile(outputPath, input.Status())
                              : output.CreateBeside(outputPath);
  if (!opened) return kOutputUnwritable;
  if (const std::int32_t result = stream(input, output); result != kCompressorOk) return result;
  return output.Commit(replace ? inputPath : outputPath) ? kCompressorOk : kOutputUnwritable;
}

}  // namespace

bool StartCompressor() {
  try {
    buffers = std::make_unique<Buffers>();
  } catch (const std::bad_alloc&) {
    buffers.reset();
    return false;
  }
  if (!buffers->compression || !buffers->expansion) buffers.reset();
  return buffers != nullptr;
}

void EndCompressor() { buffers.reset(); }

std::int32_t CompressFile(const std::string& sourcePath, const std::string& workPath,
                          bool replace) {
  return Transform(sourcePath, workPath, replace, Compress);
}

std::int32_t ExpandFile(const std::string& compressedPath, const std::string& destinationPath,
                        bool replace) {
  return Transform(compressedPath, destinationPath, replace, Expand<StagedFile>);
}

std::int32_t ExpandFileTo(const std::string& compressedPath, const ExpandedBytesSink& sink) {
  if (!buffers) return kCompressorNotStarted;
  InputFile input;
  int error = 0;
  if (!input.Open(compressedPath, error)) return error == ENOENT ? kInputMissing : kInputUnreadable;
  struct SinkOutput {
    const ExpandedBytesSink& sink;
    bool Write(const char* data, std::size_t size) { return sink(data, size); }
  } output{sink};
  try {
    return Expand(input, output);
  } catch (const std::bad_alloc&) {
    return kCompressorOutOfMemory;
  }
}

std::int32_t ExpandFileHead(const std::string& compressedPath, const ExpandedBytesSink& sink,
                            std::int64_t& expandedLength) {
  expandedLength = 0;
  if (!buffers) return kCompressorNotStarted;
  MappedFile mapped;
  if (const int error = mapped.Map(compressedPath); error != 0) {
    return error == ENOENT ? kInputMissing : kInputUnreadable;
  }
  const std::string_view compressed = mapped.Bytes();
  if (!BeginsWithFrame(compressed.data(), std::ptrdiff_t(compressed.size()))) return kNotCompressedFile;
  // The block headers tell a cut or lengthened file without expanding anything.
  const std::size_t frameSize = ZSTD_findFrameCompressedSize(compressed.data(), compressed.size());
  if (ZSTD_isError(frameSize)) {
    return ZSTD_getErrorCode(frameSize) == ZSTD_error_srcSize_wrong ? kTruncatedFile : kCorruptedFile;
  }
  if (frameSize != compressed.size()) return kCorruptedFile;
  const unsigned long long recorded = ZSTD_getFrameContentSize(compressed.data(), compressed.size());
  ZSTD_DCtx* context = buffers->expansion.get();
  ZSTD_DCtx_reset(context, ZSTD_reset_session_and_parameters);
  ZSTD_inBuffer in{compressed.data(), compressed.size(), 0};
  std::size_t frameLeft = 1;
  std::int64_t produced = 0;
  while (frameLeft != 0) {
    // Small pieces, so that expanding stops soon after the sink has what it wants.
    ZSTD_outBuffer out{buffers->out.get(), kHeadPieceSize, 0};
    frameLeft = ZSTD_decompressStream(context, &out, &in);
    if (ZSTD_isError(frameLeft)) {
      return ZSTD_getErrorCode(frameLeft) == ZSTD_error_memory_allocation ? kCompressorOutOfMemory
                                                                          : kCorruptedFile;
    }
    produced += static_cast<std::int64_t>(out.pos);
    if (!sink(buffers->out.get(), out.pos) && recorded != ZSTD_CONTENTSIZE_UNKNOWN &&
        recorded != ZSTD_CONTENTSIZE_ERROR) {
      expandedLength = static_cast<std::int64_t>(recorded);
      return kCompressorOk;
    }
    if (frameLeft != 0 && in.pos == in.size && out.pos < out.size) return kTruncatedFile;
  }
  expandedLength = produced;
  return kCompressorOk;
}

std::int32_t ExpandFileToText(const std::string& compressedPath, std::string& text) {
  text.clear();
  const std::int32_t result = ExpandFileTo(compressedPath, [&text](const char* data, std::size_t size) {
    text.append(data, size);
    return true;
  });
  if (result != kCompressorOk) text.clear();
  return result;
}

}  // namespace tovl
