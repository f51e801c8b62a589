#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "modules/DocxDialogue.h"
#include "search/HitText.h"
#include "search/SearchType.h"
#include "tests/SearchFixture.h"
#include "tests/ZipFile.h"

namespace tovl {
namespace {

// The text and the marked words of a document read whole.
struct Read {
  std::string text;
  std::vector<std::string> marked;
  Status status;
};

Read ReadWhole(Host& host, const std::string& path, const std::vector<std::string>& words,
               std::int16_t type, std::size_t piece = 1 << 20) {
  DocxDialogue documents(host);
  HitText hits(words, SearchTypeOfItem(type));
  Read read;
  read.status = hits.Open(path, documents);
  if (!read.status.Ok()) return read;
  while (hits.ReadMore(piece)) {
  }
  read.text = hits.Text();
  for (const Hit& hit : hits.Hits())
    read.marked.push_back(read.text.substr(hit.position, hit.length));
  return read;
}

using Words = std::vector<std::string>;

// The DOCX reader's questions go to this host.
class HitTextTest : public ::testing::Test {
 protected:
  ScriptedHost host;
  TempFolder folder;
};

TEST_F(HitTextTest, TheTextKeepsItsLinesAndLosesItsMarkup) {
  struct Case {
    const char* what;
    std::string bytes;
    std::string text;
  };
  const Case cases[] = {
      {"LF", "one\ntwo\n", "one\ntwo\n"},
      {"CR LF: the CR a blank at the line's end", "one\r\ntwo\r\n", "one \ntwo \n"},
      {"CR alone", "one\rtwo", "one\ntwo"},
      {"markup gone, entities decoded", "<p>fish &amp; chips</p>", "fish & chips"},
      {"markup and the blanks around it one blank", "old  <b>garden</b>  wall", "old garden wall"},
      {"markup inside a word a blank, as the search reads it", "<i>gar</i>den", "gar den"},
      {"markup at a line's start and end nothing", "<ul>\n  <li>one</li>\n</ul>\n", "\none\n\n"},
      {"blanks without markup kept", "  two  words  ", "  two  words  "},
      {"markup over a block border", "a" + std::string(kBlockSize - 3, ' ') + "<b" + ">c", "a c"},
      {"tabs and other controls blanked",
       "a\tb\x01"
       "c",
       "a b c"},
      {"UTF-8 letters in the code page", "caf\xC3\xA9", "caf\xE9"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReadWhole(host, folder.Write("doc.htm", c.bytes), {"x"}, kAnyWord).text, c.text)
        << c.what;
  }
}

TEST_F(HitTextTest, ReadInPiecesAsWhole) {
  // Hits on both sides of many block borders, and a CR LF across one.
  std::string bytes;
  for (int i = 0; bytes.size() < 5 * kBlockSize; ++i)
    bytes += "word" + std::to_string(i) + " rose\r\n";
  bytes.insert(kBlockSize - 1, "\r");
  const std::string path = folder.Write("big.txt", bytes);
  const Read whole = ReadWhole(host, path, {"rose"}, kAnyWord);
  ASSERT_GT(whole.marked.size(), 500U);
  for (const std::size_t piece : {std::size_t(1), kBlockSize, 3 * kBlockSize}) {
    const Read inPieces = ReadWhole(host, path, {"rose"}, kAnyWord, piece);
    EXPECT_EQ(inPieces.text, whole.text) << piece;
    EXPECT_EQ(inPieces.marked, whole.marked) << piece;
  }
}

TEST_F(HitTextTest, ADocxDocumentIsReadAsItsText) {
  const std::string path = folder.Path() + "doc.docx";
  WriteZip(path, {{"word/document.xml",
                   "<w:document><w:body><w:p><w:r><w:t>An old garden</w:t></w:r></w:p>"
                   "</w:body></w:document>"}});
  const Read read = ReadWhole(host, path, {"old", "garden"}, kExactPhrase);
  ASSERT_TRUE(read.status.Ok()) << read.status.Text();
  EXPECT_EQ(read.marked, Words{"old garden"});
}

TEST_F(HitTextTest, AFileNotThereIsAFailure) {
  EXPECT_FALSE(ReadWhole(host, folder.Path() + "gone.txt", {"x"}, kAnyWord).status.Ok());
}

// The oracle: a search and its text report against the marks of the same document. Each
// occurrence stands between neighbours of its own, far enough from the next that every extract
// holds one; the marks must be as many as the extracts, each inside its extract with its
// neighbours.
class HitTextOracleTest : public SearchFixture {
 protected:
  // Runs of blanks, line ends and the finder's "/" line ends as one blank.
  static std::string Squeezed(std::string text) {
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == '\n' || c == '/'; }, ' ');
    std::string out;
    for (const char c : text) {
      if (c != ' ' || out.empty() || out.back() != ' ') out += c;
    }
    return out;
  }

