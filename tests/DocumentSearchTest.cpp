// PDF, OpenDocument and EPUB documents indexed, then searched and scanned for extracts through
// their converted text.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "SearchFixture.h"
#include "modules/DocxDialogue.h"
#include "search/ExtractFinder.h"
#include "tests/DocumentFiles.h"
#include "tests/PdfFile.h"

namespace tovl {
namespace {

class DocumentSearch : public SearchFixture {
 protected:
  // One document of each kind holding the text given, named after its kind: "pdf.pdf", ...
  // Each has a title of its own but the spreadsheet.
  void WriteDocuments(const std::string& text) {
    PdfFixture pdf;
    pdf.title = "Pdf title";
    pdf.pages = {{"First page"}, {text}};
    Write("pdf.pdf", PdfBytes(pdf));
    const std::string paragraph = "<text:p>" + text + "</text:p>";
    WriteOdf(top + "odt.odt", kOdtType, OdfContent("<office:text>" + paragraph + "</office:text>"),
             OdfMeta("Odt title"));
    WriteOdf(top + "ods.ods", kOdsType,
             OdfContent("<office:spreadsheet><table:table><table:table-row><table:table-cell>" +
                        paragraph +
                        "</table:table-cell></table:table-row></table:table>"
                        "</office:spreadsheet>"));
    WriteOdf(top + "odp.odp", kOdpType,
             OdfContent("<office:presentation><draw:page><draw:frame><draw:text-box>" + paragraph +
                        "</draw:text-box></draw:frame></draw:page>"
                        "</office:presentation>"),
             OdfMeta("Odp title"));
    WriteEpub(top + "epub.epub", EpubPackage("Book", {{"c1", "c1.xhtml"}}, {"c1"}),
              {{"OEBPS/c1.xhtml", Xhtml("<p>" + text + "</p>")}});
  }

