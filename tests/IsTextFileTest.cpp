/*
 * Tests how DetectTextEncoding and IsTextFile classify files written into a temporary folder, and
 * the helpers IsTextExtension and ReadFileHead. A table of named byte strings fixes the encoding
 * code and the kind expected for each file, including negative results for empty, very short,
 * missing, unreadable and non-regular paths. PlainKindFromControlBytes restates the control-byte
 * rule one byte at a time. It is compared with IsTextFile over random samples, sample sizes and
 * limits, so the early exit in IsTextFile can never give a different answer from the full count.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>

#include "doctext/IsTextFileFns.h"
#include "tests/TempFolder.h"

namespace tovl {
namespace {

using namespace std::string_literals;

// n bytes of ordinary text in lines of 50, with a counted control byte (NUL) at each position
// in controls.
std::string Sample(std::size_t n, std::initializer_list<std::size_t> controls) {
  std::string text(n, 'a');
  // Every 50th byte (index 49, 99, ...) becomes LF, so a sample with no controls holds LF line
  // ends only and is kind 2; a file shorter than 50 bytes gets no LF at all.
  for (std::size_t i = 49; i < n; i += 50) text[i] = '\n';
  // Each position in controls must be below n, because nothing here checks it.
  for (const std::size_t at : controls) text[at] = '\0';
  return text;
}

std::string Repeat(std::string_view piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

std::string HeadWithMarkOnLine(int line) {
  std::string text;
  for (int i = 1; i < line; ++i) text += "line\r\n\r\n";
  return text + "<meta charset=UTF-8>\r\nend\r\n";
}

TEST(IsTextFile, KindOfEachFile) {
  struct Case {
    const char* name;
    std::string bytes;
    int encoding;  // DetectTextEncoding
    int kind;      // IsTextFile with 8192 and 0.1
  };
  const Case cases[] = {
      {"empty.txt", "", -2, -2},
      {"four.txt", "abcd", -4, -4},
      {"five.txt", "abcde", 0, 1},
      {"report.bin", "{\\rtf1\\ansi \0\0\0"s, 6, 6},
      {"le.dat",
       "\xFF\xFE"
       "a\0b\0"s,
       1, 7},
      {"be.dat", "\xFE\xFF\0a\0b"s, 2, 7},
      {"bom.dat",
       "\xEF\xBB\xBF"
       "a\nb\n",
       3, 1},
      {"be32.dat", "\0\0\xFE\xFF\0\0\0a"s, 5, 7},
      {"plain.xml", "<?xml version=\"1.0\"?>\n<a/>\n", 3, 1},  // no scan: LF alone still kind 1
      {"wide.XML", "<\0?\0x\0m\0"s, 1, 7},
      {"wide2.xml", "\0<\0?\0x\0m"s, 2, 7},
      {"wide.dat", "<\0?\0x\0m\0"s, 0, 0},  // no XML sniff without the extension
      {"page.htm", "<html>\n<meta charset=UTF-8>\n</html>\n", 3, 1},
      {"page2.HTML", "<meta charset=\"UTF-8\">\nx\n", 3, 1},
      {"lower.htm", "<meta charset=utf-8>\nx\n", 0, 2},  // the charset test is case-sensitive
      {"quote.txt", "it\xE2\x80\x99s\n", 3, 1},
      {"quote.dat", "it\xE2\x80\x99s\n", 0, 2},     // no head test without a text extension
      {"tenth.txt", HeadWithMarkOnLine(10), 3, 1},  // empty lines are not counted
      {"eleventh.txt", HeadWithMarkOnLine(11), 0, 1},
      {"late.htm", Repeat("text\n", 4000) + "\xE2\x80\x99", 3, 1},  // after the sample, one line
      {"late-lf.htm", Repeat("text\n", 4000), 0, 2},
      {"crlf.dat", "a\r\nb\r\n", 0, 1},
      {"lf.dat", "ab\ncd\n", 0, 2},
      {"cr.dat", "ab\rcd\r", 0, 3},
      {"none.dat", "abcdef", 0, 1},
      {"mixed.dat", "a\r\nb\nc\r\n", 0, 1},
      {"tabs.dat", Repeat("a\tb\fc\bd\n", 20), 0, 2},  // tab, form feed, backspace are text
      {"vt.dat", Repeat("a\vb\n", 20), 0, 0},          // vertical tab is not
      {"one-nul.dat", Sample(1000, {10}), 0, 2},       // exactly 0.1 per cent is text
      {"two-nul.dat", Sample(1000, {10, 20}), 0, 0},
      {"eight.dat", Sample(8192, {3000, 4000, 5000, 6000, 7000, 8000, 8100, 8191}), 0, 2},
      {"nine.dat", Sample(8192, {3000, 4000, 5000, 6000, 7000, 8000, 8100, 8190, 8191}), 0, 0},
      {"beyond.dat", Sample(9000, {8192, 8200, 8300, 8400, 8500, 8600, 8700, 8800, 8900, 8999}), 0,
       2},  // only the first 8192 bytes count
      {"early.dat", Sample(3000, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 1638}), 0,
       0},
  };
  TempFolder folder;
  for (const Case& c : cases) {
    const std::string path = folder.Write(c.name, c.bytes);
    EXPECT_EQ(DetectTextEncoding(path), c.encoding) << c.name;
    EXPECT_EQ(IsTextFile(path, 8192, 0.1), c.kind) << c.name;
  }
}

// The control-byte rule as it reads, with the early test after every byte.
int PlainKindFromControlBytes(const std::string& bytes, int sampleSize, double maxPercent) {
  // substr stops at the end of the string, so a sampleSize larger than the file takes the whole
  // file.
  const std::string sample = bytes.substr(0, static_cast<std::size_t>(sampleSize));
  bool cr = false, lf = false;
  int count = 0;
  // i runs from 1 so that it equals the number of bytes read so far when the early test divides by
  // it.
  for (std::size_t i = 1; i <= sample.size(); ++i) {
    const auto c = static_cast<unsigned char>(sample[i - 1]);
    if (c == '\n') {
      lf = true;
    } else if (c == '\r') {
      cr = true;
    } else if (c < 0x20 && c != 0x08 && c != 0x09 && c != 0x0C) {
      ++count;
    }
    // Once more than a fifth of sampleSize has been read, the share so far is held to ten times
    // the limit; with 8192 and 0.1, from byte 1639 on, more than 1 per cent stops the scan with 0.
    if (static_cast<double>(i) > sampleSize / 5.0 &&
        count * 100.0 / static_cast<double>(i) > maxPercent * 10) {
      return 0;
    }
  }
  // The final share is taken over the bytes actually sampled, and a count of 0 avoids dividing by
  // zero on an empty sample; with a limit of 0.0 one control byte already gives 0.
  if ((count == 0 ? 0 : count * 100.0 / static_cast<double>(sample.size())) > maxPercent) return 0;
  if (lf && !cr) return 2;
  if (cr && !lf) return 3;
  return 1;
}

TEST(IsTextFile, EarlyControlByteTestAgreesWithTheRuleByteByByte) {
  // Control bytes in clusters and alone, early and late, against many samples and limits.
  TempFolder folder;
  // A fixed seed makes every run draw the same files.
  std::mt19937 random(8);
  for (int f = 0; f < 12; ++f) {
    // File sizes run from 1000 to 8500 bytes in steps of 1500, on both sides of the sample sizes
    // below.
    std::string bytes = Sample(1000 + 1500 * static_cast<std::size_t>(f % 6), {});
    const int controls = static_cast<int>(random() % 40);
    const std::size_t cluster = random() % bytes.size();
    for (int k = 0; k < controls; ++k) {
      // Even k falls anywhere, while odd k falls just after cluster, so each file gets both lone
      // control bytes and a run of them.
      const std::size_t at = k % 2 == 0 ? random() % bytes.size() : (cluster + k) % bytes.size();
      // random() % 8 gives bytes 0 to 7, all of them counted controls; every third one is a CR
      // instead, which changes the line-end kind.
      bytes[at] = k % 3 == 0 ? '\r' : static_cast<char>(random() % 8);
    }
    // A control byte written at index 0 could begin a byte-order mark and send IsTextFile down
    // another path.
    bytes[0] = 'x';  // no byte-order mark
    const std::string path = folder.Write("sample" + std::to_string(f) + ".dat", bytes);
    // 20000 is larger than every file, and 10 makes the early test start after only two bytes.
    for (const int sampleSize : {10, 100, 1000, 1639, 8192, 20000}) {
      for (const double percent : {0.0, 0.05, 0.1, 0.3, 1.0, 5.0}) {
        EXPECT_EQ(IsTextFile(path, sampleSize, percent),
                  PlainKindFromControlBytes(bytes, sampleSize, percent))
            << f << " " << sampleSize << " " << percent;
      }
    }
  }
}

TEST(IsTextFile, PathsThatCannotBeRead) {
  TempFolder folder;
  const std::string pipe = folder.MakePipe("pipe.txt");
  struct Case {
    std::string path;
    int kind;
  };
  // The folder and the pipe carry a .txt name, so that their extension cannot be what decides the
  // result.
  const Case cases[] = {
      {"", -5},
      {folder.Path() + "missing.txt", -1},
      {folder.MakeFolder("folder.txt"), -1},
      {pipe, -9},  // never opened: that would wait for a writer
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DetectTextEncoding(c.path), c.kind) << c.path;
    EXPECT_EQ(IsTextFile(c.path, 8192, 0.1), c.kind) << c.path;
  }
}

TEST(IsTextFile, AFileWithoutReadPermissionIsMinus3) {
  // The superuser can read a file even when its permissions allow nothing, so the check would not
  // hold.
  if (geteuid() == 0) GTEST_SKIP() << "root reads every file";
  TempFolder folder;
  const std::string path = folder.Write("locked.txt", "some text\r\n");
  std::filesystem::permissions(path, std::filesystem::perms::none);
  EXPECT_EQ(IsTextFile(path, 8192, 0.1), -3);
}

TEST(IsTextFile, SampleSizeAndLimitAreTheCallersChoice) {
  TempFolder folder;
  const std::string path = folder.Write("s.dat", Sample(2000, {1500}));
  EXPECT_EQ(IsTextFile(path, 1000, 0.1), 2);  // the NUL lies beyond the sample
  // One NUL in 2000 bytes is 0.05 per cent, which is above 0.01 but not above 0.05.
  EXPECT_EQ(IsTextFile(path, 2000, 0.01), 0);
  EXPECT_EQ(IsTextFile(path, 2000, 0.05), 2);
}

TEST(IsTextFile, IsTextExtension) {
  for (const char* name : {"a.txt", "b.LOG", "c.xml", "d.htm", "e.Html", "f.shtm", "g.shtml",
                           "h.xhtm", "i.xhtml", "j.csv", "k.prn", "/x.y/l.txt"}) {
    EXPECT_TRUE(IsTextExtension(name)) << name;
  }
  // Only the last extension of the final path component counts: a.txt.gz is gz, and a dot in a
  // folder name is not an extension.
  for (const char* name : {"a.doc", "txt", "a.txt.gz", "a.", "/dir.txt/file", "a.tx"}) {
    EXPECT_FALSE(IsTextExtension(name)) << name;
  }
}

TEST(IsTextFile, ReadFileHeadTakesTheFirstNonEmptyLines) {
  TempFolder folder;
  const std::string path = folder.Write("h.txt", "\r\none\r\n\r\ntwo\rthree\nstill three\r\nfour");
  // Empty lines are skipped and CR or CR LF ends a line, while a lone LF stays inside its line;
  // the lines taken are joined by CR LF, with none after the last.
  EXPECT_EQ(ReadFileHead(path, 10).strHead, "one\r\ntwo\r\nthree\nstill three\r\nfour");
  EXPECT_EQ(ReadFileHead(path, 2).strHead, "one\r\ntwo");

  const FileHead missing = ReadFileHead(folder.Path() + "missing.txt", 10);
  EXPECT_EQ(missing.strHead, "");
  // A failure leaves the head empty and fills in both a nonzero error number and a description.
  EXPECT_NE(missing.intErrorNumber, 0);
  EXPECT_NE(missing.strErrorDescription, "");

  const FileHead unreadable = ReadFileHead(folder.MakeFolder("dir"), 10);
  EXPECT_NE(unreadable.intErrorNumber, 0);
  EXPECT_NE(unreadable.strErrorDescription, "");
}

}  // namespace
}  // namespace tovl
