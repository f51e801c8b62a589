/*
 * Tests the shell helpers with FakeDesktop replacing the opener, so no program is launched. Each
 * case sets the result code the opener returns and checks the URL it received. Message boxes are
 * read back from ScriptedHost, which is told to answer OK whenever a box is expected.
 */
#include <gtest/gtest.h>

#include "tests/ScriptedHost.h"
#include "windows/Shell.h"
#include "windows/weblink.h"

namespace tovl {
namespace {

// Puts an opener that answers `result` in force for one test, and records what it was given.
class FakeDesktop {
 public:
  explicit FakeDesktop(int result) {
    SetShellOpener([this, result](const QUrl& url) {
      opened.push_back(url);
      return result;
    });
  }
  // An empty function restores the default opener, so later tests do not reach this fake.
  ~FakeDesktop() { SetShellOpener({}); }
  std::vector<QUrl> opened;
};

TEST(OpenWebPage, TellsWhyTheBrowserCouldNotBeLaunched) {
  struct Case {
    int result;
    std::string target;
    std::string message;  // "" when no box is shown
  };
  const std::string start = "Error launching web browser, error code =";
  // Result 33 counts as success and shows no box. For 31 the extension comes from the last path
  // part in lower case, and is empty for a path ending in a slash. 8 and 2 add an explanation
  // line, while 5 gives only the code.
  const Case cases[] = {
      {33, "https://www.example.com/", ""},
      {31, "https://www.example.com/tovl/manual/",
       start + " 31.\r\n\r\nFile extension '' is not associated with any application program."},
      {31, "https://www.example.com/tovl/manual/Index-Module.HTML",
       start + " 31.\r\n\r\nFile extension 'html' is not associated with any application program."},
      {8, "https://www.example.com/", start + " 8.\r\n\r\nOut of memory."},
      {2, "/tmp/manual.htm", start + " 2.\r\n\r\nPlease try once more."},
      {5, "https://www.example.com/", start + " 5."},
  };
  for (const Case& c : cases) {
    ScriptedHost host;
    FakeDesktop desktop(c.result);
    if (!c.message.empty()) host.Answer(MsgAnswer::OK);
    OpenWebPage(host, c.target);
    ASSERT_EQ(desktop.opened.size(), 1u);
    EXPECT_EQ(desktop.opened[0], QUrl::fromUserInput(QString::fromStdString(c.target)));
    if (c.message.empty()) {
      EXPECT_TRUE(host.boxes.empty());
      continue;
    }
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text, c.message);
    EXPECT_EQ(host.boxes[0].title, "Cannot launch web browser");
    EXPECT_EQ(host.boxes[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(host.boxes[0].buttons, MsgButtons::OK);
  }
}

TEST(OpenFileWithProgram, ReportsAFailureOnlyWhenAsked) {
  struct Case {
    int result;
    bool showError, hint;
    bool opened;
    std::string message;
  };
  const std::string file = "Error when opening file /data/r\xE9sum\xE9.htm.";
  // 42 counts as opened. With showError false a failure stays silent, and hint adds the line about
  // file associations.
  const Case cases[] = {
      {42, true, true, true, ""},
      {31, true, false, false, file},
      {31, true, true, false, file + "\r\nPerhaps the file extension has no association."},
      {31, false, true, false, ""},
  };
  for (const Case& c : cases) {
    ScriptedHost host;
    FakeDesktop desktop(c.result);
    if (!c.message.empty()) host.Answer(MsgAnswer::OK);
    EXPECT_EQ(OpenFileWithProgram(host, "/data/r\xC3\xA9sum\xC3\xA9.htm", c.showError, c.hint),
              c.opened);
    ASSERT_EQ(desktop.opened.size(), 1u);
    EXPECT_EQ(desktop.opened[0],
              QUrl::fromLocalFile(QString::fromUtf8("/data/r\u00e9sum\u00e9.htm")));
    if (c.message.empty()) {
      EXPECT_TRUE(host.boxes.empty());
      continue;
    }
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text, c.message);
    EXPECT_EQ(host.boxes[0].title, "Error");
    EXPECT_EQ(host.boxes[0].icon, MsgIcon::Exclamation);
  }
}

// No FakeDesktop is installed here; a missing local file returns kShellFileNotFound before any
// opener is reached.
TEST(ShellOpen, TheDesktopIsNotAskedForAFileThatDoesNotExist) {
  EXPECT_EQ(ShellOpen(QUrl::fromLocalFile("/nonexistent-tovl-folder/report.htm")),
            kShellFileNotFound);
}

}  // namespace
}  // namespace tovl
