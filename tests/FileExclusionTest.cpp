// Files a person chooses to leave out, added to the excluded-files box.
#include <gtest/gtest.h>

#include "ScriptedHost.h"
#include "TempFolder.h"
#include "common/Language.h"
#include "modules/FileExclusion.h"
#include "tests/PdfFile.h"

namespace tovl {
namespace {

// A PDF is indexed though "pdf" is among the extensions never indexed: it is added like any file
// the index would read, and only a file of such an extension the index passes over is told of.
TEST(FileExclusion, APdfIsAddedAndAnExtensionNeverIndexedIsTold) {
  ASSERT_GT(LoadProgramTextFile(TOVL_SOURCE_DIR "/common/tovl.dat"), 0);
  ScriptedHost host;
  TempFolder folder;
  PdfFixture pdf;
  pdf.pages = {{"old garden"}};
  IndexProject project;
  project.txbTopFolder = folder.Path();
  const std::vector<std::string> chosen = {folder.Write("manual.pdf", PdfBytes(pdf)),
                                           folder.Write("fake.pdf", "old garden\r\n"),
                                           folder.Write("notes.txt", "old garden\r\n")};
  host.Answer(MsgAnswer::OK);
  EXPECT_EQ(AddExcludedFiles(host, project, chosen, "Exclude"), "manual.pdf\r\nnotes.txt");
  ASSERT_EQ(host.boxes.size(), 1u);
  EXPECT_EQ(host.boxes[0].text,
            "Files with the extension pdf are never indexed, so there is no need to exclude them.");
}

}  // namespace
}  // namespace tovl
