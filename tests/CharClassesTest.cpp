/*
 * Tests the single-byte character classes. It covers the table lengths, which bytes IsWordChar
 * accepts with and without digits and extra characters, case folding both ways, accent folding,
 * letter filtering, word splitting, and runs of a repeated character. ShortenPath is checked
 * cutting long paths into a head, "..." and a tail, counted in UTF-8 characters.
 */
#include <gtest/gtest.h>

#include "common/CharClasses.h"

namespace tovl {
namespace {

TEST(CharClasses, TablesHaveTheirDocumentedLengths) {
  // Fixed lengths make any edit to a table show up here; there are two spelling characters per
  // ligature letter.
  EXPECT_EQ(strCapitalLetters.size(), 59u);
  EXPECT_EQ(strSmallLetters.size(), 60u);
  EXPECT_EQ(strLetters.size(), 119u);
  EXPECT_EQ(strAccentedCapitals.size(), 30u);
  EXPECT_EQ(strAccentedSmall.size(), 30u);
  EXPECT_EQ(strAccentedLetters.size(), 59u);
  EXPECT_EQ(strUnaccentedLetters.size(), 59u);
  EXPECT_EQ(strLigatureSpellings.size(), 2 * strLigatureLetters.size());
}

TEST(CharClasses, IsWordChar) {
  struct Case {
    char ch;
    bool digits;
    const char* extra;
    bool expected;
  };
  // The extra string adds characters counted as word characters, as "-_" does for '-'; the zero
  // byte is never one, even with digits on.
  const Case cases[] = {
      {'\xE9', false, "", true},   // é
      {'\x9A', false, "", false},  // š lies outside the letter ranges
      {'\x8C', false, "", false},  // Œ
      {'\xD7', false, "", false},  // multiplication sign
      {'\xF7', false, "", false},  // division sign
      {'\xFF', false, "", true},   // ÿ
      {'\xC0', false, "", true},   // À
      {'7', false, "", false},    {'7', true, "", true},   {'-', false, "", false},
      {'-', false, "-_", true},   {'\0', true, "", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsWordChar(c.ch, c.digits, c.extra), c.expected)
        << "code " << int(static_cast<unsigned char>(c.ch));
  }
}

TEST(CharClasses, CaseFolding) {
  struct Case {
    const char* upper;
    const char* lower;
  };
  const Case bothWays[] = {
      {"ABC XYZ 09!", "abc xyz 09!"},
      {"\x9F", "\xFF"},                  // Ÿ ÿ
      {"\x8A\x8C\x8E", "\x9A\x9C\x9E"},  // Š Œ Ž
      {"\xC6\xDE\xC9", "\xE6\xFE\xE9"},  // Æ Þ É
  };
  for (const Case& c : bothWays) {
    EXPECT_EQ(LowerCase(c.upper), c.lower);
    EXPECT_EQ(UpperCase(c.lower), c.upper);
  }
  // These bytes have no counterpart, so folding leaves them unchanged.
  EXPECT_EQ(UpperCase("\xDF\xB5\xD7\xF7"), "\xDF\xB5\xD7\xF7");  // ß µ × ÷ have no other case here
  EXPECT_EQ(LowerCase("\xD7"), "\xD7");
}

TEST(CharClasses, FoldAccents) {
  struct Case {
    const char* in;
    const char* out;
  };
  // Some letters fold into two letters, so the result can be longer than the input, as "Strasse"
  // shows.
  const Case cases[] = {
      {"\x8Cuvre", "Oeuvre"},
      {"Stra\xDF"
       "e",
       "Strasse"},
      {"\xC5ngstr\xF6m", "Angstroem"},
      {"\xE9t\xE9 \xC7"
       "a",
       "ete Ca"},
      {"\xD0\xF0", "D\xF0"},  // ð has no base letter
      {"\x9Akoda \xFF", "skoda y"},
      {"plain", "plain"},
  };
  for (const Case& c : cases) EXPECT_EQ(FoldAccents(c.in), c.out) << c.in;
}

TEST(CharClasses, LettersOnlyAndIsAllLetters) {
  // Each rejected byte becomes one space, so the length is kept; with digits on, only '-' and the
  // other non-letter are blanked.
  EXPECT_EQ(LettersOnly("a1-\x9A\xD7z", false), "a  \x9A z");
  EXPECT_EQ(LettersOnly("a1-\x9A\xD7z", true), "a1 \x9A z");
  // The second argument lists characters allowed besides letters; an empty text counts as all
  // letters.
  EXPECT_TRUE(IsAllLetters("", ""));
  EXPECT_TRUE(IsAllLetters("caf\xE9 cr\xE8me*", " *"));
  EXPECT_FALSE(IsAllLetters("caf\xE9 cr\xE8me*", " "));
  EXPECT_FALSE(IsAllLetters("abc1", " *"));
}

TEST(CharClasses, SplitIntoWords) {
  struct Case {
    const char* text;
    WordCase wordCase;
    const char* joiner;
    const char* prefix;
    bool digits;
    std::vector<std::string> words;
  };
  // The joiner keeps "*" attached to a word ("cafe*") but drops it standing alone; the prefix "+"
  // is kept only at a word's start ("+b", while "c+" gives "c").
  const Case cases[] = {
      {"caf\xE9-cr\xE8me *", WordCase::Unchanged, "*", "", false, {"caf\xE9", "cr\xE8me"}},
      {"cafe*", WordCase::Unchanged, "*", "", false, {"cafe*"}},
      {"  Rose is A rose ", WordCase::Lower, "*", "", false, {"rose", "is", "a", "rose"}},
      {"abc", WordCase::Upper, "", "", false, {"ABC"}},
      {"win32 x", WordCase::Unchanged, "", "", false, {"win", "x"}},
      {"win32 x", WordCase::Unchanged, "", "", true, {"win32", "x"}},
      {"\x9Akoda", WordCase::Unchanged, "", "", false, {"\x9Akoda"}},
      {"a +b c+", WordCase::Unchanged, "", "+", false, {"a", "+b", "c"}},
      {"a b", WordCase::Unchanged, "", " ", false, {"a", "b"}},
      {"", WordCase::Unchanged, "*", "", false, {}},
      {" .,; ", WordCase::Unchanged, "*", "", false, {}},
  };
  for (const Case& c : cases) {
    // Stale entries show that SplitIntoWords clears the list; the words start at index 1 after an
    // empty element 0, and the return value counts them.
    std::vector<std::string> words{"stale", "entries"};
    const int n = SplitIntoWords(c.text, words, c.wordCase, c.joiner, c.prefix, c.digits);
    std::vector<std::string> expected{""};
    expected.insert(expected.end(), c.words.begin(), c.words.end());
    EXPECT_EQ(n, static_cast<int>(c.words.size())) << c.text;
    EXPECT_EQ(words, expected) << c.text;
  }
}

TEST(CharClasses, HasRunOf) {
  struct Case {
    const char* s;
    int n;
    bool expected;
  };
  // A count of 0 or below is always false, and "abab" has no two equal characters side by side.
  const Case cases[] = {
      {"abbbbc", 4, true}, {"abbbc", 4, false}, {"aaaa", 4, true}, {"11110", 4, true},
      {"aaa", 4, false},   {"a", 1, true},      {"", 1, false},    {"aa", 0, false},
      {"aab", -1, false},  {"abab", 2, false},
  };
  for (const Case& c : cases) EXPECT_EQ(HasRunOf(c.s, c.n), c.expected) << c.s << " " << c.n;
}

TEST(CharClasses, ShortenPath) {
  std::string path;
  for (int i = 0; i < 100; ++i) path += static_cast<char>('a' + i % 26);
  bool shortened = false;
  const std::string shortPath = ShortenPath(path, 80, shortened);
  EXPECT_TRUE(shortened);
  // The 100 characters are cut to 80: 3 from the head, "...", and the last 74.
  EXPECT_EQ(shortPath, path.substr(0, 3) + "..." + path.substr(26));
  EXPECT_EQ(shortPath.size(), 80u);

  // 9 is too small to shorten and 100 and 150 are not exceeded, so the path comes back unchanged.
  for (const int limit : {9, 100, 150}) {
    shortened = false;
    EXPECT_EQ(ShortenPath(path, limit, shortened), path);
    EXPECT_FALSE(shortened);
  }

  // A path is UTF-8: counted and cut in characters, a byte that is not UTF-8 being one.
  const std::string cjk = "\xE6\x97\xA5";
  const std::string wide = cjk + cjk + cjk + cjk + "\xE9" + std::string(70, 'x') + cjk + "\xE9";
  // The path has 78 characters; at limit 10 the result keeps 3 multibyte characters, "...", 2 x's
  // and the last 2 characters, which is 10 characters but more bytes.
  EXPECT_EQ(ShortenPath(wide, 10, shortened),
            cjk + cjk + cjk + "..." + std::string(2, 'x') + cjk + "\xE9");
  shortened = false;
  EXPECT_EQ(ShortenPath(wide, 77, shortened), wide);
  EXPECT_FALSE(shortened);
}

}  // namespace
}  // namespace tovl
