/*
 * Checks how path fragments move between a comma-separated list and CRLF-separated lines, and how
 * backslashes become this system's '/'.
 */
#include <gtest/gtest.h>

#include "modules/FilepathFragments.h"

namespace tovl {
namespace {

TEST(FilepathFragments, TheListBecomesSortedTrimmedLines) {
  struct Case {
    const char* list;
    const char* lines;
  };
  const Case cases[] = {
      {"", ""},
      {"tmp", "tmp"},
      {" zeta ,Alpha, beta", "Alpha\r\nbeta\r\nzeta"},
      {"b,, ,a", "a\r\nb"},
      {"/old/, .git", ".git\r\n/old/"},
  };
  // Fragments are trimmed, empty ones are dropped and the rest are sorted ignoring case, so '.git'
  // comes before '/old/'.
  for (const Case& c : cases) EXPECT_EQ(FragmentsAsLines(c.list), c.lines) << c.list;
}

TEST(FilepathFragments, TheOtherSeparatorBecomesThisSystems) {
  EXPECT_EQ(WithNativeSeparators("a\\x\r\nA/X\r\n\\\\server\\"), "a/x\r\nA/X\r\n//server/");
}

TEST(FilepathFragments, TheLinesBecomeTheListWithoutBlanksOrFoldedDuplicates) {
  struct Case {
    const char* lines;
    const char* list;
  };
  const Case cases[] = {
      {"", ""},
      {"\r\n   \r\n", ""},
      {"  b  \r\n\r\n a\r\n", "a, b"},
      {"b\na\n", "a, b"},
      {"tmp\r\nTMP\r\nTmp\r\nold", "old, tmp"},
      {"\xE9t\xE9\r\n\xC9T\xC9", "\xE9t\xE9"},  // accented letters fold too
  };
  // Fragments that differ only in case, accented letters included, become one, kept as 'tmp'. The
  // list is joined with ', '.
  for (const Case& c : cases) EXPECT_EQ(FragmentsAsList(c.lines), c.list) << c.lines;
}

TEST(FilepathFragments, ExpandingAndConfirmingMergesTheSpellingsOfOneFragment) {
  // b, a/x and A\X: the backslash turns into this system's separator and the two spellings
  // of a/x are one fragment.
  const std::string lines = FragmentsAsLines("b, a/x, A\\X");
  EXPECT_EQ(lines, "a/x\r\nA\\X\r\nb");
  // FragmentsAsLines keeps the backslash spelling as a separate line; only after
  // WithNativeSeparators does it fold into a/x.
  EXPECT_EQ(FragmentsAsList(WithNativeSeparators(lines)), "a/x, b");
}

}  // namespace
}  // namespace tovl
