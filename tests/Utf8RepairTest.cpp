#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "doctext/Utf8Repair.h"

namespace tovl {
namespace {

// The repairs transcribed step by step, with 1-based positions, as the oracle for the sweeps.
std::size_t InStr(std::size_t start, const std::string& text, std::string_view find) {
  if (start > text.size()) return 0;
  const std::size_t p = text.find(find, start - 1);
  return p == std::string::npos ? 0 : p + 1;
}

std::string Replace(const std::string& text, std::string_view find, std::string_view with) {
  std::string out;
  std::size_t i = 0;
  while (i < text.size()) {
    if (text.compare(i, find.size(), find) == 0) {
      out += with;
      i += find.size();
    } else {
      out += text[i++];
    }
  }
  return out;
}

unsigned char Byte(const std::string& text, std::size_t position) {
  return static_cast<unsigned char>(text[position - 1]);
}

std::string LiteralRepairUtf8Latin(std::string text) {
  std::size_t a = 1;
  for (;;) {
    const std::size_t p = InStr(a, text, "\xC2");
    if (p == 0 || p == text.size()) break;
    const unsigned char x = Byte(text, p + 1);
    const std::string pair = std::string("\xC2") + static_cast<char>(x);
    if (x >= 0x80 && x <= 0x9F) text = Replace(text, pair, "");
    if (x >= 0xA0 && x <= 0xBF) text = Replace(text, pair, std::string(1, static_cast<char>(x)));
    a = p + 1;
  }
  a = 1;
  for (;;) {
    const std::size_t p = InStr(a, text, "\xC3");
    if (p == 0 || p == text.size()) break;
    const unsigned char x = Byte(text, p + 1);
    const std::string pair = std::string("\xC3") + static_cast<char>(x);
    if (x >= 0x80 && x <= 0xBF)
      text = Replace(text, pair, std::string(1, static_cast<char>(x + 0x40)));
    a = p + 1;
  }
  return Replace(text, "\xC4\x8D", "c");
}

std::string LiteralRepairUtf8Punctuation(std::string text) {
  struct Mark {
    unsigned char x;
    const char* spelling;
  };
  static const Mark marks[] = {
      {0x90, "-"},  {0x91, "-"},   {0x92, "-"},    {0x93, "-"},  {0x94, " -- "},
      {0x95, "--"}, {0x96, "|"},   {0x97, "\x89"}, {0x98, "'"},  {0x99, "'"},
      {0x9A, "'"},  {0x9B, "'"},   {0x9C, "\""},   {0x9D, "\""}, {0x9E, "\""},
      {0x9F, "\""}, {0xA2, " . "}, {0xA6, "..."},  {0xB9, "<"},  {0xBA, ">"},
  };
  const std::size_t p = InStr(1, text, "\xE2\x80");
  if (p == 0 || p + 2 > text.size()) return text;
  const unsigned char x = Byte(text, p + 2);
  bool listed = false;
  for (const Mark& m : marks) listed = listed || m.x == x;
  if (!listed) return text.substr(0, p - 1) + text.substr(p + 2);
  for (const Mark& m : marks) {
    text = Replace(text, std::string("\xE2\x80") + static_cast<char>(m.x), m.spelling);
  }
  return text;
}

std::string Latin(std::string text) {
  RepairUtf8Latin(text);
  return text;
}

std::string Punctuation(std::string text) {
  RepairUtf8Punctuation(text);
  return text;
}

TEST(Utf8Repair, LatinCases) {
  struct Case {
    std::string text;
    std::string expected;
  };
  const Case cases[] = {
      {"plain ascii", "plain ascii"},
      {"caf\xC3\xA9", "caf\xE9"},                // e-acute
      {"\xC3O\xC3\xA9", "\xC3O\xE9"},            // C3 before a letter stays, the pass goes on
      {"end\xC2", "end\xC2"},                    // lead byte at the very end
      {"\xC2\xA0nbsp\xC2\xA9", "\xA0nbsp\xA9"},  // C2 A0-BF become the second byte
      {"a\xC2\x85z", "az"},                      // C1 controls vanish
      {"\xC4\x8D"
       "esky",
       "cesky"},  // c-caron
      {"\xC3\xA9\xC3\xA9\xC3\xA9", "\xE9\xE9\xE9"},
      {"\xC3\x83\xC2\xA9", "\xC3\xA9"},            // passes run one after the other
      {"\xC2\x81\xC2\xA9", "\xC2\xA9"},            // the byte after a removed pair is skipped
      {"\xC2\x81\xC2\xA9 \xC2\xA9", "\xA9 \xA9"},  // ... until the same pair turns up again
      {"\xC2\xC2\xA9", "\xC2\xA9"},                // a replaced pair makes a new one
      {"\xC2\xC2\xA9 \xC2\xA9", "\xC2\xA9 \xA9"},
      {"\xC2\xC2\x81\x81", "\xC2\x81"},  // a removed pair makes a new one
      {"\xC2\xC2\x81\x81 \xC2\x81", "\xC2\x81 "},
      {"\xC3\xC3\xA9", "\xC3\xE9"},
      {"\xE9t\xE9", "\xE9t\xE9"},  // Windows-1252 text is left alone
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Latin(c.text), c.expected) << testing::PrintToString(c.text);
    EXPECT_EQ(LiteralRepairUtf8Latin(c.text), c.expected) << testing::PrintToString(c.text);
  }
}

TEST(Utf8Repair, PunctuationCases) {
  struct Case {
    std::string text;
    std::string expected;
  };
  const Case cases[] = {
      {"don\xE2\x80\x99t won\xE2\x80\x99t", "don't won't"},
      {"\xE2\x80\x9Cq\xE2\x80\x9D \xE2\x80\x94 \xE2\x80\xA6", "\"q\"  --  ..."},
      {"a\xE2\x80\x93"
       "b\xE2\x80\x97",
       "a-b\x89"},
      {"\xE2\x80\xB9x\xE2\x80\xBA \xE2\x80\xA2", "<x>  . "},
      {"\xE2\x80\xA0 dagger \xE2\x80\x99s",
       " dagger \xE2\x80\x99s"},                                  // unlisted first: only it goes
      {"\xE2\x80\x99 then \xE2\x80\xA0", "' then \xE2\x80\xA0"},  // listed first: unlisted stay
      {"tail\xE2\x80", "tail\xE2\x80"},                           // no third byte
      {"\xE2\x82\xAC \xE2\x80\x99", "\xE2\x82\xAC '"},            // euro sign is not E2 80
      {"\xE2\x80\xE2\x80\x99", "\x80\x99"},                       // first triple E2 80 E2
      {"\xE2\x80\x99\xE2\x80\xE2\x80\x99", "'\xE2\x80'"},
      {"no marks", "no marks"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Punctuation(c.text), c.expected) << testing::PrintToString(c.text);
    EXPECT_EQ(LiteralRepairUtf8Punctuation(c.text), c.expected) << testing::PrintToString(c.text);
  }
}

// Short texts over the bytes that matter, so that every interplay of lead bytes, pairs and
// triples turns up many times.
TEST(Utf8Repair, SweepsAgreeWithTheStepByStepRepairs) {
  const unsigned char alphabet[] = {0xC2, 0xC3, 0xC4, 0x8D, 0x81, 0x9F, 0xA0, 0xA9, 0xBF, 'O',
                                    'a',  0xE2, 0x80, 0x99, 0x94, 0xA0, 0x97, 0xA6, 0x40};
  std::mt19937 random(1234);
  std::uniform_int_distribution<std::size_t> pick(0, sizeof alphabet - 1);
  std::uniform_int_distribution<int> length(0, 14);
  for (int i = 0; i < 200000; ++i) {
    std::string text;
    for (int n = length(random); n > 0; --n) text += static_cast<char>(alphabet[pick(random)]);
    ASSERT_EQ(Latin(text), LiteralRepairUtf8Latin(text)) << testing::PrintToString(text);
    ASSERT_EQ(Punctuation(text), LiteralRepairUtf8Punctuation(text))
        << testing::PrintToString(text);
  }
}

// The maximal runs of ASCII letters of a text, in order.
std::vector<std::string> AsciiLetterRuns(const std::string& text) {
  std::vector<std::string> runs;
  bool inRun = false;
  for (const char c : text) {
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (letter && !inRun) runs.emplace_back();
    if (letter) runs.back() += c;
    inRun = letter;
  }
  return runs;
}

TEST(Utf8Repair, TextsWhoseAsciiLettersTheRepairsKeep) {
  struct Case {
    std::string text;
    bool kept;
  };
  const Case cases[] = {
      {"plain text", true},
      {"a\xC2\xA0"
       "b",
       true},                     // a no-break blank becomes one character
      {"it\xE2\x80\x99s", true},  // a quote mark becomes "'"
      {"ol\xC2\x85"
       "d",
       false},  // the pair is removed: "old"
      {"\xC4\x8D"
       "old",
       false},  // "cold"
      {"\xC3\x84\x8D"
       "old",
       false},  // C3 84 becomes C4, then "cold"
      {"\xC3\xA9t\xC3\xA9", false},
      {"gar\xE2\x80\x8F"
       "den",
       false},  // an unlisted mark is removed: "garden"
      {"garden\xE2\x80", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RepairsMakeNoAsciiLetters(c.text), c.kept) << testing::PrintToString(c.text);
  }
  // Where it says so, the repaired text has the same runs of ASCII letters.
  const unsigned char alphabet[] = {0xC2, 0xC3, 0xC4, 0x8D, 0x81, 0x9F, 0xA0, 0xA9, 0xBF, 'O',
                                    'a',  0xE2, 0x80, 0x99, 0x94, 0x8F, 0x84, ' ',  'b'};
  std::mt19937 random(99);
  std::uniform_int_distribution<std::size_t> pick(0, sizeof alphabet - 1);
  std::uniform_int_distribution<int> length(0, 14);
  for (int i = 0; i < 200000; ++i) {
    std::string text;
    for (int n = length(random); n > 0; --n) text += static_cast<char>(alphabet[pick(random)]);
    if (!RepairsMakeNoAsciiLetters(text)) continue;
    ASSERT_EQ(AsciiLetterRuns(Punctuation(Latin(text))), AsciiLetterRuns(text))
        << testing::PrintToString(text);
  }
}

}  // namespace
}  // namespace tovl
