/*
 * Checks both directions of the text conversion between the program's single-byte code page and
 * QString, including how line ends are rewritten and how characters outside the code page are
 * handled. Paths are checked as a separate conversion, because they keep the file system's UTF-8
 * bytes.
 */
#include <gtest/gtest.h>

#include <string>

#include "windows/QtText.h"

namespace tovl {
namespace {

TEST(QtText, EveryCodePageCharacterCrossesTheWidgetsAndBack) {
  std::string all;
  // Takes every byte from 1 to 255 except CR and LF, which ToQString rewrites.
  for (int byte = 1; byte < 256; ++byte) {
    if (byte != '\r' && byte != '\n') all += static_cast<char>(byte);
  }
  const QString shown = ToQString(all);
  // One QChar for each byte, so no byte turns into a surrogate pair or a dropped character.
  EXPECT_EQ(shown.size(), static_cast<qsizetype>(all.size()));
  // With 10 and 13 left out, each byte b above 13 sits at index b - 3; for example, 0x80 is at
  // index 0x7D.
  EXPECT_EQ(shown[0x80 - 3], QChar(0x20AC));  // the euro sign
  EXPECT_EQ(shown[0xE9 - 3], QChar(0xE9));
  EXPECT_EQ(FromQString(shown), all);
}

TEST(QtText, LineEndsAndCharactersOutsideTheCodePage) {
  struct Case {
    QString widget;
    std::string program;
  };
  // Writing back widens "\n" to "\r\n". Each character outside the code page becomes one "?",
  // including the emoji, even though it takes two QChars.
  const Case cases[] = {
      {QString::fromUtf8("Caf\u00e9\nline 2\n"), "Caf\xE9\r\nline 2\r\n"},
      {QString::fromUtf8("\u4e2d and \U0001F600."), "? and ?."},
  };
  for (const Case& c : cases) EXPECT_EQ(FromQString(c.widget), c.program);
  // "\r\n" becomes "\n", a lone "\r" is dropped, and a lone "\n" is kept.
  EXPECT_EQ(ToQString("a\r\nb\rc\n"), QString("a\nbc\n"));
}

TEST(QtText, PathsAreTheFileSystemsBytes) {
  // The path's bytes are UTF-8, not the code page, and they must come back unchanged.
  const std::string path = "/tmp/Caf\xC3\xA9/r\xC3\xA9sum\xC3\xA9.txt";
  EXPECT_EQ(PathToQString(path), QString::fromUtf8("/tmp/Caf\u00e9/r\u00e9sum\u00e9.txt"));
  EXPECT_EQ(PathFromQString(PathToQString(path)), path);
}

}  // namespace
}  // namespace tovl
