/*
 * Checks two archive tests on files written to a temporary folder. IsZipFile gives 1 for a file of
 * at least ten bytes that starts with the zip signature, 0 for a readable file that does not, and
 * -1 for a missing path or a folder. IsDocxFile also requires the name to end in ".docx", in any
 * letter case.
 */
#include <gtest/gtest.h>

#include <string>

#include "doctext/DocxDetect.h"
#include "tests/TempFolder.h"

namespace tovl {
namespace {

TEST(DocxDetect, ZipSignatureAndExtension) {
  const std::string zip = std::string("PK\x03\x04", 4) + "rest of the header";
  struct Case {
    const char* name;
    std::string bytes;
    int zip;
    bool docx;
  };
  // The short and ten cases bracket the length rule: nine bytes behind the signature give 0, ten
  // give 1.
  const Case cases[] = {
      {"report.docx", zip, 1, true},
      {"REPORT.DOCX", zip, 1, true},
      {"archive.zip", zip, 1, false},
      {"report.docx.txt", zip, 1, false},
      {"short.docx",
       std::string("PK\x03\x04"
                   "abcde",
                   9),
       0, false},  // fewer than 10 bytes
      {"ten.docx",
       std::string("PK\x03\x04"
                   "abcdef",
                   10),
       1, true},
      {"text.docx", "just a text file that is called docx", 0, false},
      {"empty.docx", "", 0, false},
  };
  TempFolder folder;
  for (const Case& c : cases) {
    const std::string path = folder.Write(c.name, c.bytes);
    EXPECT_EQ(IsZipFile(path), c.zip) << c.name;
    EXPECT_EQ(IsDocxFile(path), c.docx) << c.name;
  }
  EXPECT_EQ(IsZipFile(folder.Path() + "missing.docx"), -1);
  EXPECT_FALSE(IsDocxFile(folder.Path() + "missing.docx"));
  EXPECT_EQ(IsZipFile(folder.MakeFolder("folder.docx")), -1);
}

}  // namespace
}  // namespace tovl
