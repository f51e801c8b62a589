// The log of a tovl watch started with the desktop session keeps only its last lines.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "TempFolder.h"
#include "cli/WatchLog.h"
#include "common/WriteWholeFile.h"

namespace tovl {
namespace {

// Lines first..last, "line N\n" each.
std::string Lines(int first, int last) {
  std::string lines;
  for (int n = first; n <= last; ++n) lines.append("line ").append(std::to_string(n)).append("\n");
  return lines;
}

TEST(WatchLog, AppendingKeepsTheLastLines) {
  struct Case {
    const char* name;
    std::string before;  // the log's text; none when empty
    std::string after;
  };
  const Case cases[] = {
      {"a log not yet made", "", Lines(1001, 1001)},
      {"one line short of full", Lines(2, 1000), Lines(2, 1001)},
      {"full: its first line goes", Lines(1, 1000), Lines(2, 1001)},
      {"longer than kept", Lines(1, 1500), Lines(502, 1500).append("line 1001\n")},
      {"a last line without its end", Lines(2, 999).append("line 1000"), Lines(2, 1001)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    const std::string log = folder.Path() + "TOVL/watch.log";
    if (!c.before.empty()) {
      std::filesystem::create_directory(folder.Path() + "TOVL");
      ASSERT_TRUE(WriteWholeFile(log, c.before).Ok());
    }
    ASSERT_TRUE(AppendToLog(log, "line 1001").Ok());
    EXPECT_EQ(ReadBytes(log), c.after);
  }
}

}  // namespace
}  // namespace tovl