  // The extracts of the text report, without their tenth and dots.
  std::vector<std::string> ReportedExtracts() {
    std::vector<std::string> extracts;
    std::istringstream report(host.Display().Text());
    for (std::string line; std::getline(report, line);) {
      if (line.size() > 7 && line[1] == '}' && line.compare(2, 5, " ... ") == 0) {
        if (line.back() == '\r') line.pop_back();
        extracts.push_back(Squeezed(line.substr(7, line.size() - 11)));
      }
    }
    return extracts;
  }
};

// Each piece between 30 neighbours of its own (more than an extract reaches), one piece a line.
std::string Spread(const std::vector<std::string>& pieces, const char* lineEnd) {
  std::string text = "<html><body>";
  int n = 0;
  const auto neighbours = [&] {
    for (int i = 0; i < 30; ++i) {
      text += 'n';
      text += std::to_string(n++);
      text += ' ';
    }
  };
  for (const std::string& piece : pieces) {
    neighbours();
    text += piece;
    text += lineEnd;
  }
  neighbours();
  return text + "</body></html>";
}

TEST_F(HitTextOracleTest, MarksWhatTheExtractsShow) {
  const std::vector<std::string> pieces = {
      "old garden",
      "Old\n   GARDEN",
      "old gardener",
      "garden old",
      "old <b>garden</b>",
      "garden&amp;yard",
      "<i>gar</i>den",
      "gardens",
      "Gardener",
      "gard\xE9n",
      "rose",
      "ROSES",
      "Rose",
      "ros\xE9",
      "old&nbsp;garden",
      "old <span>\n  <b>garden</b></span>",
  };
  struct Case {
    const char* what;
    std::string typed;
    std::int16_t type;
    std::size_t marks;
  };
  const Case cases[] = {
      {"any word", "garden rose", kAnyWord, 9},
      {"all words", "garden rose", kAllWords, 9},
      {"exact phrase", "old garden", kExactPhrase, 5},
      {"a stem", "gard*", kAnyWord, 11},
  };
  for (const char* lineEnd : {"\n", "\r\n"}) {
    std::string text;
    // Past the first blocks, so that block borders fall among the pieces.
    for (int copy = 0; copy < 8; ++copy) text += Spread(pieces, lineEnd);
    Write("doc.htm", text);
    Index();
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (lineEnd[0] == '\r' ? ", CR LF" : ", LF"));
      host.Display().Clear();
      module.form.chkGenerateHTML = true;
      module.form.optHTMLReport = false;
      ASSERT_EQ(Search(c.typed, c.type), SearchOutcome::Ran);
      const std::vector<std::string> extracts = ReportedExtracts();
      DocxDialogue documents(host);
      HitText hits(module.strSearchWords(), SearchTypeOfItem(c.type));
      ASSERT_TRUE(hits.Open(top + "doc.htm", documents).Ok());
      while (hits.ReadMore(1 << 20)) {
      }
      ASSERT_EQ(hits.Hits().size(), extracts.size());
      EXPECT_EQ(hits.Hits().size(), 8 * c.marks);
      for (std::size_t k = 0; k < extracts.size(); ++k) {
        const Hit& hit = hits.Hits()[k];
        // The mark with the neighbour on either side.
        const std::size_t from = hits.Text().rfind('n', hit.position);
        const std::size_t to = hits.Text().find(' ', hit.position + hit.length + 2);
        const std::string around = Squeezed(hits.Text().substr(from, to - from));
        EXPECT_NE(extracts[k].find(around), std::string::npos)
            << "mark " << k << " \"" << around << "\" not in \"" << extracts[k] << "\"";
      }
    }
  }
}

}  // namespace
}  // namespace tovl
