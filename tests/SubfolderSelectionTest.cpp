/*
 * Tests choosing subfolders: ticking them by a list of names, the rule that empty or unreadable
 * ones stay unticked, the summary of what is chosen and the cutting of long names for captions.
 * Folder builds a Subfolder by hand, so no disk is needed. Ticked shows the tick states as a
 * string of '0' and '1' in list order.
 */
#include <gtest/gtest.h>

#include "common/NumberFormat.h"
#include "modules/SubfolderSelection.h"

namespace tovl {
namespace {

// The details text of a non-empty folder is 35 characters long, and the caption test depends on
// that exact length.
Subfolder Folder(std::string name, bool empty = false, double size = 0, bool lowerBound = false) {
  Subfolder subfolder;
  subfolder.name = std::move(name);
  subfolder.details =
      empty ? "{no files and no subfolders}" : "{1 file and no subfolders, 1 bytes}";
  subfolder.emptyOrUnreadable = empty;
  subfolder.size = size;
  subfolder.sizeIsLowerBound = lowerBound;
  return subfolder;
}

std::string Ticked(const std::vector<Subfolder>& subfolders) {
  std::string ticked;
  for (const Subfolder& subfolder : subfolders) ticked += subfolder.ticked ? '1' : '0';
  return ticked;
}

TEST(SubfolderSelection, PassedNamesTickTheirSubfolders) {
  struct Case {
    const char* what;
    std::vector<Subfolder> subfolders;
    const char* names;
    const char* ticked;
  };
  const Case cases[] = {
      {"nothing passed", {Folder("a"), Folder("b")}, "", "00"},
      {"lines, blanks and empty lines",
       {Folder("a"), Folder("b"), Folder("c")},
       "  c \r\n\r\na\r\n",
       "101"},
      {"another letter case", {Folder("Docs"), Folder("notes")}, "DOCS\r\nNotes", "11"},
      {"accented letters in another case", {Folder("\xE9t\xE9")}, "\xC9T\xC9", "1"},
      {"the exact name before another case", {Folder("Docs"), Folder("docs")}, "docs", "01"},
      {"an empty folder stays unticked", {Folder("a", true), Folder("b")}, "a\r\nb", "01"},
      {"unknown names", {Folder("a")}, "z", "0"},
  };
  // Each case is copied, so ticking one case leaves the others unchanged. Every subfolder starts
  // ticked, which shows that TickNames also unticks the subfolders that are not named. Names are
  // separated by CRLF, surrounding blanks and empty lines are ignored, and letter case does not
  // matter unless a name matches exactly: "docs" ticks only "docs", not "Docs".
  for (Case c : cases) {
    for (Subfolder& subfolder : c.subfolders) subfolder.ticked = true;
    TickNames(c.subfolders, c.names);
    EXPECT_EQ(Ticked(c.subfolders), c.ticked) << c.what;
  }
}

// SetTicked returns false and leaves an empty subfolder unticked, and SetAllTicked skips it too.
// TickedNames ends each ticked name with CRLF and gives "" when nothing is ticked.
TEST(SubfolderSelection, EmptyOrUnreadableSubfoldersCannotBeTicked) {
  std::vector<Subfolder> subfolders = {Folder("a"), Folder("empty", true), Folder("c")};
  EXPECT_FALSE(SetTicked(subfolders[1], true));
  EXPECT_TRUE(SetTicked(subfolders[2], true));
  EXPECT_EQ(Ticked(subfolders), "001");
  SetAllTicked(subfolders, true);
  EXPECT_EQ(Ticked(subfolders), "101");
  EXPECT_EQ(TickedNames(subfolders), "a\r\nc\r\n");
  SetAllTicked(subfolders, false);
  EXPECT_EQ(Ticked(subfolders), "000");
  EXPECT_EQ(TickedNames(subfolders), "");
}

// Only folders 0 and 1 have sizes (1 Mb and 2 Mb), and folder 2 carries the lower-bound flag. The
// first c.ticked folders are ticked, so 2 ticked give "3.00 Mb", while 1200 ticked include folder
// 2 and give "over 3.00 Mb". With none ticked, no total line appears. When all are ticked, the
// count is printed without grouping.
TEST(SubfolderSelection, TheSummaryCountsTheTickedAndTotalsTheirSizes) {
  const NumberFormat saved = CurrentNumberFormat();
  SetNumberFormat({'.', ','});
  std::vector<Subfolder> subfolders;
  for (int k = 0; k < 1500; ++k) subfolders.push_back(Folder(std::to_string(k)));
  subfolders[0].size = 1024 * 1024;
  subfolders[1].size = 2 * 1024 * 1024;
  subfolders[2].sizeIsLowerBound = true;
  struct Case {
    int ticked;
    bool withTotal;
    const char* summary;
  };
  const Case cases[] = {
      {0, true, "No subfolders selected."},
      {1, true, "One subfolder selected.\r\nA total of 1.00 Mb."},
      {2, false, "2 selected (of 1,500)."},
      {2, true, "2 selected (of 1,500).\r\nA total of 3.00 Mb."},
      {1200, true, "1,200 selected (of 1,500).\r\nA total of over 3.00 Mb."},
      {1500, false, "All 1500 subfolders selected."},
  };
  for (const Case& c : cases) {
    for (int k = 0; k < 1500; ++k) subfolders[static_cast<std::size_t>(k)].ticked = k < c.ticked;
    const SelectionTotals totals = TotalsOf(subfolders);
    EXPECT_EQ(totals.ticked, c.ticked);
    EXPECT_EQ(SelectionSummary(totals, 1500, c.withTotal), c.summary);
  }
  SetNumberFormat(saved);
}

TEST(SubfolderSelection, ALongNameIsCutToLeaveRoomForTheDetails) {
  const std::string details = "{1 file and no subfolders, 1 bytes}";  // 35 characters
  struct Case {
    std::string name;
    std::string captionName;
  };
  const std::string fits(47, 'n');  // with a blank and the details, 83 characters
  const Case cases[] = {
      {"short", "short "},
      {fits, fits + " "},
      // A text of 84 characters is cut at 49: the whole name and its blank, then " ... ".
      {fits + "x", fits + "x  ... "},
      {std::string(120, 'n'), std::string(49, 'n') + " ... "},
      // A two-byte character astride the cut is left out whole.
      {std::string(48, 'n') + "\xC3\xA9" + std::string(20, 'n'), std::string(48, 'n') + " ... "},
  };
  for (const Case& c : cases) {
    Subfolder subfolder = Folder(c.name);
    EXPECT_EQ(subfolder.details, details);
    EXPECT_EQ(CaptionName(subfolder), c.captionName) << c.name;
    // The caption plus the details never exceeds 89 characters, which is the 84-character limit
    // plus the five characters of " ... ".
    EXPECT_LE(CaptionName(subfolder).size() + details.size(), 84u + 5u);
  }
}

}  // namespace
}  // namespace tovl
