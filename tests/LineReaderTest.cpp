#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <random>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "doctext/LineReader.h"
#include "tests/TempFolder.h"

namespace tovl {
namespace {

// A line and whether the reader said there was one.
using Step = std::pair<std::string, bool>;

// The readers transcribed step by step over the file's bytes, as the oracle for LineReader.
class LiteralFile {
 public:
  explicit LiteralFile(std::string bytes) : bytes_(std::move(bytes)) {}

  bool Eof() const { return next_ >= bytes_.size(); }

  // The standard reader: up to CR, CR LF or the end; a lone LF stays in the line.
  std::string LineInput() {
    std::string line;
    while (next_ < bytes_.size() && bytes_[next_] != '\r') line += bytes_[next_++];
    if (next_ < bytes_.size()) {
      ++next_;
      if (next_ < bytes_.size() && bytes_[next_] == '\n') ++next_;
    }
    return line;
  }

  // ReadLfLine with its buffer and its 1-based position (0 = buffer used up).
  std::string ReadLfLine(bool& blnEof) {
    blnEof = false;
    if (next_ == 0) position_ = 0;
    if (position_ == 0) {
      if (Eof()) {
        blnEof = true;
        return "";
      }
      buffer_ = LineInput();
      if (buffer_.empty()) return "";
      position_ = 1;
    }
    const std::size_t lf = buffer_.find('\n', position_ - 1);
    if (lf == std::string::npos) {
      const std::string rest = buffer_.substr(position_ - 1);
      position_ = 0;
      return rest;
    }
    const std::size_t c = lf + 1;
    const std::string line = buffer_.substr(position_ - 1, c - position_);
    position_ = c + 1 > buffer_.size() ? 0 : c + 1;
    return line;
  }

