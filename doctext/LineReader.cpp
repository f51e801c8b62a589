#include "doctext/LineReader.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

namespace tovl {

LineReader::LineReader(std::size_t blockSize)
    : blockSize_(std::max<std::size_t>(blockSize, 1)),
      block_(std::make_unique_for_overwrite<char[]>(blockSize_)) {}

std::string LineReader::Open(const std::string& path) {
  Close();
  errno = 0;
  file_.reset(std::fopen(path.c_str(), "rb"));
  if (!file_) {
    Fail(errno != 0 ? errno : EIO);
    return error_;
  }
  std::setvbuf(file_.get(), nullptr, _IONBF, 0);  // blocks go straight into our own buffer
  return {};
}

void LineReader::Close() {
  file_.reset();
  pos_ = end_ = 0;
  nextCr_ = nextLf_ = kNotSearched;
  error_.clear();
  errorNumber_ = 0;
}

void LineReader::Fail(int errorNumber) {
  errorNumber_ = errorNumber;
  error_ = std::generic_category().message(errorNumber);
}

bool LineReader::Succeeded(std::string_view& line) {
  if (error_.empty()) return true;
  line = {};
  return false;
}

bool LineReader::Refill() {
  // Once a read has met the end of the file, the file is not asked again.
  if (!file_ || !error_.empty() || std::feof(file_.get())) return false;
  errno = 0;
  end_ = std::fread(block_.get(), 1, blockSize_, file_.get());
  pos_ = 0;
  nextCr_ = nextLf_ = kNotSearched;
  if (end_ == 0 && std::ferror(file_.get())) Fail(errno != 0 ? errno : EIO);
  return end_ > 0;
}

bool LineReader::AtEnd() { return pos_ == end_ && !Refill(); }

bool LineReader::Skip(char c, std::string_view& line) {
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
    if (next == kNotSearched || next < pos_) {
      const void* found = std::memchr(block_.get() + pos_, c, end_ - pos_);
      next = found ? static_cast<std::size_t>(static_cast<const char*>(found) - block_.get()) : end_;
    }
    return next;
  };
  const std::size_t cr = find(nextCr_, '\r');
  return lfEndsLine ? std::min(cr, find(nextLf_, '\n')) : cr;
}

char LineReader::TakeUpToLineEnd(std::string_view& line, bool lfEndsLine) {
  std::size_t stop = NextLineEnd(lfEndsLine);
  if (stop < end_) {  // the whole line lies in the block
    line = std::string_view(block_.get() + pos_, stop - pos_);
    pos_ = stop + 1;
    return block_[stop];
  }
  carry_.assign(block_.get() + pos_, end_ - pos_);
  for (;;) {
    pos_ = end_;
    if (!Refill()) {
      line = carry_;
      return '\0';
    }
    stop = NextLineEnd(lfEndsLine);
    carry_.append(block_.get() + pos_, stop - pos_);
    if (stop < end_) {
      pos_ = stop + 1;
      line = carry_;
      return block_[stop];
    }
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
  if (lineEnd == '\r' || (lineEnd == '\n' && Skip('\r', line))) Skip('\n', line);
  return Succeeded(line);
}

bool LineReader::ReadLine(std::string& line) {
  std::string_view view;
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
