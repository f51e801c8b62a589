/*
 * Checks ArchivePath, which joins a folder inside an archive with a reference from one of its
 * parts, against a table. Dot segments, doubled slashes, percent escapes and fragments are
 * resolved, while a reference climbing above the archive's root, an absolute path or one with a
 * scheme gives no entry. ArchiveFolder keeps a path up to and including its last slash.
 */
#include <gtest/gtest.h>

#include "doctext/ArchivePath.h"

namespace tovl {
namespace {

TEST(ArchivePath, ReferencesFromAPart) {
  struct Case {
    const char* folder;
    const char* reference;
    std::optional<std::string> entry;
  };
  // "a/../../top.xhtml" climbs from OEBPS/ back to the root and is kept, while one more ".." is
  // refused; the escaped dots are refused as well.
  const Case cases[] = {
      {"OEBPS/", "text/one.xhtml", "OEBPS/text/one.xhtml"},
      {"", "content.opf", "content.opf"},
      {"OEBPS/text/", "../two.xhtml", "OEBPS/two.xhtml"},
      {"OEBPS/", "./a/./b//c.xhtml", "OEBPS/a/b/c.xhtml"},
      {"OEBPS/", "chapter%201.xhtml#part2", "OEBPS/chapter 1.xhtml"},
      {"OEBPS/", "a/../../top.xhtml", "top.xhtml"},
      {"OEBPS/", "../../etc/passwd", std::nullopt},
      {"OEBPS/", "a/../../../etc/passwd", std::nullopt},
      {"OEBPS/", "%2E%2E/%2E%2E/etc/passwd", std::nullopt},
      {"", "/etc/passwd", std::nullopt},
      {"OEBPS/", "file:///etc/passwd", std::nullopt},
      {"OEBPS/", "http://example.invalid/x.xhtml", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ArchivePath(c.folder, c.reference), c.entry) << c.folder << " + " << c.reference;
  }
  EXPECT_EQ(ArchiveFolder("OEBPS/content.opf"), "OEBPS/");
  EXPECT_EQ(ArchiveFolder("content.opf"), "");
}

}  // namespace
}  // namespace tovl