  std::set<std::string> Found() const {
    std::set<std::string> found;
    for (std::int16_t v = 0; v < module.result().intNumFilesFound; ++v)
      found.insert(module.result().strFilesFound[std::size_t(v)]);
    return found;
  }
};

// Every kind is found by each search type, the phrase confirmed in its text; a phrase whose words
// the documents hold apart finds none of them.
TEST_F(DocumentSearch, EachKindIsFoundByEachSearchType) {
  WriteDocuments("The old garden wall and a rose");
  Write("other.txt", "Nothing of the kind.\r\n");
  Index();
  const std::set<std::string> documents = {"pdf.pdf", "odt.odt", "ods.ods", "odp.odp", "epub.epub"};
  struct Case {
    const char* words;
    std::int16_t type;
    std::set<std::string> found;
  };
  const Case cases[] = {
      {"garden rose", kAllWords, documents},
      {"zebra rose", kAnyWord, documents},
      {"old garden wall", kExactPhrase, documents},
      {"garden old", kExactPhrase, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.words);
    EXPECT_EQ(Search(c.words, c.type), SearchOutcome::Ran);
    EXPECT_EQ(Found(), c.found);
  }
  EXPECT_TRUE(host.boxes.empty());
}

// The lists of found files and the reports show a document's own title, or "Untitled".
TEST_F(DocumentSearch, AFoundDocumentShowsItsOwnTitle) {
  WriteDocuments("The old garden wall");
  Index();
  EXPECT_EQ(Search("garden", kAnyWord), SearchOutcome::Ran);
  std::map<std::string, std::string> titles;
  for (std::int16_t v = 0; v < module.result().intNumFilesFound; ++v) {
    titles[module.result().strFilesFound[std::size_t(v)]] =
        module.result().strFileTitles[std::size_t(v)];
  }
  EXPECT_EQ(titles, (std::map<std::string, std::string>{{"pdf.pdf", "Pdf title"},
                                                        {"odt.odt", "Odt title"},
                                                        {"ods.ods", "Untitled"},
                                                        {"odp.odp", "Odp title"},
                                                        {"epub.epub", "Book"}}));
}

// A document that cannot be read when its phrase is checked is named once and passed over; the
// other documents are still found.
TEST_F(DocumentSearch, ADocumentThatCannotBeReadIsNamedAndPassedOver) {
  WriteDocuments("The old garden wall");
  Index();
  Write("pdf.pdf", "%PDF-1.4\n1 0 obj\n<< /Type /Catalog");
  host.Answer(MsgAnswer::OK);
  EXPECT_EQ(Search("old garden", kExactPhrase), SearchOutcome::Ran);
  EXPECT_EQ(Found(), (std::set<std::string>{"odt.odt", "ods.ods", "odp.odp", "epub.epub"}));
  ASSERT_EQ(host.boxes.size(), 1u);
  EXPECT_NE(host.boxes[0].text.find(top + "pdf.pdf\r\n\r\nThe search goes on without this file."),
            std::string::npos);
}

// The extracts of a document come from its text, never from its markup or its archive's bytes.
TEST_F(DocumentSearch, TheExtractsOfADocumentComeFromItsText) {
  WriteDocuments("The old garden wall");
  DocxDialogue documents(host);
  ExtractFinder finder(documents);
  finder.searchWords = {"garden"};
  finder.sizeOfExtract = 0;  // 10 characters a side
  for (const char* name : {"pdf.pdf", "odt.odt", "ods.ods", "odp.odp", "epub.epub"}) {
    SCOPED_TRACE(name);
    finder.FindOccurrences(top + name);
    ASSERT_EQ(finder.extracts.size(), 1u);
    EXPECT_NE(finder.extracts[0].find("old <b>garden</b>"), std::string::npos)
        << finder.extracts[0];
  }
}

// A second search reads a document's text from the project's cache: a PDF whose bytes can no
// longer be converted, but whose signature, size and time are those the cache knows, is still
// found.
TEST_F(DocumentSearch, ASecondSearchReadsTheConvertedTextFromTheCache) {
  WriteDocuments("The old garden wall");
  Index();
  const std::set<std::string> documents = {"pdf.pdf", "odt.odt", "ods.ods", "odp.odp", "epub.epub"};
  EXPECT_EQ(Search("old garden", kExactPhrase), SearchOutcome::Ran);
  ASSERT_EQ(Found(), documents);
  EXPECT_TRUE(std::filesystem::exists(out + "proj_text.tovl"));
  const std::string pdf = top + "pdf.pdf";
  const auto time = std::filesystem::last_write_time(pdf);
  Write("pdf.pdf", "%PDF-1.4\n" + std::string(std::filesystem::file_size(pdf) - 9, 'x'));
  std::filesystem::last_write_time(pdf, time);
  EXPECT_EQ(Search("old garden", kExactPhrase), SearchOutcome::Ran);
  EXPECT_EQ(Found(), documents);
  EXPECT_TRUE(host.boxes.empty());
}

// The cache of converted text goes with the data file when the person deletes it on quitting.
TEST_F(DocumentSearch, TheTextCacheGoesWithTheDataFile) {
  const std::string cacheFile = out + "proj_text.tovl";
  for (const MsgAnswer answer : {MsgAnswer::No, MsgAnswer::Yes}) {
    SCOPED_TRACE(answer == MsgAnswer::Yes ? "deleted" : "kept");
    WriteDocuments("The old garden wall");
    Index();
    EXPECT_EQ(Search("garden", kAnyWord), SearchOutcome::Ran);
    ASSERT_TRUE(std::filesystem::exists(cacheFile));
    module.form.chkOnQuitDeleteDataFile = true;
    host.Answer(answer);
    module.OfferDataFileDeletion();
    EXPECT_EQ(std::filesystem::exists(dataFile), answer == MsgAnswer::No);
    EXPECT_EQ(std::filesystem::exists(cacheFile), answer == MsgAnswer::No);
  }
}

}  // namespace
}  // namespace tovl
