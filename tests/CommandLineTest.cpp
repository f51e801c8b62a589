// The program run as a person runs it from a shell: tovl index, search and list over a folder
// the test makes, with their standard output, boxes on stderr and exit status.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

#include "ScopedEnv.h"
#include "TempFolder.h"
#include "ZipFile.h"

namespace tovl {
namespace {

struct Outcome {
  int status;
  std::string out;
  std::string err;
};

class CommandLine : public ::testing::Test {
 protected:
  Outcome Tovl(const std::string& arguments) {
    const std::string errFile = folder.Path() + "stderr.txt";
    const std::string command = std::string(TOVL_BINARY_DIR) + "/tovl " + arguments + " 2>" + errFile;
    Outcome run{};
    FILE* pipe = popen(command.c_str(), "r");
    char buffer[4096];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.out.append(buffer, got);
    run.status = WEXITSTATUS(pclose(pipe));
    std::ifstream err(errFile, std::ios::binary);
    run.err.assign(std::istreambuf_iterator<char>(err), {});
    return run;
  }

  void SetUp() override {
    folder.Write("docs/a.txt", "The old garden wall.\r\n");
    folder.Write("docs/sub/b.htm",
                 "<html><head><title>Caf\xC3\xA9 garden</title></head><body>An old garden.</body></html>\r\n");
    WriteZip(folder.Path() + "docs/letter.docx",
             {{"word/document.xml", "<w:document><w:body><w:p><w:r><w:t>An old garden.</w:t>"
                                    "</w:r></w:p></w:body></w:document>"}});
    folder.MakeFolder("out");
    ASSERT_EQ(Tovl("index --project p --title T --top " + top + " --out " + out +
                   " --include sub --min-size 0")
                  .status,
              0);
  }

  TempFolder folder;
  ScopedEnv dataHome{"XDG_DATA_HOME", folder.Path() + "data"};
  std::string top = folder.Path() + "docs";
  std::string out = folder.Path() + "out";
  std::string index = out + "/p_index.tovl";
};

TEST_F(CommandLine, SearchPrintsTheResultsBoxThenTheLabel) {
  const Outcome run = Tovl("search --index " + index + " --top " + top + " --type all old garden");
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.out.find(top + "/a.txt\r\n\"The old garden wall.\"\r\n\r\n"), std::string::npos);
  EXPECT_NE(run.out.find(top + "/sub/b.htm\r\nCaf\xC3\xA9 garden\r\n\r\n"), std::string::npos);
  // A DOCX document: the zip library is loaded when the first archive is read.
  EXPECT_NE(run.out.find(top + "/letter.docx\r\n\r\n"), std::string::npos);
  EXPECT_TRUE(run.out.ends_with("Number of files found with matches: 3\n")) << run.out;
  EXPECT_EQ(run.err, "");
}

TEST_F(CommandLine, ExitStatusTellsRefusedInputFromAnIndexThatCannotBeLoaded) {
  struct Case {
    std::string arguments;
    int status;
    std::string err;
  };
  const Case cases[] = {
      {"search --index " + index + " --top " + top + " zebra", 0, ""},
      {"search --index " + index + " --top " + top + " well-known", 1,
       "Search: Search words may hold only letters and blanks, and a \"*\" at the end of a word.\n"},
      {"search --index " + out + "/p.tovl --top " + top + " garden", 1,
       "Invalid input: Index file names must end in '_index.tovl'.\n"},
      {"search --index " + top + "/a.txt_index.tovl --top " + top + " garden", 1,
       "Search: Index file not found.\n"},
      {"search --index " + index + " --top " + top + " --type fuzzy garden", 1,
       "tovl search: --type takes any, all or phrase\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments);
    const Outcome run = Tovl(c.arguments);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.err, c.err);
  }
  folder.Write("broken_index.tovl", "not compressed");
  const Outcome broken = Tovl("search --index " + folder.Path() + "broken_index.tovl --top " + top + " garden");
  EXPECT_EQ(broken.status, 2);
  EXPECT_TRUE(broken.err.starts_with("Error: Error when reading the index file:-5")) << broken.err;
}

// The names in a folder.
std::set<std::string> NamesIn(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

// An interrupt or a termination signal while an index is made is Quit: the run ends, and the
// index made before stays as it was, beside nothing of the new one.
TEST_F(CommandLine, ASignalDuringAnIndexRunLeavesTheEarlierIndex) {
  const std::string earlierIndex = ReadBytes(index);
  const std::string earlierData = ReadBytes(out + "/p_data.tovl");
  const std::set<std::string> names = NamesIn(out);
  folder.Write("docs/c.txt", "A new garden shed.\r\n");
  for (const int signal : {SIGINT, SIGTERM}) {
    SCOPED_TRACE(signal);
    ScopedEnv at("TOVL_TEST_SIGNAL_AT", std::to_string(signal) + " Now processing file #2.");
    const Outcome run = Tovl("index --yes --project p --title T --top " + top + " --out " + out +
                             " --include sub --min-size 0");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(ReadBytes(index), earlierIndex);
    EXPECT_EQ(ReadBytes(out + "/p_data.tovl"), earlierData);
    EXPECT_EQ(NamesIn(out), names);
  }
}

// A termination signal already waiting when tovl expand starts: the expansion ends at its
// first look, and leaves neither the file nor its work file.
TEST_F(CommandLine, ASignalDuringExpandLeavesNoWorkFile) {
  const std::string expanded = folder.Path() + "expanded.txt";
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    sigset_t term;
    sigemptyset(&term);
    sigaddset(&term, SIGTERM);
    sigprocmask(SIG_BLOCK, &term, nullptr);
    raise(SIGTERM);
    dup2(open("/dev/null", O_WRONLY), STDERR_FILENO);
    const std::string program = std::string(TOVL_BINARY_DIR) + "/tovl";
    execl(program.c_str(), program.c_str(), "expand", index.c_str(), expanded.c_str(), nullptr);
    _exit(127);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << status;
  EXPECT_EQ(NamesIn(folder.Path()).count("expanded.txt"), 0u);
  EXPECT_EQ(NamesIn(folder.Path()).count("expanded.txt.part1"), 0u);
}

TEST_F(CommandLine, ListPrintsTheIndexedFiles) {
  const Outcome run = Tovl("list --index " + index);
  EXPECT_EQ(run.status, 0);
  EXPECT_TRUE(run.out.ends_with("a.txt\r\nletter.docx\r\nsub/b.htm\r\n\r\nThat's all.\r\n\n"))
      << run.out;
}

}  // namespace
}  // namespace tovl
