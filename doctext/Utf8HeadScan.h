#pragma once
// Whether the head of a file (its first non-empty lines, as ReadFileHead takes them) declares
// UTF-8: holds "charset=UTF-8", "charset="UTF-8"" (with the quotes) or the byte pair E2 80.
// The scan takes the file's bytes block by block as they are read and says as soon as the answer
// is known, so the reading stops at the first declaration or at the end of those lines instead
// of taking a whole file whose lines end in LF alone.
//
// None of the searched texts holds a CR or an LF, so they are found in the bytes exactly when
// they are found in the lines joined by CR LF.
#include <string>
#include <string_view>

namespace tovl {

class Utf8HeadScan {
 public:
  explicit Utf8HeadScan(int intMaxLines) : linesLeft_(intMaxLines), done_(intMaxLines <= 0) {}

  // Takes the next bytes of the file; false once the answer is known.
  bool Take(std::string_view bytes);
  bool Declared() const { return declared_; }

 private:
  // How many bytes of block belong to the head, counting the lines that end in it.
  std::size_t HeadPart(std::string_view block);

  int linesLeft_;
  bool lineHasText_ = false;  // the line being read has a byte
  bool afterCr_ = false;      // the last byte taken was a CR: an LF now belongs to that line end
  bool declared_ = false;
  bool done_;
  std::string window_;  // the end of the bytes taken before, then the head part of the block
};

}  // namespace tovl
