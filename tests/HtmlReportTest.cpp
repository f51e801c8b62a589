/*
 * Tests the HTML search report against fixed page text: the query table, the escaping of titles,
 * descriptions, paths and extracts, extract limits, a stop request, and what happens to the page
 * file when it is blocked, replaced by a link or cannot be finished. The fixture points
 * XDG_DATA_HOME into the test's temporary tree, so each report lands at reportPath_, and Report
 * reads it back byte for byte. ReportTest supplies the form, the found files and the host whose
 * opened files, message boxes and event callbacks the tests inspect.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/Folder.h"
#include "common/Language.h"
#include "modules/Reports.h"
#include "report/HtmlText.h"
#include "tests/FileSizeLimit.h"
#include "tests/ReportFixture.h"
#include "tests/ScopedEnv.h"

namespace tovl {
namespace {

// The names of the files in a folder, sorted.
std::vector<std::string> FilesIn(const std::string& folder) {
  // Used to show that writing the report leaves no stray files beside tovl.htm.
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

class HtmlReportTest : public ReportTest {
 protected:
  // Loads the program's text file, expecting at least one entry, and sets filesFound to a marker
  // so tests can check the report puts it back.
  HtmlReportTest() : dataHome_("XDG_DATA_HOME", MakeFolder("data")) {
    EXPECT_GT(LoadProgramTextFile(TOVL_SOURCE_DIR "/common/tovl.dat"), 0);
    view.filesFound = "the files found";
  }

  std::string Report() {
    GenerateHtmlReport(Input(), host, view);
    std::ifstream in(reportPath_, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  // Everything after the query table.
  std::string FileBlocks() {
    const std::string page = Report();
    const std::string end = "</table><p></center>\r\n\r\n";
    return page.substr(page.find(end) + end.size());
  }

  ScopedEnv dataHome_;
  std::string reportPath_ = temp_.Path() + "data/TOVL/tovl.htm";
};

// Every page starts with this block, so tests that check only the page's start compare against it.
const std::string kTitleBlock =
    "<html><head>\r\n"
    "<title>Search results</title>\r\n"
    "</head><body bgcolor=\"#F0F8F8\">\r\n"
    "<blockquote><font face=\"Trebuchet MS,Arial,Tahoma,Verdana,Sans-serif,Helvetica\">\r\n"
    "\r\n"
    "<center><table border=\"6\" cellpadding=\"6\">\r\n"
    "\r\n"
    "<tr><td align=\"center\">\r\n"
    "<font face=\"Trebuchet MS,Arial,Tahoma,Verdana,Sans-serif,Helvetica\">\r\n"
    "\r\n"
    "<font size=\"-1\">\r\n"
    "TOVL -- Search Module</font><br>\r\n"
    "<font size=\"+1\">\r\n"
    "<b>Search Results</b></font>\r\n"
    "</font></td></tr></table></center><br>\r\n"
    "\r\n";

TEST_F(HtmlReportTest, AFinishedReportIsOpened) {
  form.txbSearchWords = "old garden";
  form.cboSearchType = kAllWords;
  words = {"old", "garden"};
  // The title given as 'Old &amp; green' appears in the link as 'Old & green', and the 30 x's
  // between the words reach each extract as 10.
  Found("walls.htm", "old " + std::string(30, 'x') + " garden", "Old &amp; green");
  std::vector<std::string> progress;
  // Records the view each time the host processes events; the expected list shows one call, made
  // while the report runs, with the progress text in place of the files found.
  host.onEvents = [&] {
    progress.push_back(view.filesFound);
    progress.push_back(view.reportRunning ? "running" : "ended");
  };
  EXPECT_EQ(Report(),
            kTitleBlock +
                "<center><table border=\"0\" cellpadding=\"4\" cellspacing=\"0\">\r\n"
                "<tr><td align=\"right\" valign=\"top\" width=\"25%\">Search&nbsp;words:</td>\r\n"
                "<td colspan=\"3\" align=\"left\"><b>old garden</b></td></tr>\r\n"
                "<tr><td align=\"right\">Search type:</td>\r\n"
                "<td align=\"left\"><b>All words</b></td>\r\n"
                "<td width=\"16\">&nbsp;</td>\r\n"
                "<td align=\"left\">Files found: <b>1</b></td>\r\n"
                "</tr>\r\n"
                "</table><p></center>\r\n"
                "\r\n"
                "<a href=\"" +
                FileUrl(temp_.Path() + "walls.htm") +
                "\" target=\"_blank\">Old & green</a><br>\r\n"
                "<font size=\"-1\">\r\n"
                "1} ... <b>old</b> xxxxxxxxxx ...<br>\r\n"
                "9} ... xxxxxxxxxx <b>garden</b> ...<br>\r\n"
                "<br></font>\r\n"
                "All occurrences are displayed.\r\n"
                "\r\n"
                "<br>Number of extracts = 2\r\n"
                "</font></blockquote>\r\n"
                "\r\n"
                "</BODY></HTML>\r\n"
                "\r\n");
  EXPECT_EQ(host.OpenedFiles(), std::vector<std::string>{reportPath_});
  EXPECT_EQ(progress, (std::vector<std::string>{"Now generating HTML report ...", "running"}));
  // After the report the marker text is back and the running flag is cleared.
  EXPECT_EQ(view.filesFound, "the files found");
  EXPECT_FALSE(view.reportRunning);
}

TEST_F(HtmlReportTest, TheQueryTableTellsWhatWasSearched) {
  struct Case {
    const char* what;
    std::string typed;
    std::vector<std::string> words;
    std::int16_t filesInIndex;
    bool singleFile;
    bool sorted;
    std::string rows;
  };
  std::vector<std::string> twentyOne;
  // 21 words, 'sta' to 'stu', one past the 20 that are listed.
  for (char c = 'a'; c <= 'u'; ++c) twentyOne.push_back(std::string("st") + c);
  const std::string path = HtmlPath(temp_.Path() + "x.htm");
  // The rows shown: 'Files found' only for a search of an index of several files, 'File:' for a
  // single-file search, expanded stems in sorted order, and a notice instead of the list past 20
  // words.
  const Case cases[] = {
      {"one word in an index of several files",
       "garden",
       {"garden"},
       5,
       false,
       false,
       "<tr><td align=\"right\">Files found:</td>\r\n<td colspan=\"2\"><b>1</b></td></tr>\r\n"},
      {"one word in an index of one file", "garden", {"garden"}, 1, false, false, ""},
      {"one word in a single file",
       "garden",
       {"garden"},
       5,
       true,
       false,
       "<tr><td align=\"right\">File:</td><td colspan=\"3\" align=\"left\"><b>" + path +
           "</b></td>"},
      {"stems expanded",
       "ga* old",
       {"old", "garden", "gate"},
       1,
       false,
       true,
       "<tr><td align=\"right\" valign=\"top\">Expanded:</td>\r\n"
       "<td colspan=\"3\" align=\"left\">garden, gate, old</td></tr>\r\n"
       "<tr><td align=\"right\">Search type:</td>\r\n<td align=\"left\"><b>Any word</b></td>\r\n"
       "<td width=\"16\">&nbsp;</td>\r\n<td>&nbsp;</td>\r\n</tr>\r\n"},
      {"too many expanded words", "st*", twentyOne, 1, false, false,
       "<tr><td align=\"right\">There are</td>\r\n<td colspan=\"3\" align=\"left\">\r\n"
       "more than 20 actual search words.\r\n</td></tr>\r\n"
       "<tr><td align=\"right\">Search type:</td>\r\n<td align=\"left\"><b>Any word</b></td>\r\n"
       "<td width=\"16\">&nbsp;</td>\r\n<td>&nbsp;</td>\r\n</tr>\r\n"},
  };
  // One found file serves every case; each case only changes the search described by Searched.
  Found("x.htm", "nothing", "Title");
  for (const Case& c : cases) {
    Searched(c.typed, c.words, c.filesInIndex, c.singleFile);
    const std::string page = Report();
    const std::string wordsRow =
        std::string("<td colspan=\"3\" align=\"left\"><b>") + c.typed + "</b></td></tr>\r\n";
    // Compares just the rows after the search-words row, so each case states only what differs.
    const std::size_t start = page.find(wordsRow) + wordsRow.size();
    EXPECT_EQ(page.substr(start, page.find("</table><p></center>") - start), c.rows) << c.what;
  }
}

TEST_F(HtmlReportTest, TitlesDescriptionsAndPathsOpenNoElements) {
  form.chkDisplayDescriptions = true;
  form.chkDisplayFilepaths = true;
  form.txbSearchWords = "river";
  // File names, titles and descriptions reach the page as text: quotes and angle brackets become
  // entities, the link's path is percent-encoded, and '&#151;' in a title becomes '&#8212;'.
  // Extract text is escaped the same way.
  Found("\xC3\xBC\xD0\x96 <i>.htm", "a river", "A \"quoted\" <script>alert(1)</script> &#151;",
        "Less <than> \"more\"");
  Found("angles.htm", "a river \xE2\x80\xB9script\xE2\x80\xBA", "Angles");
  const std::string folder = HtmlPath(temp_.Path());
  EXPECT_EQ(
      FileBlocks().substr(0, FileBlocks().find("All occurrences")),
      "<a href=\"" + FileUrl(temp_.Path()) +
          "%C3%BC%D0%96%20%3Ci%3E.htm\" target=\"_blank\">"
          "A &quot;quoted&quot; &lt;script&gt;alert(1)&lt;/script&gt; &#8212;</a><br>\r\n"
          "<font size=\"-1\"><I>Description:</I> Less &lt;than&gt; &quot;more&quot;</font><br>\r\n"
          "<font size=\"-1\">" +
          folder +
          "\xFC&#1046; &lt;i&gt;.htm</font><br>\r\n"
          "<font size=\"-1\">\r\n"
          "6} ... a <b>river</b> ...<br>\r\n"
          "<br></font>\r\n"
          "<a href=\"" +
          FileUrl(temp_.Path() + "angles.htm") +
          "\" target=\"_blank\">Angles</a><br>\r\n"
          "<font size=\"-1\">" +
          folder +
          "angles.htm</font><br>\r\n"
          "<font size=\"-1\">\r\n"
          "2} ... <b>river</b> &lt;script&gt; ...<br>\r\n"
          "<br></font>\r\n");
}

TEST_F(HtmlReportTest, LimitedExtracts) {
  struct Case {
    std::int16_t max;
    std::string fileContent;
    std::string countLine;
    std::string closing;
  };
  const std::string one =
      "At most one extract was requested. Some occurrences are not included above.\r\n\r\n";
  // 81 bytes of FiveRivers hold three occurrences, as the count line's 3 shows; with one extract
  // asked for, the whole text reads 'more than 4 possible', while with two it gives the exact 5.
  const Case cases[] = {
      {1, FiveRivers().substr(0, 27 * 3), "Number of extracts: 1 (3 possible)<br>\r\n", one},
      {1, FiveRivers(), "Number of extracts: 1 (more than 4 possible)<br>\r\n", one},
      {2, FiveRivers(), "Number of extracts: 2 (5 possible)<br>\r\n",
       "A maximum of 2 extracts were requested.  Some occurrences are not included above.\r\n\r\n"},
      {-1, FiveRivers(), "Number of extracts: 5<br>\r\n",
       "All occurrences are displayed.\r\n\r\n<br>Number of extracts = 5\r\n"},
  };
  form.txbSearchWords = "river";
  for (const Case& c : cases) {
    result.intNumFilesFound = 0;
    Found("rivers.htm", c.fileContent, "Rivers");
    maxNumExtracts = c.max;
    const std::string blocks = FileBlocks();
    const std::string counted = blocks.substr(0, blocks.find("<br></font>"));
    EXPECT_TRUE(counted.ends_with(c.countLine)) << counted;
    // -1 sets no limit, so all five occurrences are shown.
    const std::size_t shown = c.max > 0 ? static_cast<std::size_t>(c.max) : 5;
    // Each extract line carries one '}' after its number, so counting them counts extracts.
    EXPECT_EQ(std::count(counted.begin(), counted.end(), '}'), static_cast<std::ptrdiff_t>(shown));
    EXPECT_TRUE(blocks.ends_with(c.closing + "</font></blockquote>\r\n\r\n</BODY></HTML>\r\n\r\n"))
        << blocks;
  }
}

TEST_F(HtmlReportTest, AStoppedReportIsNotOpened) {
  form.txbSearchWords = "river";
  Found("one.htm", "river one", "One");
  Found("two.htm", "river two", "Two");
  // The stop request comes at the first event processing, so the page ends after the first file
  // with the stop note, and 'Two' never appears.
  host.onEvents = [&] { view.reportStop = true; };
  const std::string blocks = FileBlocks();
  EXPECT_EQ(blocks.find("Two"), std::string::npos);
  EXPECT_TRUE(
      blocks.ends_with("<br></font>\r\n<P>\r\n[Generation of report was stopped.]<P>\r\n\r\n"
                       "</font></blockquote>\r\n\r\n</BODY></HTML>\r\n\r\n"))
      << blocks;
  // A stopped report is not opened, and the stop flag is cleared for the next run.
  EXPECT_TRUE(host.OpenedFiles().empty());
  EXPECT_FALSE(view.reportStop);
  EXPECT_FALSE(view.reportRunning);
  EXPECT_EQ(view.filesFound, "the files found");
}

TEST_F(HtmlReportTest, AReportFileThatCannotBeWrittenIsToldAndTheWindowRestored) {
  form.txbSearchWords = "river";
  Found("one.htm", "river one", "One");
  // A folder in the page's place makes the page file impossible to write.
  std::filesystem::create_directories(reportPath_);
  host.Answer(MsgAnswer::OK);
  GenerateHtmlReport(Input(), host, view);
  // One error box, titled 'Error' with the exclamation icon, names the file; the running flag and
  // the marker text are restored as on success.
  ASSERT_EQ(host.boxes.size(), 1u);
  EXPECT_TRUE(host.boxes[0].text.starts_with("Error when writing file " + reportPath_ + ".\r\n"))
      << host.boxes[0].text;
  EXPECT_EQ(host.boxes[0].title, "Error");
  EXPECT_EQ(host.boxes[0].icon, MsgIcon::Exclamation);
  EXPECT_TRUE(host.OpenedFiles().empty());
  EXPECT_FALSE(view.reportRunning);
  EXPECT_EQ(view.filesFound, "the files found");
}

// Whatever was put in the page's place is replaced by the page, never written through: a link
// to someone's file, to nothing, to a pipe or to a device.
TEST_F(HtmlReportTest, TheReportReplacesWhatStandsInItsPlaceWithoutWritingThroughIt) {
  form.txbSearchWords = "river";
  Found("one.htm", "river one", "One");
  const TempFolder elsewhere;
  const std::string victim = elsewhere.Write("victim.txt", "someone's file");
  const NotRegularFiles streams(elsewhere, "");
  MakeFolder("data/TOVL");
  // Each target stands behind a symbolic link at the page's path: a file elsewhere, a path that
  // does not exist, a pipe and a device.
  for (const std::string& target :
       {victim, elsewhere.Path() + "nothing", streams.heldPipe, streams.device}) {
    SCOPED_TRACE(target);
    std::filesystem::remove(reportPath_);
    std::filesystem::create_symlink(target, reportPath_);
    EXPECT_TRUE(GenerateHtmlReport(Input(), host, view));
    // symlink_status does not follow the link, so this holds only when the link itself was
    // replaced by a regular file.
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(reportPath_)));
    EXPECT_TRUE(ReadBytes(reportPath_).starts_with(kTitleBlock));
  }
  // The file behind the link keeps its bytes, and the dangling link's target is never created.
  EXPECT_EQ(ReadBytes(victim), "someone's file");
  EXPECT_FALSE(std::filesystem::exists(elsewhere.Path() + "nothing"));
  char byte = 0;
  // A non-blocking read is expected to give -1; a byte read back would mean the page went into the
  // pipe.
  const int pipe = ::open(streams.heldPipe.c_str(), O_RDONLY | O_NONBLOCK);
  EXPECT_EQ(::read(pipe, &byte, 1), -1) << "the pipe received the page";
  ::close(pipe);
  // Only tovl.htm remains, so the replacement leaves no extra files beside it.
  EXPECT_EQ(FilesIn(temp_.Path() + "data/TOVL"), std::vector<std::string>{"tovl.htm"});
}

// A report that cannot be written completely leaves the page of the last report as it was, and
// no partial page: here the file size limit stands for a full disk.
TEST_F(HtmlReportTest, AFailedReportLeavesNoPartialPage) {
  form.txbSearchWords = "river";
  Found("one.htm", "river one", "One");
  ASSERT_TRUE(GenerateHtmlReport(Input(), host, view));
  const std::string earlier = ReadBytes(reportPath_);
  // Twenty files of five occurrences each make the new page longer than the earlier one.
  for (int i = 0; i < 20; ++i) Found("more" + std::to_string(i) + ".htm", FiveRivers(), "More");
  host.Answer(MsgAnswer::OK);
  std::string resultsBehindTheBox;
  bool runningBehindTheBox = true;
  host.onBox = [&] {
    runningBehindTheBox = view.reportRunning;
    resultsBehindTheBox = view.filesFound;
  };
  {
    // The limit equals the earlier page's size, so the earlier page fits but the longer one cannot
    // be written whole.
    const FileSizeLimit full(earlier.size());
    EXPECT_FALSE(GenerateHtmlReport(Input(), host, view));
  }
  ASSERT_EQ(host.boxes.size(), 1u);
  EXPECT_EQ(host.boxes[0].text, "Error when writing file " + reportPath_ + ".\r\nFile too large");
  // The report has ended when the person is told: its button no longer reads "Stop".
  EXPECT_FALSE(runningBehindTheBox);
  EXPECT_TRUE(resultsBehindTheBox.starts_with("Now generating HTML report .."))
      << resultsBehindTheBox;
  EXPECT_FALSE(view.reportRunning);
  // The earlier page survives byte for byte with no partial or extra file beside it; the one
  // opened file is the earlier successful report.
  EXPECT_EQ(ReadBytes(reportPath_), earlier);
  EXPECT_EQ(FilesIn(temp_.Path() + "data/TOVL"), std::vector<std::string>{"tovl.htm"});
  EXPECT_EQ(host.OpenedFiles().size(), 1u);
}

// Without a home folder the report is refused with the reason; it never goes to a folder that
// every user shares.
TEST_F(HtmlReportTest, WithoutAHomeFolderNoReportIsWritten) {
  form.txbSearchWords = "river";
  Found("one.htm", "river one", "One");
  // TMPDIR points to an empty folder and both XDG_DATA_HOME and HOME are unset, so no per-user
  // folder can be found.
  const ScopedEnv tmpdir("TMPDIR", MakeFolder("tmp"));
  const ScopedEnv dataHome("XDG_DATA_HOME", std::nullopt);
  const ScopedEnv home("HOME", std::nullopt);
  host.Answer(MsgAnswer::OK);
  EXPECT_FALSE(GenerateHtmlReport(Input(), host, view));
  ASSERT_EQ(host.boxes.size(), 1u);
  // The error names just tovl.htm because no folder was found, and the shared temporary folder
  // stays empty.
  EXPECT_EQ(host.boxes[0].text,
            "Error when writing file tovl.htm.\r\n" + std::string(kNoDataFolder));
  EXPECT_TRUE(std::filesystem::is_empty(PathOf("tmp")));
  EXPECT_TRUE(host.OpenedFiles().empty());
  EXPECT_EQ(view.filesFound, "the files found");
}

}  // namespace
}  // namespace tovl
