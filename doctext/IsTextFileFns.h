#pragma once
// Which files hold text, and of what kind. IsTextFile looks at the byte-order mark, at the first
// lines of files with a text extension, and at the control bytes of a sample from the start.
#include <cstdint>
#include <string>

namespace tovl {

// The text kind codes of IsTextFile. Above 0 the file is indexed; kTextLf selects ReadLfLine.
inline constexpr std::int16_t kTextOtherError = -9;
inline constexpr std::int16_t kTextEmptyPath = -5;
inline constexpr std::int16_t kTextTooShort = -4;  // fewer than 5 bytes
inline constexpr std::int16_t kTextAccessDenied = -3;
inline constexpr std::int16_t kTextEmptyFile = -2;
inline constexpr std::int16_t kTextMissing = -1;
inline constexpr std::int16_t kTextBinary = 0;
inline constexpr std::int16_t kTextCrLf = 1;  // also no line ends, and every UTF-8 file
inline constexpr std::int16_t kTextLf = 2;
inline constexpr std::int16_t kTextCr = 3;
inline constexpr std::int16_t kTextRtf = 6;
inline constexpr std::int16_t kTextUnicode = 7;  // UTF-16 either way round, UTF-32 big-endian

// The text kind of a file, judged on its first lngSampleSize bytes: binary when more than
// dblMaxControlPercent per cent of them are control bytes (ten times that within the sample's
// first fifth ends the scan early). The index run asks with 8192 and 0.1.
std::int16_t IsTextFile(const std::string& path, std::int32_t lngSampleSize,
                        double dblMaxControlPercent);
// The same, also telling the file's length as the test found it (0 when it could not be had).
std::int16_t IsTextFile(const std::string& path, std::int32_t lngSampleSize,
                        double dblMaxControlPercent, std::uintmax_t& length);

// The first step of IsTextFile: a negative code as above, or 6 for "{\rtf"; 1, 2, 3 and 5 for the
// byte-order marks of UTF-16 little-endian, UTF-16 big-endian, UTF-8 and UTF-32 big-endian (an
// XML file's first two bytes count as such a mark, and a text-extension file whose first lines
// declare UTF-8, or hold E2 80, gets 3); 0 when nothing says what the file is.
std::int16_t DetectTextEncoding(const std::string& path);

// True for the extensions txt, log, xml, htm, html, shtm, shtml, xhtm, xhtml, csv and prn,
// compared without regard to case.
bool IsTextExtension(const std::string& path);

struct FileHead {
  std::string strHead;  // the first non-empty lines, joined by CR LF
  int intErrorNumber = 0;
  std::string strErrorDescription;
};

// Up to intMaxLines non-empty lines from the start of the file, read with the standard reader.
// A read error keeps what was read before it and is reported in the error fields.
FileHead ReadFileHead(const std::string& path, int intMaxLines);

}  // namespace tovl
