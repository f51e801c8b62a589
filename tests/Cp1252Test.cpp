#include <gtest/gtest.h>

#include "common/Cp1252.h"

namespace tovl {
namespace {

TEST(Cp1252, EveryByteSurvivesTheRoundTripThroughUtf8) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
}

TEST(Cp1252, ConvertsTheCharactersThatDifferFromLatin1) {
  struct Case {
    const char* utf8;
    const char* cp1252;
  };
  const Case cases[] = {
      {"\u20AC", "\x80"},              // euro sign
      {"\u0160koda", "\x8Akoda"},      // S caron
      {"\u0152uvre", "\x8Cuvre"},      // OE ligature
      {"\u0178", "\x9F"},              // Y diaeresis
      {"caf\u00E9", "caf\xE9"},        // Latin-1 range
      {"\u201Cq\u201D", "\x93q\x94"},  // curly quotes
      {"\u4E2D", "?"},                 // not in the code page
      {"\xE9t\xE9", "?t?"},            // malformed UTF-8 bytes
      {"\xE2\x82", "??"},              // truncated sequence
      {"\xC0\x80", "??"},              // overlong encoding
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Utf8ToCp1252(c.utf8), c.cp1252) << c.utf8;
  }
  EXPECT_EQ(Cp1252ToUtf8("\x80 \x8A"), "\u20AC \u0160");
}

TEST(Cp1252, ForAPageACharacterTheCodePageLacksIsAReference) {
  EXPECT_EQ(Utf8ToCp1252Html("caf\u00E9 \u20AC \u0416 \U0001F600 ? \xE9"),
            "caf\xE9 \x80 &#1046; &#128512; ? ?");
}

}  // namespace
}  // namespace tovl
