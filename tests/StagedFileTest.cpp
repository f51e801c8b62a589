/*
 * Tests StagedFile, which writes into a numbered ".partN" work file beside a final path and then
 * renames it into place. The tests cover how CreateBeside picks a work name and clears abandoned
 * ones, which names IsWorkFileName accepts, and how a failure carries a step code and the system's
 * message.
 */
#include <gtest/gtest.h>
#include <sys/file.h>

#include <cerrno>
#include <filesystem>
#include <set>
#include <system_error>

#include "TempFolder.h"
#include "common/StagedFile.h"

namespace tovl {
namespace {

namespace fs = std::filesystem;

// Collects a folder's entry names as a set, so the check does not depend on listing order.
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
  ASSERT_TRUE(running.CreateBeside(final).Ok());  // takes part1, once the abandoned one is gone
  // The stale part1 was removed and its name reused, so the work file starts empty.
  EXPECT_EQ(running.WorkPath(), final + ".part1");
  EXPECT_EQ(ReadBytes(running.WorkPath()), "");

  StagedFile next;
  // part1 is now held by running, so next takes part2 and leaves running's file in place. The
  // stale part2 is replaced, while partial and the other file's work file stay.
  ASSERT_TRUE(next.CreateBeside(final).Ok());
  EXPECT_EQ(next.WorkPath(), final + ".part2");
  EXPECT_EQ(ReadBytes(next.WorkPath()), "");
  EXPECT_EQ(Names(folder.Path()),
            (std::set<std::string>{"p_index.tovl.part1", "p_index.tovl.part2",
                                   "p_index.tovl.partial", "q_index.tovl.part1"}));
}

// The names CreateBeside gives, and only those, are work names: others that look alike are
// somebody's files.
TEST(StagedFile, WorkNamesAreTheFinalNameAPartMarkAndANumberItGives) {
  struct Case {
    const char* name;
    bool workName;
  };
  // Only numbers from 1 to 1000 count, written without a leading zero, a sign or trailing letters,
  // and only after a nonempty final name.
  const Case cases[] = {
      {"p_index.tovl.part1", true},
      {"tovl.htm.part7", true},
      {"notes.txt.part1000", true},
      {"p_index.tovl.part1.part2", true},
      {"notes.txt.part1001", false},
      {"notes.txt.part0", false},
      {"notes.txt.part01", false},
      {"notes.txt.part", false},
      {"notes.txt.part1a", false},
      {"notes.txt.part-1", false},
      {"notes.txt.part+1", false},
      {"notes.txt.partial", false},
      {".part1", false},
      {"notes.part1.txt", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsWorkFileName(c.name), c.workName) << c.name;
  }
}

// A failure says which step failed and, in the system's words, why; errno still holds the why.
TEST(StagedFile, AFailureNamesItsStepAndTheSystemsReason) {
  TempFolder folder;
  const std::string missing = folder.Path() + "gone/p_index.tovl";
  // The expected text is the system's own message for a missing folder.
  const std::string noSuchFolder = std::generic_category().message(ENOENT);

  StagedFile notMade;
  const Status created = notMade.CreateBeside(missing);
  EXPECT_EQ(created.Code(), static_cast<std::int32_t>(StagedFileFailure::kNotCreated));
  EXPECT_EQ(created.Text(), noSuchFolder);
  // errno is read right after the failed call, with nothing in between to change it.
  EXPECT_EQ(errno, ENOENT);

  StagedFile notPlaced;
  ASSERT_TRUE(notPlaced.CreateBeside(folder.Path() + "p_index.tovl").Ok());
  ASSERT_TRUE(notPlaced.Write("text", 4).Ok());
  const Status renamed = notPlaced.Rename(missing);
  EXPECT_EQ(renamed.Code(), static_cast<std::int32_t>(StagedFileFailure::kNotRenamed));
  EXPECT_EQ(renamed.Text(), noSuchFolder);
}

}  // namespace
}  // namespace tovl
