// The converted-text cache: a document's text read from it while the document is as it was,
// converted again once it changed, and the cache made again when its file is damaged.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include "TempFolder.h"
#include "doctext/DocumentText.h"
#include "search/ConvertedTextCache.h"
#include "tests/PdfFile.h"

namespace tovl {
namespace {

class ConvertedTextCacheTest : public ::testing::Test {
 protected:
  void WritePdf(const std::string& line) {
    PdfFixture document;
    document.title = "Pdf title";
    document.pages = {{line}};
    folder.Write("doc.pdf", PdfBytes(document));
  }

  // Spoils the document's bytes but its signature, and keeps its size and time: only the cache
  // can still give its text.
  void SpoilDocumentUnseen() {
    const auto time = std::filesystem::last_write_time(pdf);
    const auto size = std::filesystem::file_size(pdf);
    folder.Write("doc.pdf", "%PDF-1.4\n" + std::string(size - 9, 'x'));
    std::filesystem::last_write_time(pdf, time);
  }

  // The document's text as a cache opened on the file gives it.
  ConvertedDocument ReadThroughCache(const std::string& file) {
    ConvertedTextCache cache;
    cache.Open(file);
    std::optional<ConvertedDocument> document = cache.Read(pdf);
    EXPECT_TRUE(cache.Save().Ok());
    return document.value_or(ConvertedDocument{Status::Failure("not a document"), "", ""});
  }

  TempFolder folder;
  std::string pdf = folder.Path() + "doc.pdf";
  std::string cacheFile = folder.Path() + "proj_text.tovl";
};

TEST_F(ConvertedTextCacheTest, ADocumentUnchangedIsReadFromTheCache) {
  WritePdf("old garden wall");
  EXPECT_EQ(ReadThroughCache(cacheFile).text, "old garden wall");
  ASSERT_TRUE(std::filesystem::exists(cacheFile));
  SpoilDocumentUnseen();
  const ConvertedDocument cached = ReadThroughCache(cacheFile);
  EXPECT_TRUE(cached.status.Ok());
  EXPECT_EQ(cached.text, "old garden wall");
  EXPECT_EQ(cached.title, "Pdf title");
  // Without a cache file the spoilt document is converted, and fails.
  EXPECT_FALSE(ReadThroughCache("").status.Ok());

  ConvertedTextCache cache;
  cache.Open(cacheFile);
  EXPECT_EQ(cache.Read(pdf, 3)->text, "old");
  EXPECT_EQ(cache.Read(folder.Write("plain.txt", "old garden")), std::nullopt);
}

TEST_F(ConvertedTextCacheTest, ADocumentChangedIsConvertedAgain) {
  struct Case {
    const char* name;
    const char* line;
    std::chrono::seconds later;
  };
  const Case cases[] = {
      {"another size", "a new garden wall", std::chrono::seconds(0)},
      {"the same size at another time", "new garden wall", std::chrono::seconds(5)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WritePdf("old garden wall");
    const auto time = std::filesystem::last_write_time(pdf);
    ASSERT_EQ(ReadThroughCache(cacheFile).text, "old garden wall");
    WritePdf(c.line);
    std::filesystem::last_write_time(pdf, time + c.later);
    EXPECT_EQ(ReadThroughCache(cacheFile).text, c.line);
  }
}

// A failure is kept as well, with its reason: a document that cannot be read is not tried again
// at every search.
TEST_F(ConvertedTextCacheTest, AFailureIsKeptWithItsReason) {
  folder.Write("doc.pdf", "%PDF-1.4\n1 0 obj\n<< /Type /Catalog");
  const ConvertedDocument failed = ReadThroughCache(cacheFile);
  ASSERT_FALSE(failed.status.Ok());
  const ConvertedDocument kept = ReadThroughCache(cacheFile);
  EXPECT_EQ(kept.status.Code(), failed.status.Code());
  EXPECT_EQ(kept.status.Text(), failed.status.Text());
}

TEST_F(ConvertedTextCacheTest, ADamagedCacheIsMadeAgain) {
  struct Case {
    const char* name;
    std::function<void(std::string&)> damage;
  };
  const Case cases[] = {
      {"cut", [](std::string& bytes) { bytes.resize(bytes.size() / 2); }},
      {"a byte of the text flipped", [](std::string& bytes) { bytes[24] ^= 0x20; }},
      {"a byte of the directory flipped",
       [](std::string& bytes) { bytes[bytes.size() - 40] ^= 0x01; }},
      {"the trailer's offset past the end",
       [](std::string& bytes) { bytes[bytes.size() - 17] = '\x7F'; }},
      {"empty", [](std::string& bytes) { bytes.clear(); }},
      {"another file", [](std::string& bytes) { bytes = "not a cache of converted text"; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WritePdf("old garden wall");
    ASSERT_EQ(ReadThroughCache(cacheFile).text, "old garden wall");
    std::string bytes = ReadBytes(cacheFile);
    c.damage(bytes);
    folder.Write("proj_text.tovl", bytes);
    EXPECT_EQ(ReadThroughCache(cacheFile).text, "old garden wall");
    // Made again: it now serves the text on its own.
    SpoilDocumentUnseen();
    EXPECT_EQ(ReadThroughCache(cacheFile).text, "old garden wall");
  }
}

}  // namespace
}  // namespace tovl
