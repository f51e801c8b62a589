// The program run as a person runs it from a shell: tovl index, search and list over a folder
// the test makes, with their standard output, boxes on stderr and exit status.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <sstream>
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

TEST_F(CommandLine, IndexPrintsTheLabelsTheWindowShowsAtTheEnd) {
  const Outcome run = Tovl("index --project q --title T --top " + top + " --out " + out +
                           " --include sub --min-size 0");
  EXPECT_EQ(run.status, 0);
  std::istringstream lines(run.out);
  const std::string starts[] = {"Total number of files: 3", "Total file size: ", "Total text size: ",
                                "Number of different words: ",
                                "Data extraction completed.   Index file is q_index.tovl.  "};
  for (const std::string& start : starts) {
    std::string line;
    ASSERT_TRUE(std::getline(lines, line)) << start;
    EXPECT_TRUE(line.starts_with(start)) << line;
    if (start.ends_with(": ")) {
      EXPECT_GT(line.size(), start.size()) << line;
    }
  }
  EXPECT_TRUE(lines.peek() == EOF) << run.out;
}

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

TEST_F(CommandLine, ListPrintsTheIndexedFiles) {
  const Outcome run = Tovl("list --index " + index);
  EXPECT_EQ(run.status, 0);
  EXPECT_TRUE(run.out.ends_with("a.txt\r\nletter.docx\r\nsub/b.htm\r\n\r\nThat's all.\r\n\n"))
      << run.out;
}

}  // namespace
}  // namespace tovl
