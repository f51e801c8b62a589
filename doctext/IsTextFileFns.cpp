#include "doctext/IsTextFileFns.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string_view>

#include "doctext/FileExtension.h"
#include "doctext/FileStart.h"
#include "doctext/LineReader.h"
#include "doctext/Utf8HeadScan.h"

namespace tovl {
namespace {

constexpr std::size_t kMarkLength = 5;
constexpr int kHeadLines = 10;
constexpr std::size_t kHeadBlockSize = 64 * 1024;

std::int16_t ErrorCode(int errorNumber) {
  return errorNumber == EACCES || errorNumber == EPERM ? kTextAccessDenied : kTextOtherError;
}

// Whether the file's head declares UTF-8, its first bytes already read; the rest of the file is
// read on only as far as the answer needs. A failed read means no.
bool HeadDeclaresUtf8(FileStart& start) {
  Utf8HeadScan scan(kHeadLines);
  if (!scan.Take(start.bytes) || start.bytes.size() >= start.length || !start.rest) {
    return scan.Declared();
  }
  const auto block = std::make_unique_for_overwrite<char[]>(kHeadBlockSize);
  for (;;) {
    const std::size_t got = std::fread(block.get(), 1, kHeadBlockSize, start.rest.get());
    if (got == 0) return false;  // the end of the file, or a failed read
    if (!scan.Take(std::string_view(block.get(), got))) return scan.Declared();
  }
}

// DetectTextEncoding on the first bytes of the file, already read.
std::int16_t DetectFromStart(const std::string& path, FileStart& start) {
  if (path.empty()) return kTextEmptyPath;
  if (!start.exists) return kTextMissing;
  if (start.errorNumber != 0) return ErrorCode(start.errorNumber);
  if (start.length == 0) return kTextEmptyFile;
  if (start.length < kMarkLength) return kTextTooShort;
  if (start.bytes.size() < kMarkLength) return kTextOtherError;  // shrank while being read

  const std::string_view b = start.bytes;
  const auto at = [b](std::size_t i) { return static_cast<unsigned char>(b[i]); };
  if (b.starts_with("{\\rtf")) return 6;
  if (at(0) == 0xFF && at(1) == 0xFE) return 1;
  if (at(0) == 0xFE && at(1) == 0xFF) return 2;
  if (at(0) == 0xEF && at(1) == 0xBB && at(2) == 0xBF) return 3;
  if (at(0) == 0 && at(1) == 0 && at(2) == 0xFE && at(3) == 0xFF) return 5;
  if (FileExtension(path) == "xml") {
    if (at(0) == '<' && at(1) != 0) return 3;
    if (at(0) == '<' && at(1) == 0) return 1;
    if (at(0) == 0 && at(1) == '<') return 2;
  }
  if (IsTextExtension(path) && HeadDeclaresUtf8(start)) return 3;
  return 0;
}

bool IsCountedControl(unsigned char c) {
  return c < 0x20 && c != 0x08 && c != 0x09 && c != 0x0A && c != 0x0C && c != 0x0D;
}

// The kind of a file that nothing at its start identifies, from the bytes of its sample.
std::int16_t KindFromControlBytes(std::string_view sample, std::int32_t lngSampleSize,
                                  double dblMaxControlPercent) {
  const double dblEarlyCheckFrom = lngSampleSize / 5.0;
  const double dblEarlyLimit = dblMaxControlPercent * 10;
  bool blnCr = false;
  bool blnLf = false;
  std::int32_t lngCount = 0;
  // The early test, made after the i-th byte from the first byte past dblEarlyCheckFrom on. It
  // can only turn true there or where the count has just grown: in between, the share of
  // control bytes only falls. So it is made at those bytes alone.
  const auto tooManySoFar = [&](std::size_t i) {
    return static_cast<double>(i) > dblEarlyCheckFrom &&
           lngCount * 100.0 / static_cast<double>(i) > dblEarlyLimit;
  };
  const std::size_t firstChecked =
      dblEarlyCheckFrom < 0 ? 1 : static_cast<std::size_t>(std::floor(dblEarlyCheckFrom)) + 1;
  for (std::size_t i = 1; i <= sample.size(); ++i) {
    const auto c = static_cast<unsigned char>(sample[i - 1]);
    bool grown = false;
    if (c == '\n') {
      blnLf = true;
    } else if (c == '\r') {
      blnCr = true;
    } else if (IsCountedControl(c)) {
      ++lngCount;
      grown = true;
    }
    if ((grown || i == firstChecked) && tooManySoFar(i)) return kTextBinary;
  }
  const double dblPercent =
      lngCount == 0 ? 0 : lngCount * 100.0 / static_cast<double>(sample.size());
  if (dblPercent > dblMaxControlPercent) return kTextBinary;
  if (blnLf && !blnCr) return kTextLf;
  if (blnCr && !blnLf) return kTextCr;
  return kTextCrLf;
}

}  // namespace

std::int16_t DetectTextEncoding(const std::string& path) {
  FileStart start = ReadFileStart(path, kMarkLength);
  return DetectFromStart(path, start);
}

std::int16_t IsTextFile(const std::string& path, std::int32_t lngSampleSize,
                        double dblMaxControlPercent) {
  std::uintmax_t length = 0;
  return IsTextFile(path, lngSampleSize, dblMaxControlPercent, length);
}

std::int16_t IsTextFile(const std::string& path, std::int32_t lngSampleSize,
                        double dblMaxControlPercent, std::uintmax_t& length) {
  const std::size_t sampleSize = static_cast<std::size_t>(std::max<std::int32_t>(lngSampleSize, 0));
  FileStart start = ReadFileStart(path, std::max(sampleSize, kMarkLength));
  length = start.length;
  switch (const std::int16_t encoding = DetectFromStart(path, start)) {
    case 0:
      return KindFromControlBytes(std::string_view(start.bytes).substr(0, sampleSize),
                                  lngSampleSize, dblMaxControlPercent);
    case 1:
    case 2:
    case 5: return kTextUnicode;
    case 3: return kTextCrLf;
    default:  // an error, or RTF
      return encoding;
  }
}

bool IsTextExtension(const std::string& path) {
  static constexpr std::array<std::string_view, 11> kTextExtensions = {
      "txt", "log", "xml", "htm", "html", "shtm", "shtml", "xhtm", "xhtml", "csv", "prn"};
  const std::string extension = FileExtension(path);
  return std::find(kTextExtensions.begin(), kTextExtensions.end(), extension) !=
         kTextExtensions.end();
}

FileHead ReadFileHead(const std::string& path, int intMaxLines) {
  FileHead head;
  LineReader reader(kHeadBlockSize);
  (void)reader.Open(path);  // a failure is told by reader.Failure() below
  std::string line;
  for (int taken = 0; taken < intMaxLines && reader.ReadLine(line);) {
    if (line.empty()) continue;
    if (taken > 0) head.strHead += "\r\n";
    head.strHead += line;
    ++taken;
  }
  head.intErrorNumber = reader.Failure().Code();
  head.strErrorDescription = reader.Failure().Text();
  return head;
}

}  // namespace tovl
