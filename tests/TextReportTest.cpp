/*
 * Tests the plain-text search report that GenerateTextReport builds from the inputs ReportTest
 * gathers: the form fields, the expanded words, the found files and the extract limit. Report runs
 * the generator again each time and returns the text the host's display holds, so every call
 * reflects the fixture's current state. As the header cases spell out, lines end in CRLF. The
 * tests cover the whole layout, the header variants, the extract limit, stopping through the
 * display's close caption and a full report buffer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "modules/Reports.h"
#include "tests/ReportFixture.h"

namespace tovl {
namespace {

class TextReportTest : public ReportTest {
 protected:
  // Returns a reference into the host's display. It stays valid only until the next report
  // replaces that text.
  const std::string& Report() {
    GenerateTextReport(Input(), host);
    return host.Display().Text();
  }
};

// The words are given unsorted, and the final check shows the report sorts the list in place. The
// titles have their entities decoded: "&amp;" gives "&", "&quot;" gives a quote mark and "&#151;"
// gives "--". Files are ordered by how often the words occur: five extracts for the first file,
// then one each for the others, 7 in all. Only the first file's description is printed.
TEST_F(TextReportTest, AFinishedReport) {
  form.txbSearchWords = "river* bank";
  form.chkSortMatches = true;
  form.chkDisplayDescriptions = true;
  words = {"river", "bank", "rivers"};
  Found("a/first.htm", "<p>" + FiveRivers() + "</p>", "First &amp; best", "About the river.");
  Found("b/second.htm", "<b>Bank</b> of the river", "Second &quot;file&quot; &#151; two",
        "Not HTML file");
  Found("c/big.htm", std::string(12000, ' ') + "River bank", "Big");
  const std::string top = temp_.Path();
  std::vector<std::string> lines = {
      "Search words: river* bank",
      "Expanded: bank, river, rivers",
      "",
      "Search type: Any word",
      "Files found: 3",
      "",
      "Results displayed in order of decreasing search word occurrence.",
      "",
      "First & best",
      "Description: About the river.",
      top + "a/first.htm",
  };
  lines.insert(lines.end(), kFiveRiverLines.begin(), kFiveRiverLines.end());
  lines.insert(lines.end(), {
                                "Number of extracts: 5",
                                "",
                                "Second \"file\" -- two",
                                top + "b/second.htm",
                                "2} ... Bank of the river ...",
                                "",
                                "Big",
                                top + "c/big.htm",
                                "9} ... River bank ...",
                                "",
                                "All occurrences are displayed.",
                                "Number of extracts = 7",
                            });
  EXPECT_EQ(Report(), Lines(lines));
  EXPECT_EQ(words, (std::vector<std::string>{"bank", "river", "rivers"}));
  const LargeDisplay& display = host.Display();
  EXPECT_EQ(display.caption, "Search results");
  EXPECT_EQ(display.closeCaption, "Close");
  EXPECT_TRUE(display.copyEnabled);
}

// The header varies with the search. One word gives the singular "Search word". An index of one
// file drops the "Files found" line. A single-file search prints its path instead of the count. Up
// to twenty expanded words are listed, and a twenty-first word replaces the list with a note. The
// "Search type" line appears only in the cases with more than one actual word.
TEST_F(TextReportTest, TheHeaderTellsWhatWasSearched) {
  struct Case {
    const char* what;
    std::string typed;
    std::vector<std::string> words;
    std::int16_t filesInIndex;
    bool singleFile;
    std::string header;
  };
  std::vector<std::string> twenty;
  std::string twentyListed;
  // Builds the words "sta" through "stt" and their comma-separated listing.
  for (char c = 'a'; c < 'a' + 20; ++c) {
    twenty.push_back(std::string("st") + c);
    twentyListed += (twentyListed.empty() ? "" : ", ") + twenty.back();
  }
  std::vector<std::string> twentyOne = twenty;
  twentyOne.push_back("stu");
  const Case cases[] = {
      {"one word", "garden", {"garden"}, 5, false, "Search word: garden\r\nFiles found: 1\r\n\r\n"},
      {"an index of one file", "garden", {"garden"}, 1, false, "Search word: garden\r\n\r\n"},
      {"a single file",
       "garden",
       {"garden"},
       5,
       true,
       "Search word: garden\r\nFile: " + temp_.Path() + "x.htm\r\n\r\n"},
      {"twenty expanded words are listed", "st*", twenty, 5, false,
       "Search words: st*\r\nExpanded: " + twentyListed +
           "\r\n\r\nSearch type: Any word\r\nFiles found: 1\r\n\r\n"},
      {"more than twenty are not", "st*", twentyOne, 5, false,
       "Search words: st*\r\nThere are more than 20 actual search words.\r\n\r\n"
       "Search type: Any word\r\nFiles found: 1\r\n\r\n"},
  };
  Found("x.htm", "nothing", "Title");
  // The file is registered once; Searched resets the search inputs for each case.
  for (const Case& c : cases) {
    Searched(c.typed, c.words, c.filesInIndex, c.singleFile);
    EXPECT_EQ(Report(), c.header + "Title\r\n" + temp_.Path() +
                            "x.htm\r\n\r\nAll occurrences are displayed.\r\n")
        << c.what;
  }
}

// With the limit below the five occurrences, the count notes how many were possible: "(5
// possible)" at 3, but only "(more than 4 possible)" at 1. A different closing note follows in
// each case. At 5, every occurrence fits and the ordinary closing lines appear.
TEST_F(TextReportTest, LimitedExtracts) {
  struct Case {
    std::int16_t max;
    std::vector<std::string> tail;
  };
  const Case cases[] = {
      {3,
       {kFiveRiverLines[0], kFiveRiverLines[1], kFiveRiverLines[2],
        "Number of extracts: 3 (5 possible)", "",
        "A maximum of 3 extracts were requested.  Some occurrences are not included above.."}},
      {1,
       {kFiveRiverLines[0], "Number of extracts: 1 (more than 4 possible)", "",
        "At most one extract was requested. Some occurrences are not included above."}},
      {5,
       {kFiveRiverLines[0], kFiveRiverLines[1], kFiveRiverLines[2], kFiveRiverLines[3],
        kFiveRiverLines[4], "Number of extracts: 5", "", "All occurrences are displayed.",
        "Number of extracts = 5"}},
  };
  form.txbSearchWords = "river";
  Found("rivers.txt", FiveRivers(), "Not HTML or DOCX file");
  for (const Case& c : cases) {
    maxNumExtracts = c.max;
    std::vector<std::string> lines = {"Search word: river", "Files found: 1", "",
                                      "Not HTML or DOCX file", temp_.Path() + "rivers.txt"};
    lines.insert(lines.end(), c.tail.begin(), c.tail.end());
    EXPECT_EQ(Report(), Lines(lines)) << c.max;
  }
}

// The display's close caption is set to "Close" on the second time events are let through, which
// ends the report after the first extract with no closing note. Copying stays enabled.
TEST_F(TextReportTest, StopEndsTheReportBeforeTheNextExtract) {
  form.txbSearchWords = "river";
  Found("rivers.htm", FiveRivers(), "Rivers");
  Found("more.htm", "river", "More");
  int events = 0;
  host.onEvents = [&] {
    if (++events == 2) host.Display().closeCaption = "Close";
  };
  EXPECT_EQ(Report(), Lines({"Search word: river", "Files found: 2", "", "Rivers",
                             temp_.Path() + "rivers.htm", kFiveRiverLines[0]}));
  EXPECT_TRUE(host.Display().copyEnabled);
}

// Five thousand occurrences fill the report buffer. The text ends with the full-buffer note, the
// second file is never reached, and the close caption stays "Stop".
TEST_F(TextReportTest, AFullTextEndsTheReportWithItsNote) {
  form.txbSearchWords = "river";
  std::string many;
  for (int i = 0; i < 5000; ++i) many += "river n" + std::to_string(100000 + i) + " ";
  Found("many.htm", many, "Many");
  Found("more.htm", "river", "More");
  const std::string& text = Report();
  EXPECT_TRUE(text.ends_with(" ...\r\n\r\nTHE REPORT BUFFER IS FULL.  \r\n"))
      << text.substr(text.size() - 100);
  EXPECT_EQ(text.find("More"), std::string::npos);
  EXPECT_EQ(host.Display().closeCaption, "Stop");
}

}  // namespace
}  // namespace tovl
