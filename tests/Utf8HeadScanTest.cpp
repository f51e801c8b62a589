/*
 * Checks Utf8HeadScan, which reads a text in blocks, against a plain reading that loads the head
 * with ReadFileHead and searches it whole. For every text and every block size, the scan must
 * reach the same answer, including declarations and line ends split across blocks. The second test
 * checks that Take returns false once the answer is known, so a caller can stop reading early.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "doctext/IsTextFileFns.h"
#include "doctext/Utf8HeadScan.h"
#include "tests/TempFolder.h"

namespace tovl {
namespace {

// The plain reading: the head as ReadFileHead takes it, then searched whole.
bool PlainDeclares(const std::string& path) {
  // The plain reading matches exact case only, so the "charset=utf-8" piece in the sweep must not
  // count as a declaration.
  const std::string head = ReadFileHead(path, 10).strHead;
  return head.find("charset=UTF-8") != std::string::npos ||
         head.find("charset=\"UTF-8\"") != std::string::npos ||
         head.find("\xE2\x80") != std::string::npos;
}

// Blocks are fed until the text runs out or Take returns false.
bool ScanDeclares(std::string_view bytes, std::size_t blockSize) {
  Utf8HeadScan scan(10);
  for (std::size_t at = 0; at < bytes.size() && scan.Take(bytes.substr(at, blockSize));
       at += blockSize) {
  }
  return scan.Declared();
}

TEST(Utf8HeadScan, FindsWhatTheWholeHeadHolds) {
  // Line ends of every kind, empty lines, and the declarations whole and in pieces, so that
  // they fall on either side of the tenth non-empty line and across the blocks.
  const std::string pieces[] = {"x",
                                "word ",
                                "\r",
                                "\n",
                                "\r\n",
                                "\n\r",
                                "\r\r\n",
                                "\xE2",
                                "\x80",
                                "\xE2\x80",
                                "charset=",
                                "UTF-8",
                                "\"UTF-8\"",
                                "charset=UTF-8",
                                "charset=\"UTF-8\"",
                                "charset=utf-8",
                                "\"",
                                "="};
  std::vector<std::string> texts = {"", "charset=UTF-8", "line\r\n\r\n\r\ncharset=\"UTF-8\"",
                                    std::string(100, '\n') + "\xE2\x80"};
  // The fixed seed makes the 150 random texts the same on every run. Each text joins up to 39
  // pieces.
  std::mt19937 random(3);
  for (int i = 0; i < 150; ++i) {
    std::string text;
    for (int n = static_cast<int>(random() % 40); n > 0; --n)
      text += pieces[random() % std::size(pieces)];
    texts.push_back(text);
  }
  TempFolder folder;
  for (const std::string& text : texts) {
    // The same file is overwritten for each text, and the expected answer comes from reading that
    // file back.
    const bool expected = PlainDeclares(folder.Write("head.htm", text));
    for (const std::size_t blockSize : {1u, 2u, 5u, 16u, 1000u}) {
      EXPECT_EQ(ScanDeclares(text, blockSize), expected) << blockSize << ": " << text;
    }
  }
}

// "\r\n" counts as one line end and empty lines are skipped, so the first block ends nine lines
// and more is asked for. "10\r" then ends the tenth line, so the pair after it falls outside the
// head. With zero lines, nothing is read at all.
TEST(Utf8HeadScan, SaysWhenTheAnswerIsKnown) {
  Utf8HeadScan declared(10);
  EXPECT_FALSE(declared.Take("<meta charset=UTF-8>\n"));
  EXPECT_TRUE(declared.Declared());

  Utf8HeadScan tenLines(10);
  EXPECT_TRUE(tenLines.Take("1\r2\r\n\r\n3\r4\r5\r6\r7\r8\r9\r"));
  EXPECT_FALSE(tenLines.Take("10\r\xE2\x80"));  // the pair comes after the head
  EXPECT_FALSE(tenLines.Declared());

  Utf8HeadScan noLines(0);
  EXPECT_FALSE(noLines.Take("\xE2\x80"));
  EXPECT_FALSE(noLines.Declared());
}

}  // namespace
}  // namespace tovl
