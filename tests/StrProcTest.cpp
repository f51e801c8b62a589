/*
 * Tests the string helpers: Str's number formatting, Val's lenient number reading, trimming and
 * stripping, and the plain and case-folding replace-all functions.
 */
#include <gtest/gtest.h>

#include "common/StrProc.h"

namespace tovl {
namespace {

TEST(StrProc, StrPutsABlankBeforeNonNegativeNumbers) {
  EXPECT_EQ(Str(5), " 5");
  EXPECT_EQ(Str(0), " 0");
  EXPECT_EQ(Str(-3), "-3");
  EXPECT_EQ(Str(32000), " 32000");
}

TEST(StrProc, Val) {
  struct Case {
    const char* s;
    double value;
  };
  // Val reads a leading number, skipping blanks inside it, and stops at the first character that
  // cannot continue it. It takes e or D as an exponent and ignores one with no digits. No number,
  // or one out of range, gives 0.
  const Case cases[] = {
      {"400", 400}, {"  4000 ", 4000}, {"1 000", 1000},   {"12abc", 12},   {"-7", -7}, {"+7", 7},
      {"2.5", 2.5}, {".5", 0.5},       {"1e3", 1000},     {"1D2", 100},    {"1e", 1},  {"abc", 0},
      {"", 0},      {"-", 0},          {"3.14.15", 3.14}, {"1e999999", 0},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(Val(c.s), c.value) << c.s;
}

TEST(StrProc, TrimStripTrailingRemoveBlanks) {
  EXPECT_EQ(Trim("  a b  "), "a b");
  EXPECT_EQ(Trim("   "), "");
  // Only blanks are trimmed; a tab stays.
  EXPECT_EQ(Trim("\ta "), "\ta");

  std::string path = "/docs///";
  StripTrailing(path, "/");
  EXPECT_EQ(path, "/docs");
  std::string text = "abab";
  // The suffix is stripped again and again until the text no longer ends with it; an empty suffix
  // strips nothing.
  StripTrailing(text, "ab");
  EXPECT_EQ(text, "");
  text = "keep";
  StripTrailing(text, "");
  EXPECT_EQ(text, "keep");

  EXPECT_EQ(RemoveBlanks(" a b  c "), "abc");
}

TEST(StrProc, ReplaceAllNoCase) {
  struct Case {
    const char* text;
    const char* find;
    const char* replacement;
    const char* expected;
  };
  const Case cases[] = {
      {"Hello hello HELLO", "hello", "x", "x x x"},
      {"caf\xC9 caf\xE9", "CAF\xC9", "bar", "bar bar"},  // accented letters fold too
      {"aabb", "ab", "", ""},                            // a replacement makes a new match
      {"xAAAy", "aa", "b", "xbAy"},
      {"nothing here", "zz", "y", "nothing here"},
      {"abc", "", "y", "abc"},
      {"Ab ab", "ab", "[ab]", "[ab] [ab]"},  // replacement holding find: one pass
      {"a.b", ".", "\\.", "a\\.b"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReplaceAllNoCase(c.text, c.find, c.replacement), c.expected) << c.text;
  }
}

TEST(StrProc, ReplaceAllIsOnePassAndCaseSensitive) {
  EXPECT_EQ(ReplaceAll("&amp;lt; &AMP;", "&amp;", "&"), "&lt; &AMP;");
  // The leftmost match is replaced and the result is not scanned again, so "aaa" gives "aa", not
  // "a".
  EXPECT_EQ(ReplaceAll("aaa", "aa", "a"), "aa");
  EXPECT_EQ(ReplaceAll("x", "", "y"), "x");
}

}  // namespace
}  // namespace tovl
