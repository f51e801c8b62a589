// The manual page as man shows it: groff and man render it without a warning, with the sections
// a manual page of a command holds.
#include <gtest/gtest.h>

#include <string>

#include "RunProgram.h"
#include "TempFolder.h"
#include "cli/ManualPage.h"

namespace tovl {
namespace {

TEST(ManualPage, RendersWithoutWarningsAndHoldsTheUsualSections) {
  TempFolder folder;
  const std::string text = ManualPage("/usr/share/tovl");
  const std::string page = folder.Write("tovl.1", text);
  const Finished groff = RunProgram(folder, "groff -ww -z -man '" + page + "'");
  EXPECT_EQ(groff.status, 0);
  EXPECT_EQ(groff.err, "");
  const Finished man = RunProgram(folder, "MANWIDTH=80 man --warnings -l '" + page + "'");
  EXPECT_EQ(man.status, 0);
  EXPECT_EQ(man.err, "");
  EXPECT_NE(man.out.find("tovl, tovl-desktop - index a folder tree of documents and search it"),
            std::string::npos)
      << man.out;
  EXPECT_NE(man.out.find("/usr/share/tovl/manual/index.html"), std::string::npos);
  for (const char* section : {"NAME", "SYNOPSIS", "DESCRIPTION", "COMMANDS", "OPTIONS",
                              "\"EXIT STATUS\"", "ENVIRONMENT", "FILES", "EXAMPLES"}) {
    EXPECT_NE(text.find(std::string("\n.SH ") + section + "\n"), std::string::npos) << section;
  }
}

}  // namespace
}  // namespace tovl
