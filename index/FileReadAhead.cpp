#include "index/FileReadAhead.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <new>
#include <system_error>
#include <utility>

#include "doctext/DocxDetect.h"

namespace fs = std::filesystem;

namespace tovl {

FileReadAhead::FileReadAhead(const std::vector<CountedFile>& files,
                             const std::vector<std::string>& commonWords, int conversionWorkers,
                             const ConversionBounds& bounds)
    : files_(files),
      conversions_(conversionWorkers, std::max<std::size_t>(4, std::size_t(conversionWorkers)),
                   bounds) {
  for (const CountedFile& file : files_) {
    if (file.document != DocumentKind::kNone) conversions_.Add(file.path, file.document);
  }
  conversions_.Finish();
  cutter_.SetCommonWords(commonWords);
  thread_ = std::thread([this] { ReadAll(); });
}

FileReadAhead::~FileReadAhead() {
  {
    const std::lock_guard lock(mutex_);
    stop_ = true;
  }
  conversions_.Stop();
  changed_.notify_all();
  thread_.join();
}

std::optional<FileReadAhead::Piece> FileReadAhead::Next(std::chrono::milliseconds wait) {
  std::unique_lock lock(mutex_);
  if (!changed_.wait_for(lock, wait, [this] { return !pieces_.empty(); })) return std::nullopt;
  Piece piece = std::move(pieces_.front());
  pieces_.pop_front();
  bytes_ -= piece.words.Bytes();
  lock.unlock();
  changed_.notify_all();
  return piece;
}

bool FileReadAhead::HandOn(Piece& piece) {
  piece.words.Seal();
  const std::size_t bytes = piece.words.Bytes();
  {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] {
      return Stopped() || pieces_.empty() ||
             (pieces_.size() < kMostPieces && bytes_ + bytes <= kMostBytes);
    });
    if (Stopped()) return false;
    bytes_ += bytes;
    pieces_.push_back(std::move(piece));
  }
  changed_.notify_all();
  piece = Piece();
  return true;
}

void FileReadAhead::ReadAll() {
  try {
    for (const CountedFile& file : files_) {
      if (Stopped()) return;
      ReadFile(file);
    }
  } catch (const std::bad_alloc&) {
    Piece failed;
    failed.outOfMemory = true;
    {
      const std::lock_guard lock(mutex_);
      pieces_.push_back(std::move(failed));
    }
    changed_.notify_all();
  }
}

// Every file counted gets its pieces, even one gone since it was counted (no words), so that
// the lexicon meets the files in their order.
void FileReadAhead::ReadFile(const CountedFile& file) {
  Piece piece;
  piece.first = true;
  std::error_code sizeError;
  piece.size = fs::file_size(file.path, sizeError);
  if (sizeError) piece.size = 0;
  const bool gone = sizeError && !fs::exists(file.path);
  cutter_.StartFile();
  if (file.document != DocumentKind::kNone) {
    // Its conversion was under way already, so it is taken in order even when not read.
    std::optional<ConversionWorkers::Result> converted = conversions_.Next();
    if (!converted) return;
    // Not the document counted when larger, and a document is read whole.
    if (!gone && piece.size <= file.size) {
      if (converted->status.Ok()) {
        const std::string line = JoinedLines(converted->text);
        piece.textSize = line.size();
        Cut(line, LinePart::kWhole, piece);
      } else {
        piece.notRead = std::move(converted->status);
      }
    }
  } else if (!gone) {
    if (IsDocxFile(file.path)) {
      piece.docx = true;
    } else {
      piece.textSize = std::min(piece.size, file.size);
      ReadTextSource(file, piece);
    }
  }
  piece.last = true;
  HandOn(piece);
}

void FileReadAhead::ReadTextSource(const CountedFile& file, Piece& piece) {
  // What took the place of a counted file and is no file (a pipe, a device) counts as gone, as
  // does a file gone just now; it is never opened in a way that could wait.
  if (const Status opened = reader_.Open(file.path, file.size);
      opened.Code() == ENODEV || opened.Code() == ENOENT) {
    reader_.Close();
    return;
  }
  // A read that fails ends the lines as the end of the file does; the reader keeps its error.
  std::string_view line;
  bool continued = false;
  while (file.textKind == kLfTextKind ? reader_.ReadLfLine(line) : reader_.ReadLine(line)) {
    const LinePart part = reader_.LineGoesOn() ? LinePart::kGoesOn
                          : continued          ? LinePart::kLastPiece
                                               : LinePart::kWhole;
    if (!Cut(line, part, piece) || Stopped()) break;
    continued = reader_.LineGoesOn();
  }
  piece.readFailure = reader_.Failure();
  reader_.Close();
}

bool FileReadAhead::Cut(std::string_view line, LinePart part, Piece& piece) {
  const bool goOn = cutter_.Cut(line, part, [&](const WordKey& word) {
    if (piece.words.Full() && !HandOn(piece)) return false;
    piece.words.Add(word);
    return true;
  });
  piece.words.EndLine();
  return goOn;
}

}  // namespace tovl
