#include "common/StagedFile.h"

#include <gtest/gtest.h>
#include <sys/file.h>

#include <filesystem>
#include <set>

#include "TempFolder.h"

namespace tovl {
namespace {

namespace fs = std::filesystem;

std::set<std::string> Names(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
  return names;
}

TEST(StagedFile, WorkFilesThatNoWriterHoldsGoWhenTheNextIsMade) {
  TempFolder folder;
  const std::string final = folder.Path() + "p_index.tovl";
  folder.Write("p_index.tovl.part1", "left by a killed run");
  folder.Write("p_index.tovl.part2", "left by a crashed run");
  folder.Write("p_index.tovl.partial", "not a work file");
  folder.Write("q_index.tovl.part1", "another file's work file");
  StagedFile running;
  ASSERT_TRUE(running.CreateBeside(final));  // takes part1, once the abandoned one is gone
  EXPECT_EQ(running.WorkPath(), final + ".part1");
  EXPECT_EQ(ReadBytes(running.WorkPath()), "");

  StagedFile next;
  ASSERT_TRUE(next.CreateBeside(final));
  EXPECT_EQ(next.WorkPath(), final + ".part2");
  EXPECT_EQ(ReadBytes(next.WorkPath()), "");
  EXPECT_EQ(Names(folder.Path()),
            (std::set<std::string>{"p_index.tovl.part1", "p_index.tovl.part2",
                                   "p_index.tovl.partial", "q_index.tovl.part1"}));
}

}  // namespace
}  // namespace tovl
