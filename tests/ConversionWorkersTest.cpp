/*
 * Checks that documents added to the conversion workers come back from Next in the order they were
 * added, with the same path, status code, lines and title whatever the number of workers or the
 * look-ahead. Documents builds a mix of very long and one-page PDFs, OpenDocument and EPUB files,
 * and one cut-off PDF. ConvertAll feeds them through Add, Finish and Next. The tests compare a
 * one-worker run with two-worker runs, and check that Stop ends the handing back and that Finish
 * with nothing added hands back nothing.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "doctext/ConversionWorkers.h"
#include "tests/DocumentFiles.h"
#include "tests/PdfFile.h"
#include "tests/TempFolder.h"

namespace tovl {
namespace {

using Outcome = std::tuple<std::string, std::int32_t, std::vector<std::string>, std::string>;

// A PDF of `pages` pages, each of one line naming its page: the more pages, the longer it takes.
std::string WritePdf(const TempFolder& folder, const std::string& name, int pages) {
  PdfFixture pdf;
  // Each page holds the single line "<name> page <i>", so the one-page PDF named quick0 gives
  // exactly the line "quick0 page 0", which the first test checks.
  for (int i = 0; i < pages; ++i) pdf.pages.push_back({name + " page " + std::to_string(i)});
  pdf.title = name;
  return folder.Write(name + ".pdf", PdfBytes(pdf));
}

// Documents whose conversions take very different times, a failing one among them.
std::vector<std::pair<std::string, DocumentKind>> Documents(const TempFolder& folder) {
  std::vector<std::pair<std::string, DocumentKind>> documents;
  for (int i = 0; i < 3; ++i) {
    const std::string n = std::to_string(i);
    // Each pass adds four documents in the order slow PDF, quick PDF, odt, epub, so quick0 sits at
    // index 1. Three passes give 12 documents, and the cut PDF makes 13 with the cut one last.
    documents.emplace_back(WritePdf(folder, "slow" + n, 1500), DocumentKind::kPdf);
    documents.emplace_back(WritePdf(folder, "quick" + n, 1), DocumentKind::kPdf);
    documents.emplace_back(
        WriteOdf(folder.Path() + n + ".odt", kOdtType,
                 OdfContent("<office:text><text:p>text " + n + "</text:p></office:text>"),
                 OdfMeta("odt " + n)),
        DocumentKind::kOpenDocument);
    documents.emplace_back(
        WriteEpub(folder.Path() + n + ".epub", EpubPackage("epub " + n, {{"c", "c.xhtml"}}, {"c"}),
                  {{"OEBPS/c.xhtml", Xhtml("<p>chapter " + n + "</p>")}}),
        DocumentKind::kEpub);
  }
  // Only a header and an unfinished object, so the last outcome must carry kDocumentUnreadable.
  documents.emplace_back(folder.Write("cut.pdf", "%PDF-1.4\n1 0 obj"), DocumentKind::kPdf);
  return documents;
}

std::vector<Outcome> ConvertAll(
    int workers, std::size_t ahead,
    const std::vector<std::pair<std::string, DocumentKind>>& documents) {
  // `ahead` is handed straight to the constructor. The tests use 1 and 4 with two workers and
  // expect the same outcomes from both.
  ConversionWorkers conversion(workers, ahead);
  for (const auto& [path, kind] : documents) conversion.Add(path, kind);
  conversion.Finish();
  std::vector<Outcome> outcomes;
  // Next yields an empty optional once nothing is left to hand back, which ends the loop. Finish
  // is called before this loop, as in the empty case below.
  while (std::optional<ConversionWorkers::Result> result = conversion.Next()) {
    outcomes.emplace_back(result->path, result->status.Code(), result->text.lines,
                          result->text.title);
  }
  return outcomes;
}

TEST(ConversionWorkers, OneAndTwoWorkersHandBackTheSameInTheOrderAdded) {
  const TempFolder folder;
  const auto documents = Documents(folder);
  // The one-worker run is the reference: its paths must follow the order of Documents, and the
  // two-worker runs must equal it.
  const std::vector<Outcome> one = ConvertAll(1, 1, documents);
  ASSERT_EQ(one.size(), documents.size());
  for (std::size_t i = 0; i < documents.size(); ++i) {
    EXPECT_EQ(std::get<0>(one[i]), documents[i].first);
  }
  EXPECT_EQ(std::get<2>(one[1]), std::vector<std::string>{"quick0 page 0"});
  EXPECT_EQ(std::get<1>(one.back()), kDocumentUnreadable);
  // Tuple equality compares every outcome's path, code, lines and title in order, so a second
  // worker must neither reorder nor change any result.
  EXPECT_EQ(ConvertAll(2, 4, documents), one);
  EXPECT_EQ(ConvertAll(2, 1, documents), one);
}

TEST(ConversionWorkers, AStopEndsTheHandingBackAtOnce) {
  const TempFolder folder;
  ConversionWorkers conversion(2);
  for (int i = 0; i < 6; ++i) {
    // Six 3000-page PDFs and no Finish, so conversions are still under way when Stop comes.
    conversion.Add(WritePdf(folder, "slow" + std::to_string(i), 3000), DocumentKind::kPdf);
  }
  ASSERT_TRUE(conversion.Next());
  conversion.Stop();
  EXPECT_FALSE(conversion.Next());
}

TEST(ConversionWorkers, NothingAddedNothingHandedBack) {
  ConversionWorkers conversion(2);
  conversion.Finish();
  EXPECT_FALSE(conversion.Next());
}

}  // namespace
}  // namespace tovl
