/*
 * Cuts a file into lines from one reused block. Refill reads the next block, bounded by the bytes
 * still allowed, and NextLineEnd finds the next CR or LF in it. TakeUpToLineEnd hands out a view
 * into the block when the whole line lies there, or else gathers the line in carry_ across
 * refills. A line that reaches longestLine_ is split by PieceEnd, and its rest is kept in rest_
 * for the next read. Any read failure met on the way makes Succeeded return false.
 */
#include "doctext/LineReader.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

namespace tovl {
namespace {

// Where the first piece of an overlong line ends: just after the last blank that no character
// reference spans (every "&" before it has its ";" before it too), or at the whole length when
// there is no such blank.
std::size_t PieceEnd(std::string_view text) {
  // In "x &lt y" the blank at 5 follows an unclosed "&" at 2, so the search moves on to the blank
  // at 1, and the piece is "x ".
  std::size_t blank = text.rfind(' ');
  while (blank != std::string_view::npos && blank > 0) {
    const std::size_t amp = text.rfind('&', blank);
    const std::size_t semicolon = text.rfind(';', blank);
    if (amp == std::string_view::npos || (semicolon != std::string_view::npos && semicolon > amp)) {
      return blank + 1;
    }
    blank = amp == 0 ? std::string_view::npos : text.rfind(' ', amp - 1);
  }
  return text.size();
}

}  // namespace

// Both sizes are at least 1, so the block is never empty and each pass of TakeUpToLineEnd takes at
// least one byte.
LineReader::LineReader(std::size_t blockSize, std::size_t longestLine)
    : blockSize_(std::max<std::size_t>(blockSize, 1)),
      longestLine_(std::max<std::size_t>(longestLine, 1)),
      block_(std::make_unique_for_overwrite<char[]>(blockSize_)) {}

Status LineReader::Open(const std::string& path, std::uintmax_t mostBytes) {
  Close();
  failure_ = file_.Open(path);
  if (!failure_.Ok()) return failure_;
  open_ = true;
  bytesLeft_ = mostBytes;
  return {};
}

void LineReader::Close() {
  file_.Close();
  open_ = false;
  atFileEnd_ = false;
  pos_ = end_ = 0;
  nextCr_ = nextLf_ = kNotSearched;
  rest_.clear();
  goesOn_ = false;
  failure_ = Status();
}

void LineReader::Fail(int errorNumber) { failure_ = Status::FromErrorNumber(errorNumber); }

bool LineReader::Succeeded(std::string_view& line) {
  if (failure_.Ok()) return true;
  line = {};
  return false;
}

bool LineReader::Refill() {
  // Once a read has met the end of the file, or of what may be read, the file is not asked again.
  if (!open_ || !failure_.Ok() || atFileEnd_) return false;
  const std::size_t wanted =
      static_cast<std::size_t>(std::min<std::uintmax_t>(blockSize_, bytesLeft_));
  const std::ptrdiff_t got = wanted == 0 ? 0 : file_.Read(block_.get(), wanted);
  pos_ = 0;
  end_ = 0;
  nextCr_ = nextLf_ = kNotSearched;
  if (got < 0) {
    Fail(errno != 0 ? errno : EIO);
    return false;
  }
  end_ = static_cast<std::size_t>(got);
  bytesLeft_ -= end_;
  // A short read or a spent byte budget marks the end, so the file is not read again. With
  // mostBytes 0, wanted is 0, and the first refill already ends the file.
  atFileEnd_ = end_ < wanted || bytesLeft_ == 0;
  return end_ > 0;
}

bool LineReader::AtEnd() { return rest_.empty() && pos_ == end_ && !Refill(); }

bool LineReader::Skip(char c, std::string_view& line) {
  // The line may point into the block that AtEnd is about to overwrite, so it is first copied to
  // carry_.
  if (pos_ == end_ && line.data() != carry_.data()) {
    carry_.assign(line);
    line = carry_;
  }
  if (AtEnd() || block_[pos_] != c) return false;
  ++pos_;
  return true;
}

std::size_t LineReader::NextLineEnd(bool lfEndsLine) {
  const auto find = [this](std::size_t& next, char c) {
    // A cached position behind pos_ has already been passed, so the rest of the block is searched
    // again; end_ stands for no such byte.
    if (next == kNotSearched || next < pos_) {
      const void* found = std::memchr(block_.get() + pos_, c, end_ - pos_);
      next =
          found ? static_cast<std::size_t>(static_cast<const char*>(found) - block_.get()) : end_;
    }
    return next;
  };
  const std::size_t cr = find(nextCr_, '\r');
  return lfEndsLine ? std::min(cr, find(nextLf_, '\n')) : cr;
}

void LineReader::TakePiece(std::string_view& line) {
  const std::size_t end = PieceEnd(carry_);
  rest_.assign(carry_, end);
  line = std::string_view(carry_).substr(0, end);
  goesOn_ = true;
}

char LineReader::TakeUpToLineEnd(std::string_view& line, bool lfEndsLine) {
  goesOn_ = false;
  std::size_t stop = NextLineEnd(lfEndsLine);
  // This fast path needs no leftover piece waiting in rest_ and a line within the bound; it hands
  // out a view straight into the block.
  if (rest_.empty() && stop < end_ &&
      stop - pos_ <= longestLine_) {  // the whole line lies in the block
    line = std::string_view(block_.get() + pos_, stop - pos_);
    pos_ = stop + 1;
    return block_[stop];
  }
  carry_.swap(rest_);
  rest_.clear();
  for (;;) {
    const std::size_t taken =
        std::min(stop - pos_, longestLine_ - std::min(longestLine_, carry_.size()));
    carry_.append(block_.get() + pos_, taken);
    pos_ += taken;
    if (pos_ == stop && stop < end_) {
      pos_ = stop + 1;
      line = carry_;
      return block_[stop];
    }
    if (carry_.size() >= longestLine_) {
      TakePiece(line);
      return '\0';
    }
    // At the end of the file, whatever has been gathered becomes the last line, with no line end
    // after it.
    if (!Refill()) {
      line = carry_;
      return '\0';
    }
    stop = NextLineEnd(lfEndsLine);
  }
}

bool LineReader::ReadLine(std::string_view& line) {
  line = {};
  if (AtEnd()) return false;
  if (TakeUpToLineEnd(line, false) == '\r') Skip('\n', line);
  return Succeeded(line);
}

bool LineReader::ReadLfLine(std::string_view& line) {
  line = {};
  if (AtEnd()) return false;
  const char lineEnd = TakeUpToLineEnd(line, true);
  // Besides CR and CR LF, both LF CR and LF CR LF are consumed here as a single line end.
  if (lineEnd == '\r' || (lineEnd == '\n' && Skip('\r', line))) Skip('\n', line);
  return Succeeded(line);
}

bool LineReader::ReadLine(std::string& line) {
  std::string_view view;
  // The view may point into the block or carry_, so it is copied before another read can overwrite
  // it.
  const bool more = ReadLine(view);
  line.assign(view);
  return more;
}

bool LineReader::ReadLfLine(std::string& line) {
  std::string_view view;
  const bool more = ReadLfLine(view);
  line.assign(view);
  return more;
}

}  // namespace tovl
