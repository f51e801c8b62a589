#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "common/FileHeadBatch.h"
#include "tests/TempFolder.h"

namespace tovl {
namespace {

std::size_t OpenFileCount() {
  const std::filesystem::directory_iterator fds("/proc/self/fd");
  return static_cast<std::size_t>(std::distance(begin(fds), end(fds)));
}

// Heads read together through the kernel's ring, where it has one, and file by file must agree
// with each other and with what each file is, in the order asked, across several batches; no
// file is waited for, and none stays open.
TEST(FileHeadBatch, ReadsEachKindOfPathAlikeEitherWay) {
  TempFolder folder;
  const std::string small = folder.Write("small.txt", "small\r\n");
  const std::string large = folder.Write("large.txt", std::string(10000, 'L'));
  const std::string empty = folder.Write("empty.txt", "");
  const std::string sub = folder.MakeFolder("sub");
  // The ring would wait for the pipe with a writer.
  const NotRegularFiles notFiles(folder, "");
  struct Case {
    std::string path;
    int openError;
    int readError;
    std::string bytes;
  };
  std::vector<Case> cases = {
      {small, 0, 0, "small\r\n"},
      {large, 0, 0, std::string(100, 'L')},
      {empty, 0, 0, ""},
      {sub, 0, EISDIR, ""},
      {folder.Path() + "gone.txt", ENOENT, 0, ""},
      {small + "/x", ENOTDIR, 0, ""},
      {notFiles.pipe, 0, 0, ""},  // no writer: at its end at once
      {notFiles.heldPipe, 0, EAGAIN, ""},
      {notFiles.device, 0, 0, std::string(100, '\0')},
  };
  // Enough files for three batches, each telling its own place.
  for (int i = 0; i < 150; ++i) {
    const std::string text = "file " + std::to_string(i);
    cases.push_back({folder.Write("many/" + std::to_string(i), text), 0, 0, text});
  }
  std::vector<std::string> paths;
  for (const Case& c : cases) paths.push_back(c.path);
  const std::size_t openBefore = OpenFileCount();

  for (const auto reading :
       {FileHeadBatch::Reading::kFastest, FileHeadBatch::Reading::kFileByFile}) {
    SCOPED_TRACE(reading == FileHeadBatch::Reading::kFastest ? "fastest" : "file by file");
    FileHeadBatch batch(reading);
    for (int again = 0; again < 2; ++again) {
      batch.Read(paths, 100);
      ASSERT_EQ(batch.Count(), cases.size());
      for (std::size_t i = 0; i < cases.size(); ++i) {
        const FileHead& head = batch[i];
        EXPECT_EQ(head.openError, cases[i].openError) << cases[i].path;
        EXPECT_EQ(head.readError, cases[i].readError) << cases[i].path;
        EXPECT_EQ(head.bytes, cases[i].bytes) << cases[i].path;
        EXPECT_EQ(head.IsFolder(), cases[i].path == sub) << cases[i].path;
      }
    }
  }
  EXPECT_EQ(OpenFileCount(), openBefore);
}

}  // namespace
}  // namespace tovl
