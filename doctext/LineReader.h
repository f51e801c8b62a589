#pragma once
// Reads a text file line by line, in large blocks. Two ways to cut lines:
//  - ReadLine, the standard reader: a line ends at CR, at CR LF or at the end of the file; a
//    lone LF stays inside the line.
//  - ReadLfLine, for files whose lines end in LF alone: each standard line is cut again at its
//    LFs, and an LF that ends a standard line gives no empty line after it. So a line ends at LF,
//    at CR or at CR LF, while LF CR and LF CR LF end one line only; "a\n\nb" gives "a", "" and
//    "b", "a\n" gives "a" alone, and an empty standard line is an empty line.
// One reader reads one file at a time; Open starts it at the beginning of a file.
//
// A line longer than the longest line held comes in pieces, each but the last ending just after
// a blank that no character reference ("&...;") spans: words, markup and references never run
// across the end of such a piece, so a piece cut into words gives the words its part of the line
// gives. Only where the piece has no such blank does it end at the bound itself.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "common/StagedFile.h"
#include "common/Status.h"

namespace tovl {

class LineReader {
 public:
  static constexpr std::size_t kBlockSize = 256 * 1024;
  static constexpr std::size_t kLongestLine = 8 * 1024 * 1024;

  explicit LineReader(std::size_t blockSize = kBlockSize, std::size_t longestLine = kLongestLine);
  LineReader(const LineReader&) = delete;
  LineReader& operator=(const LineReader&) = delete;

  // Opens the file (closing the one read before) and reads at most mostBytes of it. A failure
  // is the system's: why the file cannot be read. A pipe or a device in a file's place is never
  // opened in a way that could wait, and is refused with ENODEV (a folder with EISDIR).
  Status Open(const std::string& path, std::uintmax_t mostBytes = UINTMAX_MAX);
  void Close();

  // True when every byte of the file has been taken by ReadLine, or reading failed.
  bool AtEnd();

  // The next line, or false (and an empty line) at the end of the file or after a read error.
  bool ReadLine(std::string& line);
  // The next line, or false (and an empty line) once the file is used up or a read failed.
  // Use its answer, not AtEnd, to stop: the last line may already have been read to the end.
  bool ReadLfLine(std::string& line);
  // The same without a copy: the line stays valid until the next read or Open.
  bool ReadLine(std::string_view& line);
  bool ReadLfLine(std::string_view& line);

  // Whether the line last read is a piece of a longer line that the next read goes on with.
  bool LineGoesOn() const { return goesOn_; }

  // Ok while every open and read succeeded; else the system's failure (its error number and
  // description).
  const Status& Failure() const { return failure_; }

 private:
  bool Refill();
  void Fail(int errorNumber);
  // False, and line emptied, when a read failed while the line was taken.
  bool Succeeded(std::string_view& line);
  // Takes the text up to the next line end (into carry_ when it goes on in the next block) and
  // consumes that end's first byte; returns that byte, or '\0' at the end of the file.
  char TakeUpToLineEnd(std::string_view& line, bool lfEndsLine);
  std::size_t NextLineEnd(bool lfEndsLine);
  // Consumes the next byte when it is c. The line taken before moves to carry_ when the
  // block it lies in must be refilled for the look.
  bool Skip(char c, std::string_view& line);
  // Hands over the first piece of the overlong line in carry_ and keeps the rest in rest_.
  void TakePiece(std::string_view& line);
  std::size_t blockSize_;
  std::size_t longestLine_;
  std::unique_ptr<char[]> block_;
  std::string carry_;  // a line that spans blocks
  std::string rest_;   // what follows the piece of a long line handed over last
  bool goesOn_ = false;
  InputFile file_;
  bool open_ = false;
  bool atFileEnd_ = false;
  std::uintmax_t bytesLeft_ = 0;  // of what may be read
  std::size_t pos_ = 0;
  std::size_t end_ = 0;
  // Where the next CR and the next LF of the block stand (end_ when there is none), found once
  // per block and kept until the reading passes them.
  static constexpr std::size_t kNotSearched = static_cast<std::size_t>(-1);
  std::size_t nextCr_ = kNotSearched;
  std::size_t nextLf_ = kNotSearched;
  Status failure_;
};

}  // namespace tovl