 private:
  std::string bytes_;
  std::size_t next_ = 0;
  std::string buffer_;
  std::size_t position_ = 0;
};

std::vector<Step> LiteralLines(const std::string& bytes) {
  LiteralFile file(bytes);
  std::vector<Step> steps;
  while (!file.Eof()) steps.emplace_back(file.LineInput(), true);
  steps.emplace_back("", false);
  return steps;
}

std::vector<Step> LiteralLfLines(const std::string& bytes) {
  LiteralFile file(bytes);
  std::vector<Step> steps;
  for (bool blnEof = false; !blnEof;) {
    std::string line = file.ReadLfLine(blnEof);
    steps.emplace_back(std::move(line), !blnEof);
  }
  return steps;
}

std::vector<Step> ReaderLines(const std::string& path, bool lf, std::size_t blockSize) {
  LineReader reader(blockSize);
  EXPECT_EQ(reader.Open(path).Text(), "");
  std::vector<Step> steps;
  std::string line;
  for (bool more = true; more;) {
    more = lf ? reader.ReadLfLine(line) : reader.ReadLine(line);
    steps.emplace_back(line, more);
  }
  EXPECT_EQ(reader.Failure().Text(), "");
  return steps;
}

void ExpectSameAsLiteral(const std::string& path, const std::string& bytes, std::size_t blockSize) {
  EXPECT_EQ(ReaderLines(path, false, blockSize), LiteralLines(bytes))
      << testing::PrintToString(bytes) << " block " << blockSize;
  EXPECT_EQ(ReaderLines(path, true, blockSize), LiteralLfLines(bytes))
      << testing::PrintToString(bytes) << " block " << blockSize;
}

TEST(LineReader, LineEnds) {
  struct Case {
    std::string bytes;
    std::vector<std::string> lines;    // ReadLine
    std::vector<std::string> lfLines;  // ReadLfLine, the empty line of its end left out
  };
  const Case cases[] = {
      {"", {}, {}},
      {"a", {"a"}, {"a"}},
      {"a\r\nb\r\n", {"a", "b"}, {"a", "b"}},
      {"a\rb\r", {"a", "b"}, {"a", "b"}},
      {"a\nb\n", {"a\nb\n"}, {"a", "b"}},      // a final LF gives no empty line
      {"a\n\nb", {"a\n\nb"}, {"a", "", "b"}},  // two LFs in a row give one
      {"\n", {"\n"}, {""}},
      {"\r", {""}, {""}},  // an empty standard line
      {"a\r\n\r\nb", {"a", "", "b"}, {"a", "", "b"}},
      {"a\r\rb", {"a", "", "b"}, {"a", "", "b"}},
      {"a\n\rb", {"a\n", "b"}, {"a", "b"}},  // LF CR ends one line
      {"a\n\r\nb", {"a\n", "b"}, {"a", "b"}},
      {"a\r\n\nb\r\n", {"a", "\nb"}, {"a", "", "b"}},
      {"a\n\r\rb", {"a\n", "", "b"}, {"a", "", "b"}},
  };
  TempFolder folder;
  for (const Case& c : cases) {
    const std::string path = folder.Write("f.txt", c.bytes);
    std::vector<Step> lines, lfLines;
    for (const std::string& line : c.lines) lines.emplace_back(line, true);
    for (const std::string& line : c.lfLines) lfLines.emplace_back(line, true);
    lines.emplace_back("", false);
    lfLines.emplace_back("", false);
    EXPECT_EQ(ReaderLines(path, false, LineReader::kBlockSize), lines)
        << testing::PrintToString(c.bytes);
    EXPECT_EQ(ReaderLines(path, true, LineReader::kBlockSize), lfLines)
        << testing::PrintToString(c.bytes);
    ExpectSameAsLiteral(path, c.bytes, 1);
  }
}

// Short files over the bytes that matter, read with blocks so small that every line end falls
// on every side of a block boundary.
TEST(LineReader, AgreesWithTheStepByStepReaders) {
  TempFolder folder;
  std::mt19937 random(99);
  std::uniform_int_distribution<int> length(0, 12);
  std::uniform_int_distribution<int> pick(0, 3);
  for (int i = 0; i < 1000; ++i) {
    std::string bytes;
    for (int n = length(random); n > 0; --n) bytes += "ab\r\n"[pick(random)];
    const std::string path = folder.Write("f.txt", bytes);
    for (const std::size_t blockSize : {1, 2, 3, 5, 64}) {
      ExpectSameAsLiteral(path, bytes, blockSize);
      if (HasFailure()) return;
    }
  }
}

TEST(LineReader, LinesAcrossFullBlocks) {
  TempFolder folder;
  const std::size_t block = LineReader::kBlockSize;
  // CR the last byte of the first block, its LF the first of the second; a line of three blocks.
  const std::string bytes = std::string(block - 1, 'x') + "\r\n" + std::string(3 * block, 'y') +
                            "\n" + std::string(block - 1, 'z') + "\n\r\nend";
  ExpectSameAsLiteral(folder.Write("f.txt", bytes), bytes, block);
}

TEST(LineReader, AtEndFollowsTheStandardReader) {
  TempFolder folder;
  LineReader reader(2);
  ASSERT_EQ(reader.Open(folder.Write("f.txt", "a\r\n")).Text(), "");
  EXPECT_FALSE(reader.AtEnd());
  std::string line;
  EXPECT_TRUE(reader.ReadLine(line));
  EXPECT_EQ(line, "a");
  EXPECT_TRUE(reader.AtEnd());  // the CR LF is taken with its line
}

TEST(LineReader, OpeningAnotherFileStartsAfresh) {
  TempFolder folder;
  LineReader reader;
  ASSERT_EQ(reader.Open(folder.Write("a.txt", "one\ntwo\nthree\n")).Text(), "");
  std::string line;
  ASSERT_TRUE(reader.ReadLfLine(line));
  ASSERT_EQ(line, "one");
  ASSERT_EQ(reader.Open(folder.Write("b.txt", "four\nfive")).Text(), "");
  std::vector<std::string> lines;
  while (reader.ReadLfLine(line)) lines.push_back(line);
  EXPECT_EQ(lines, (std::vector<std::string>{"four", "five"}));
}

TEST(LineReader, FailuresAreReported) {
  TempFolder folder;
  LineReader reader;
  std::string line = "stale";
  EXPECT_EQ(reader.Open(folder.Path() + "missing.txt").Text(), "No such file or directory");
  EXPECT_EQ(reader.Failure().Text(), "No such file or directory");
  EXPECT_FALSE(reader.ReadLine(line));
  EXPECT_EQ(line, "");

  // A folder opens but cannot be read.
  if (reader.Open(folder.MakeFolder("dir")).Text().empty()) {
    line = "stale";
    EXPECT_FALSE(reader.ReadLfLine(line));
    EXPECT_EQ(line, "");
    EXPECT_NE(reader.Failure().Text(), "");
    EXPECT_NE(reader.Failure().Code(), 0);
  }
  EXPECT_NE(reader.Failure().Text(), "");
}

// A line longer than the reader holds comes in pieces, each ending just after a blank that no
// reference spans, or at the bound where there is no such blank.
TEST(LineReader, AnOverlongLineComesInPieces) {
  struct Case {
    std::string line;
    std::vector<std::string> pieces;
  };
  const Case cases[] = {
      {"aaa bbb ccc ddd", {"aaa bbb ", "ccc ddd"}},
      {"abcdefghijklmno", {"abcdefghij", "klmno"}},
      {"a &b cd; efgh ij", {"a &b cd; ", "efgh ij"}},
      {"ab &cd ef;gh ij", {"ab ", "&cd ef;gh ", "ij"}},
      {"exactly 10", {"exactly 10"}},
  };
  TempFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    for (const bool lfLines : {false, true}) {
      LineReader reader(4, 10);
      ASSERT_EQ(reader.Open(folder.Write("f.txt", c.line + "\r\nnext")).Text(), "");
      std::vector<std::string> pieces;
      std::string_view piece;
      do {
        ASSERT_TRUE(lfLines ? reader.ReadLfLine(piece) : reader.ReadLine(piece));
        pieces.emplace_back(piece);
        EXPECT_LE(piece.size(), 10u);
      } while (reader.LineGoesOn());
      EXPECT_EQ(pieces, c.pieces);
      ASSERT_TRUE(reader.ReadLine(piece));
      EXPECT_EQ(piece, "next");
    }
  }
}

TEST(LineReader, ReadsNoMoreThanItIsAllowedTo) {
  TempFolder folder;
  LineReader reader(4);
  ASSERT_EQ(reader.Open(folder.Write("f.txt", "hello world\r\nmore\r\n"), 8).Text(), "");
  std::string line;
  EXPECT_TRUE(reader.ReadLine(line));
  EXPECT_EQ(line, "hello wo");
  EXPECT_FALSE(reader.ReadLine(line));
  EXPECT_EQ(reader.Failure().Text(), "");
}

// A pipe or a device where a file was is refused at once, never waited for nor read without end.
TEST(LineReader, APipeOrADeviceIsRefusedAtOnce) {
  TempFolder folder;
  const NotRegularFiles notFiles(folder, ".txt");
  for (const std::string& path : notFiles.All()) {
    SCOPED_TRACE(path);
    LineReader reader;
    EXPECT_EQ(reader.Open(path).Text(), std::generic_category().message(ENODEV));
    EXPECT_EQ(reader.Failure().Code(), ENODEV);
  }
}

TEST(LineReader, AFileWithoutReadPermissionCannotBeOpened) {
  if (geteuid() == 0) GTEST_SKIP() << "root reads every file";
  TempFolder folder;
  const std::string path = folder.Write("locked.txt", "text");
  std::filesystem::permissions(path, std::filesystem::perms::none);
  LineReader reader;
  EXPECT_EQ(reader.Open(path).Text(), "Permission denied");
}

}  // namespace
}  // namespace tovl
