/*
 * Tests the search module end to end on real indexes. SearchFixture writes documents under a top
 * folder, runs the index module on them and points the module's form at the index file it made.
 * Each test then sets the form, calls Search, ListIndexedFiles, ReportLastSearch or
 * ChooseIndexFile, and reads what ScriptedSearchView and ScriptedHost received. Every expected
 * message box needs its answer set on the host before the call. host.onEvents runs whenever the
 * search lets events through, so tests press Stop or Quit, or make the index again, at a chosen
 * step. Several tests check that a search keeps the index and data file it opened while these are
 * rebuilt on disk.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "SearchFixture.h"
#include "ZipFile.h"
#include "common/FileProc.h"
#include "common/Language.h"

namespace tovl {
namespace {

// Gives the tests of this file their suite name; all of the setup lives in SearchFixture.
class SearchRun : public SearchFixture {};

TEST_F(SearchRun, FindsTheFilesHoldingTheWordsUnderEachType) {
  Write("both.txt", "Rose garden, the rose garden.\r\n");
  Write("rose.txt", "A rose alone.\r\n");
  Write("none.txt", "Nothing of the kind.\r\n");
  Index();
  // Each result is the path under the top folder, then the file's first line in quotes, then a
  // blank line.
  const std::map<std::string, std::string> lines = {
      {"both.txt", top + "both.txt\r\n\"Rose garden, the rose garden.\"\r\n\r\n"},
      {"rose.txt", top + "rose.txt\r\n\"A rose alone.\"\r\n\r\n"}};
  // The results of the files found, in the order of the index's file list.
  const auto listed = [&](const std::set<std::string>& found) {
    std::string text;
    for (const std::string& file : module.index().fileList) {
      if (found.contains(file)) text += lines.at(file);
    }
    return text;
  };
  struct Case {
    const char* words;
    std::int16_t type;
    std::set<std::string> found;
    std::string noMatch;
  };
  // Any word lists a file holding at least one of the words, so an unknown word such as zebra is
  // passed over. All words fails as soon as one word is unknown. A single word searched as an
  // exact phrase acts as that word. Each type has its own text for no match.
  const Case cases[] = {
      {"rose garden", kAllWords, {"both.txt"}, ""},
      {"rose garden", kAnyWord, {"both.txt", "rose.txt"}, ""},
      {"garden alone", kAnyWord, {"both.txt", "rose.txt"}, ""},
      {"rose zebra", kAnyWord, {"both.txt", "rose.txt"}, ""},
      {"rose", kExactPhrase, {"both.txt", "rose.txt"}, ""},
      {"rose zebra", kAllWords, {}, "No file contains all the search words.\r\n"},
      {"zebra", kAnyWord, {}, "No file contains any of the search words.\r\n"},
      {"zebra", kExactPhrase, {}, "No file contains that phrase.\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.words);
    EXPECT_EQ(Search(c.words, c.type), SearchOutcome::Ran);
    // The same view serves every case, so each search must overwrite every field compared here.
    EXPECT_EQ(Results(), c.found.empty() ? c.noMatch : listed(c.found));
    EXPECT_EQ(view.numFilesFound,
              "Number of files found with matches: " + std::to_string(c.found.size()));
    EXPECT_FALSE(view.searchRunning);
  }
  EXPECT_TRUE(host.boxes.empty());
}

TEST_F(SearchRun, AnExactPhraseIsConfirmedInTheFile) {
  // Two spaces between old and garden still make the phrase, but words in between do not, and
  // neither does the reverse order. A phrase that repeats a word is matched where it stands.
  Write("phrase.txt", "The old  garden wall.\r\n");
  Write("apart.txt", "An old and green garden.\r\n");
  Write("repeat.txt", "A rose is a rose.\r\n");
  Index();
  struct Case {
    const char* words;
    std::string found;
  };
  const Case cases[] = {
      {"old garden", "phrase.txt"},
      {"garden old", ""},
      {"rose is a rose", "repeat.txt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.words);
    EXPECT_EQ(Search(c.words, kExactPhrase), SearchOutcome::Ran);
    // strFilesFound holds the path under the top folder, while Results() gives the listing text.
    EXPECT_EQ(module.result().intNumFilesFound, c.found.empty() ? 0 : 1);
    EXPECT_EQ(c.found.empty() ? Results() : module.result().strFilesFound[0],
              c.found.empty() ? "No file contains that phrase.\r\n" : c.found);
  }
}

// The candidate files of a phrase are checked on two threads; the search still meets them one
// by one in the order of the files, a document among them included.
TEST_F(SearchRun, ThePhraseIsCheckedInTheCandidatesInTheirOrder) {
  std::set<std::string> holding;
  // Of the twelve files, every third one (f10, f13, f16 and f19) holds both words but not side by
  // side. The DOCX file holds the phrase.
  for (int i = 0; i < 12; ++i) {
    const std::string name = "f" + std::to_string(10 + i) + ".txt";
    Write(name, i % 3 == 0 ? "An old and green garden.\r\n" : "The old garden wall.\r\n");
    if (i % 3 != 0) holding.insert(name);
  }
  WriteZip(top + "letter.docx", {{"word/document.xml",
                                  "<w:document><w:body><w:p><w:r><w:t>An old garden</w:t></w:r>"
                                  "</w:p></w:body></w:document>"}});
  holding.insert("letter.docx");
  Index();
  // f11.txt is removed after indexing. It is still a candidate in the index, but it gets no "Now
  // searching" line and cannot be found.
  std::filesystem::remove(top + "f11.txt");
  holding.erase("f11.txt");
  std::vector<std::string> searched;
  // Each new "Now searching file #k" text is recorded once, however many times events run while it
  // shows. The list therefore gives the order in which files were reached.
  host.onEvents = [&] {
    const std::string text = Results();
    if (text.starts_with("Now searching file #") && (searched.empty() || searched.back() != text)) {
      searched.push_back(text);
    }
  };
  EXPECT_EQ(Search("old garden", kExactPhrase), SearchOutcome::Ran);

  std::vector<std::string> expected;
  std::set<std::string> found;
  const std::vector<std::string>& files = module.index().fileList;
  // k starts at 1 because entry 0 of the file list is unused, so the expected lines number the
  // files as the index does. Every file holds both words, so each one is a candidate.
  for (std::size_t k = 1; k < files.size(); ++k) {
    if (files[k] != "f11.txt") {
      expected.push_back("Now searching file #" + std::to_string(k) + " for exact phrase.");
    }
  }
  for (std::int16_t v = 0; v < module.result().intNumFilesFound; ++v) {
    found.insert(module.result().strFilesFound[std::size_t(v)]);
  }
  EXPECT_EQ(searched, expected);
  EXPECT_EQ(found, holding);
}

// A document that cannot be read when its phrase is checked is passed over with a note naming
// it; the files after it are still checked.
TEST_F(SearchRun, ADocumentThatCannotBeReadDoesNotEndThePhraseSearch) {
  for (const char* name : {"a.txt", "c.txt", "e.txt"}) Write(name, "The old garden wall.\r\n");
  for (const char* name : {"b.docx", "d.docx"}) {
    WriteZip(top + name, {{"word/document.xml",
                           "<w:document><w:body><w:p><w:r><w:t>An old garden"
                           "</w:t></w:r></w:p></w:body></w:document>"}});
  }
  Index();
  // b.docx is rewritten after indexing without its document part, so it stays a candidate but
  // cannot be read when the phrase is checked. The OK answer is for the one box that names it.
  WriteZip(top + "b.docx", {{"word/other.xml", "no document part"}});
  host.Answer(MsgAnswer::OK);
  EXPECT_EQ(Search("old garden", kExactPhrase), SearchOutcome::Ran);
  std::set<std::string> found;
  for (std::int16_t v = 0; v < module.result().intNumFilesFound; ++v) {
    found.insert(module.result().strFilesFound[std::size_t(v)]);
  }
  EXPECT_EQ(found, (std::set<std::string>{"a.txt", "c.txt", "d.docx", "e.txt"}));
  ASSERT_EQ(host.boxes.size(), 1u);
  EXPECT_EQ(host.boxes[0].text,
            "The document has no part \"word/document.xml\".\r\nError -3 when processing \r\n" +
                top + "b.docx\r\n\r\nThe search goes on without this file.");
}

TEST_F(SearchRun, StopEndsThePhraseCheck) {
  // All twenty files hold the phrase. Stop is set at the first "Now searching" text, and only one
  // file ends up found.
  for (char c = 'a'; c <= 't'; ++c) Write(std::string(1, c) + ".txt", "The old garden.\r\n");
  Index();
  host.onEvents = [&] {
    if (Results().starts_with("Now searching file #")) view.stop = true;
  };
  EXPECT_EQ(Search("old garden", kExactPhrase), SearchOutcome::Ran);
  EXPECT_EQ(module.result().intNumFilesFound, 1);
}

TEST_F(SearchRun, TheReportFollowsTheSearchWhenAskedFor) {
  Write("a.txt", "The old garden wall.\r\n");
  Index();
  // With the report box ticked and the HTML option off, the search is followed by a plain-text
  // report in the host's display.
  module.form.chkGenerateHTML = true;
  module.form.optHTMLReport = false;
  EXPECT_EQ(Search("garden", kAnyWord), SearchOutcome::Ran);
  EXPECT_EQ(host.Display().Text(),
            "Search word: garden\r\n\r\nNot HTML or DOCX file\r\n" + top +
                "a.txt\r\n5} ... old garden wall./ ...\r\n\r\nAll occurrences are displayed.\r\n");
}

TEST_F(SearchRun, TheReportButtonRefusesWhatItCannotReport) {
  Write("a.txt", "apple\r\n");
  Index();
  struct Case {
    const char* what;
    bool search;
    std::function<void(SearchModule&)> change;
    std::string text;
  };
  const Case cases[] = {
      {"nothing searched yet", false, [](SearchModule&) {},
       "Nothing to report.  Either there are no matches\r\nor a search has not yet been "
       "performed."},
      {"words changed", true, [](SearchModule& m) { m.blnSearchWordsChanged = true; },
       GetProgramText(66) + "\r\n" + GetProgramText(68)},
      {"sorting asked for late", true, [](SearchModule& m) { m.blnSortRequestedLate = true; },
       "Sorting has been requested.\r\n" + GetProgramText(68)},
      {"limit of zero", true, [](SearchModule& m) { m.form.txbMaxNumExtracts = "0"; },
       "The maximum number of extracts cannot be zero."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh module for each case keeps one case's search from reaching the next. The host and
    // view are shared, so the boxes are cleared at the end of each case.
    SearchModule fresh(host, view);
    fresh.form = module.form;
    fresh.form.txbSearchWords = "apple";
    if (c.search) {
      ASSERT_EQ(fresh.Search(), SearchOutcome::Ran);
    }
    // The change is made after the search, so the report's own check is what refuses it.
    c.change(fresh);
    host.Answer(MsgAnswer::OK);
    fresh.ReportLastSearch();
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text, c.text);
    EXPECT_EQ(host.boxes[0].title, "Report");
    // A refused report opens no file.
    EXPECT_TRUE(host.OpenedFiles().empty());
    host.boxes.clear();
  }
}

TEST_F(SearchRun, ChoosingAnIndexFileLoadsItAndChecksTheSingleFile) {
  Write("a.txt", "apple\r\n");
  Index();
  host.Answer(MsgAnswer::OK);
  // A name without the _index.tovl ending is refused, and the form's index file is left empty.
  EXPECT_FALSE(module.ChooseIndexFile(out + "proj.tovl"));
  EXPECT_EQ(host.boxes.at(0).text, "Index file names must end in '_index.tovl'.");
  EXPECT_EQ(module.form.txbIndexFile, "");

  // b.txt is not in this index. Choosing the index still succeeds, but it shows program text 74,
  // the same box that a search gives for a single file missing from the index.
  module.form.optSearchSingleFile = true;
  module.form.txbSingleFile = top + "b.txt";
  host.Answer(MsgAnswer::OK);
  EXPECT_TRUE(module.ChooseIndexFile(" " + indexFile + " "));
  EXPECT_EQ(module.form.txbIndexFile, indexFile);
  EXPECT_TRUE(module.blnIndexLoaded());
  // The host keeps both boxes, so this second box is at position 1.
  EXPECT_EQ(host.boxes.at(1).text, GetProgramText(74));
  EXPECT_EQ(view.searchableWords, "There are 1 searchable words in one file.");
}

TEST_F(SearchRun, SortingPutsTheHighestTotalFirstAndEqualTotalsByDescendingPath) {
  Write("a.txt", "apple\r\n");
  Write("b.txt", "pear pear pear pear apple\r\n");
  Write("c.txt", "apple\r\n");
  Index();
  // a.txt and c.txt tie and come in descending path order, c before a. b.txt, where apple is one
  // word among five, comes last, so its total is below theirs.
  module.form.chkSortMatches = true;
  EXPECT_EQ(Search("apple", kAnyWord), SearchOutcome::Ran);
  EXPECT_EQ(module.result().intNumFilesFound, 3);
  EXPECT_EQ(module.result().strFilesFound[0], "c.txt");
  EXPECT_EQ(module.result().strFilesFound[1], "a.txt");
  EXPECT_EQ(module.result().strFilesFound[2], "b.txt");
}

TEST_F(SearchRun, TheTitleOfAnHtmlFileWithItsEntitiesDecodedOrDropped) {
  struct Case {
    const char* title;
    const char* shown;
  };
  // A decoded "&" is text; only what still reads as a reference is dropped.
  const Case cases[] = {
      {"Roses &amp; more", "Roses & more"},
      {"AT&amp;T News", "AT&T News"},
      {"Tom &hellip; Jerry", "Tom Jerry"},
  };
  const auto name = [](std::size_t i) { return "page" + std::to_string(i) + ".htm"; };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    Write(name(i), std::string("<html><head><title>") + cases[i].title +
                       "</title></head><body>rose</body></html>\r\n");
  }
  Index();
  EXPECT_EQ(Search("rose", kAnyWord), SearchOutcome::Ran);
  ASSERT_EQ(module.result().intNumFilesFound, 3);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_THAT(Results(),
                testing::HasSubstr(top + name(i) + "\r\n" + cases[i].shown + "\r\n\r\n"));
    // v is this page's position among the results, since their order is not fixed here.
    // strFileTitles keeps the title as written, with its entities.
    const std::size_t v = std::size_t(std::find(module.result().strFilesFound.begin(),
                                                module.result().strFilesFound.end(), name(i)) -
                                      module.result().strFilesFound.begin());
    EXPECT_EQ(module.result().strFileTitles[v], cases[i].title);
  }
}

TEST_F(SearchRun, ASingleFile) {
  Write("a.txt", "apple\r\n");
  Write("b.txt", "pear\r\n");
  Index();
  module.form.optSearchSingleFile = true;
  module.form.txbSingleFile = top + "b.txt";
  EXPECT_EQ(Search("pear", kAnyWord), SearchOutcome::Ran);
  // With a single file, the count line becomes Found or Not found.
  EXPECT_EQ(view.numFilesFound, "Found");
  EXPECT_EQ(Results(), top + "b.txt\r\n\"pear\"\r\n\r\n");
  EXPECT_EQ(Search("apple", kAnyWord), SearchOutcome::Ran);
  EXPECT_EQ(view.numFilesFound, "Not found");
  EXPECT_EQ(Results(), "The file does not contain any of the search words.\r\n");

  // The path differs from the indexed b.txt only in the case of one letter, and the search is
  // refused with program texts 74 and 75, so the single file must match its indexed path in case
  // too.
  module.form.txbSingleFile = top + "B.txt";
  host.Answer(MsgAnswer::OK);
  EXPECT_EQ(Search("pear", kAnyWord), SearchOutcome::Refused);
  EXPECT_EQ(host.boxes.at(0).text, GetProgramText(74));
  EXPECT_EQ(host.boxes.at(0).title, GetProgramText(75));
}

TEST_F(SearchRun, ListsAtMostTheLimitAndPassesOverFilesGoneFromTheTopFolder) {
  for (const char* name : {"a.txt", "b.txt", "c.txt", "d.txt"}) Write(name, "apple\r\n");
  Index();
  // a.txt is removed after indexing and is passed over. With the limit at 2, two of the remaining
  // files are listed and a note on the limit ends the results.
  std::filesystem::remove(top + "a.txt");
  module.intMaxNumFilesFound = 2;
  EXPECT_EQ(Search("apple", kAnyWord), SearchOutcome::Ran);
  EXPECT_EQ(module.result().intNumFilesFound, 2);
  EXPECT_TRUE(Results().ends_with("\"apple\"\r\n\r\n\r\nMaximum number of files reached (2).\r\n"));
  EXPECT_EQ(Results().find("a.txt"), std::string::npos);
  EXPECT_EQ(view.numFilesFound, "Number of files found with matches: 2");
}

TEST_F(SearchRun, StopEndsTheListing) {
  for (const char* name : {"a.txt", "b.txt", "c.txt"}) Write(name, "apple\r\n");
  Index();
  // Stop is pressed once the first file found is listed.
  host.onEvents = [&] {
    if (Results().find("\"apple\"") != std::string::npos) view.stop = true;
  };
  EXPECT_EQ(Search("apple", kAnyWord), SearchOutcome::Ran);
  // Only fileList[1] appears, since the listing follows the order of the index's file list, and
  // the stop note ends the text without a line break.
  EXPECT_EQ(Results(),
            top + module.index().fileList[1] + "\r\n\"apple\"\r\n\r\nSearch terminated.");
  EXPECT_EQ(module.result().intNumFilesFound, 1);
}

TEST_F(SearchRun, QuitLeavesAtOnce) {
  Write("a.txt", "apple pear\r\n");
  Index();
  // Quit is set at the first chance to let events through. The results keep only the opening "Now
  // searching" text, and the count line is never written.
  host.onEvents = [&] { view.quit = true; };
  EXPECT_EQ(Search("apple pear", kAnyWord), SearchOutcome::Ran);
  EXPECT_EQ(Results(), "Now searching ...\r\n");
  EXPECT_EQ(view.numFilesFound, "");
}

TEST_F(SearchRun, ChecksBeforeTheSearch) {
  Write("a.txt", "apple\r\n");
  Index();
  struct Case {
    const char* what;
    std::function<void(SearchForm&)> change;
    std::string text;
    std::string title;
  };
  // Each case breaks a single input of an otherwise correct form and must be refused with one box.
  // The zero limit is refused even with spaces around it, and 12345 draws the invalid-input text.
  const Case cases[] = {
      {"no index file", [](SearchForm& f) { f.txbIndexFile.clear(); },
       "Please select an index file\r\n" + GetProgramText(86), "Index file not specified"},
      {"index file missing", [](SearchForm& f) { f.txbIndexFile += "x"; }, "Index file not found.",
       "Search"},
      {"no top folder", [](SearchForm& f) { f.txbTopFolder.clear(); },
       "Please select a top folder\r\n" + GetProgramText(86), "Top folder not specified"},
      {"no single file", [](SearchForm& f) { f.optSearchSingleFile = true; }, GetProgramText(76),
       "Search"},
      {"a hyphen", [](SearchForm& f) { f.txbSearchWords = "well-known"; }, GetProgramText(100),
       "Search"},
      {"zero extracts",
       [](SearchForm& f) {
         f.chkGenerateHTML = true;
         f.txbMaxNumExtracts = " 0 ";
       },
       "The maximum number of extracts cannot be zero.", "Search"},
      {"extracts not a number",
       [](SearchForm& f) {
         f.chkGenerateHTML = true;
         f.txbMaxNumExtracts = "12345";
       },
       "Invalid input for maximum number of extracts.\r\nEnter the maximum number of extracts to "
       "be displayed\r\nin the report or leave blank if no limit.",
       "Search"},
      {"a top folder without the indexed files",
       [&](SearchForm& f) { f.txbTopFolder = folder.Path(); },
       "No indexed file occurs in the top folder or any subfolder.\r\n\r\nThere seems to be a "
       "mismatch between the top folder\r\nand the index file.",
       "Search"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SearchModule fresh(host, view);
    fresh.form = module.form;
    fresh.form.txbSearchWords = "apple";
    c.change(fresh.form);
    host.Answer(MsgAnswer::OK);
    EXPECT_EQ(fresh.Search(), SearchOutcome::Refused);
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text, c.text);
    EXPECT_EQ(host.boxes[0].title, c.title);
    host.boxes.clear();
  }
}

TEST_F(SearchRun, AStaleDataFileIsRebuiltAtTheFirstSearch) {
  Write("a.txt", "apple\r\n");
  Write("b.txt", "pear\r\n");
  Index();
  // The data file is overwritten with five bytes. The first search finds it unusable and builds it
  // again, byte for byte as the index run made it.
  const std::string built = ReadBytes(dataFile);
  std::ofstream(dataFile, std::ios::binary) << "stale";
  EXPECT_EQ(Search("pear", kAnyWord), SearchOutcome::Ran);
  EXPECT_EQ(ReadBytes(dataFile), built);
  EXPECT_EQ(Results(), top + "b.txt\r\n\"pear\"\r\n\r\n");
}

// The index made again while a search loads it, its data file before its index file, as the index
// run places them: the search works on the index it opened from start to end, and the next
// search on the new one. A search that took the new data file for the index it opened would
// report s/b.txt for "alpha", a file that holds only "beta".
TEST_F(SearchRun, ASearchWorksOnTheIndexItOpenedWhileTheIndexIsMadeAgain) {
  // The second version is made first only to keep its data file. The first version is made last,
  // so it is the one on disk when the search starts.
  IndexSecondVersion();
  const std::string secondData = ReadBytes(dataFile);
  IndexFirstVersion();
  const std::string firstData = ReadBytes(dataFile);
  // These asserts bear out the fixture's claim: the same size and the same last four bytes, but
  // different content.
  ASSERT_EQ(firstData.size(), secondData.size());
  ASSERT_EQ(firstData.substr(firstData.size() - 4), secondData.substr(secondData.size() - 4));
  ASSERT_NE(firstData, secondData);
  // Dating the index back means the index made during the search cannot share its file time.
  DateIndexBack();
  // The index is made again at the moment the search shows the index title. The callback clears
  // itself, so it runs only once.
  view.onShow = [&](ScriptedSearchView::Shown shown, std::string_view) {
    if (shown != ScriptedSearchView::Shown::IndexTitle) return;
    view.onShow = nullptr;
    IndexSecondVersion();
  };
  EXPECT_EQ(Search("alpha", kAnyWord), SearchOutcome::Ran);
  ASSERT_EQ(module.result().intNumFilesFound, 1);
  // The first version gives a.txt for alpha; s/b.txt would mean the new data file was read.
  EXPECT_EQ(module.result().strFilesFound[0], "a.txt");

  // The next search loads the new index, in which alpha no longer occurs.
  EXPECT_EQ(Search("alpha", kAnyWord), SearchOutcome::Ran);
  EXPECT_EQ(Results(), "No file contains any of the search words.\r\n");
  EXPECT_EQ(Search("gamma", kAnyWord), SearchOutcome::Ran);
  EXPECT_EQ(Results(), top + "a.txt\r\n\"gamma\"\r\n\r\n");
}

// The index made again from outside after it was loaded: the next search, listing or report
// loads it again first, as choosing the index file does.
TEST_F(SearchRun, AfterTheIndexIsMadeAgainFromOutsideTheNextSearchListingOrReportUsesIt) {
  IndexFirstVersion();
  EXPECT_EQ(Search("alpha", kAnyWord), SearchOutcome::Ran);
  EXPECT_EQ(Results(), top + "a.txt\r\n\"beta alpha\"\r\n\r\n");

  IndexSecondVersion();
  EXPECT_EQ(Search("alpha", kAnyWord), SearchOutcome::Ran);
  EXPECT_EQ(Results(), "No file contains any of the search words.\r\n");
  EXPECT_EQ(Search("gamma", kAnyWord), SearchOutcome::Ran);
  EXPECT_EQ(Results(), top + "a.txt\r\n\"gamma\"\r\n\r\n");

  // A third file is added and the index is made again. The listing must load it first and count 3
  // files and 3 words (beta, gamma and delta).
  Write("c.txt", "delta\r\n");
  Index("s\r\n");
  module.ListIndexedFiles();
  EXPECT_EQ(host.Display().caption, "Alphabetical listing of the filepaths of the 3 indexed files");
  EXPECT_EQ(view.searchableWords, "There are 3 searchable words in 3 files.");

  EXPECT_EQ(Search("gamma", kAnyWord), SearchOutcome::Ran);
  // a.txt now holds alpha omega, which makes 4 words. The report loads the new index first, which
  // drops the earlier search, so there is nothing to report and the results are cleared.
  Write("a.txt", "alpha omega\r\n");
  Index("s\r\n");
  host.Answer(MsgAnswer::OK);
  module.ReportLastSearch();
  ASSERT_EQ(host.boxes.size(), 1u);
  EXPECT_EQ(
      host.boxes[0].text,
      "Nothing to report.  Either there are no matches\r\nor a search has not yet been performed.");
  EXPECT_EQ(Results(), "");
  EXPECT_EQ(view.searchableWords, "There are 4 searchable words in 3 files.");
}

// A search that loaded the data file keeps it while another search builds it again: neither reads
// the other's file half made.
TEST_F(SearchRun, ASearchIsNotDisturbedByAnotherBuildingTheDataFileAgain) {
  for (int i = 1; i <= 7; ++i) Write("f" + std::to_string(i) + ".txt", "alpha\r\n");
  Index();
  // With the data file removed, this first search builds it and keeps it loaded.
  std::filesystem::remove(dataFile);
  EXPECT_EQ(Search("alpha", kAnyWord), SearchOutcome::Ran);
  EXPECT_EQ(module.result().intNumFilesFound, 7);
  // The file is removed again, so the second module must build it. While that module shows "Now
  // creating data file", the first module searches on the data it already holds and must still
  // find all seven files.
  std::filesystem::remove(dataFile);
  SearchModule second(host, view);
  second.form = module.form;
  std::int16_t foundMeanwhile = -1;
  view.onShow = [&](ScriptedSearchView::Shown shown, std::string_view text) {
    if (shown != ScriptedSearchView::Shown::FilesFound ||
        !text.starts_with("Now creating data file"))
      return;
    view.onShow = nullptr;
    Search("alpha", kAnyWord);
    foundMeanwhile = module.result().intNumFilesFound;
  };
  EXPECT_EQ(second.Search(), SearchOutcome::Ran);
  EXPECT_EQ(foundMeanwhile, 7);
  EXPECT_EQ(second.result().intNumFilesFound, 7);
}

TEST_F(SearchRun, ListsTheIndexedFilesAlphabeticallyOrByFolder) {
  Write("a/x.htm", "apple\r\n");
  Write("B/y.htm", "apple\r\n");
  Write("a/z.htm", "apple\r\n");
  // a/ is listed before B/, so the alphabetical listing ignores case.
  Index("a\r\nB\r\n");
  const std::string note =
      "The file(path)s given below are relative to the top folder at the time the index file was "
      "created.  Be sure to set the top folder to the one currently containing the files to be "
      "searched.\r\n\r\n";
  const std::vector<std::string>& files = module.index().fileList;
  module.ListIndexedFiles();
  ASSERT_EQ(files.size(), 4u);
  EXPECT_EQ(host.Display().Text(), note + "a/x.htm\r\na/z.htm\r\nB/y.htm\r\n\r\nThat's all.\r\n");
  EXPECT_EQ(host.Display().caption, "Alphabetical listing of the filepaths of the 3 indexed files");

  module.form.optByFolder = true;
  module.ListIndexedFiles();
  std::string byFolder = note;
  // The by-folder text adds a blank line wherever the first two characters of the path change,
  // which here is between a/ and B/.
  for (std::size_t k = 1; k <= 3; ++k) {
    if (k > 1 && files[k].substr(0, 2) != files[k - 1].substr(0, 2)) byFolder += "\r\n";
    byFolder += files[k] + "\r\n";
  }
  EXPECT_EQ(host.Display().Text(), byFolder + "\r\nThat's all.\r\n");
  EXPECT_EQ(host.Display().caption, "Listing by folder of the filepaths of the 3 indexed files");
  EXPECT_EQ(host.Display().copyCaption, "Copy to clipboard");
}

TEST_F(SearchRun, ListingAnIndexOfOneFileOnlyNamesIt) {
  Write("only.txt", "apple\r\n");
  Index();
  // With a single indexed file, a box names it and nothing goes to the display.
  host.Answer(MsgAnswer::OK);
  module.ListIndexedFiles();
  EXPECT_EQ(host.boxes.at(0).text, "Only one file was indexed:\r\nonly.txt");
  EXPECT_EQ(host.Display().Text(), "");
}

}  // namespace
}  // namespace tovl
