// The program run as a person runs it from a shell: tovl index, search and list over a folder
// the test makes, with their standard output, boxes on stderr and exit status.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <limits.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ScopedEnv.h"
#include "TempFolder.h"
#include "ZipFile.h"
#include "tests/PdfFile.h"

namespace tovl {
namespace {

namespace fs = std::filesystem;

struct Outcome {
  int status;
  std::string out;
  std::string err;
};

class CommandLine : public ::testing::Test {
 protected:
  Outcome Tovl(const std::string& arguments) {
    const std::string errFile = folder.Path() + "stderr.txt";
    const std::string command =
        std::string(TOVL_BINARY_DIR) + "/tovl " + arguments + " 2>" + errFile;
    Outcome run{};
    FILE* pipe = popen(command.c_str(), "r");
    char buffer[4096];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
      run.out.append(buffer, got);
    run.status = WEXITSTATUS(pclose(pipe));
    std::ifstream err(errFile, std::ios::binary);
    run.err.assign(std::istreambuf_iterator<char>(err), {});
    return run;
  }

  void SetUp() override {
    folder.Write("docs/a.txt", "The old garden wall.\r\n");
    folder.Write("docs/sub/b.htm",
                 "<html><head><title>Caf\xC3\xA9 garden</title></head><body>An old "
                 "garden.</body></html>\r\n");
    WriteZip(folder.Path() + "docs/letter.docx",
             {{"word/document.xml",
               "<w:document><w:body><w:p><w:r><w:t>An old garden.</w:t>"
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
  const std::string starts[] = {
      "Total number of files: 3", "Total file size: ", "Total text size: ",
      "Number of different words: ", "Data extraction completed.   Index file is q_index.tovl.  "};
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

// A document that cannot be read is indexed without words and named on stderr at the end, with
// the reason; the run completes.
TEST_F(CommandLine, IndexNamesTheDocumentsItCouldNotReadOnStderr) {
  folder.Write("docs/cut.pdf", "%PDF-1.4\n1 0 obj\n<< /Type /Catalog");
  const Outcome run = Tovl("index --project q --title T --top " + top + " --out " + out +
                           " --include sub --min-size 0");
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.out.find("Total number of files: 4"), std::string::npos) << run.out;
  EXPECT_TRUE(
      run.err.starts_with("These documents could not be read; they are indexed without "
                          "words:\r\n\r\n" +
                          top + "/cut.pdf: "))
      << run.err;
}

// "Search a single indexed file" of a PDF: only that document is searched and reported, through
// its converted text, and alike the second time, when the text comes from the project's cache.
TEST_F(CommandLine, ASingleIndexedPdfIsSearchedAndReportedThroughItsText) {
  PdfFixture pdf;
  pdf.title = "Garden manual";
  pdf.pages = {{"The old garden wall."}};
  folder.Write("pdfs/one.pdf", PdfBytes(pdf));
  folder.Write("pdfs/two.pdf", PdfBytes(pdf));
  const std::string pdfTop = folder.Path() + "pdfs";
  ASSERT_EQ(
      Tovl("index --project pdfs --title T --top " + pdfTop + " --out " + out + " --min-size 0")
          .status,
      0);
  const std::string search = "search --index " + out + "/pdfs_index.tovl --top " + pdfTop +
                             " --report text --single two.pdf --type phrase old garden";
  const Outcome first = Tovl(search);
  EXPECT_EQ(first.status, 0) << first.err;
  EXPECT_EQ(first.out.find("one.pdf"), std::string::npos) << first.out;
  EXPECT_NE(first.out.find("/two.pdf"), std::string::npos) << first.out;
  EXPECT_NE(first.out.find("Garden manual"), std::string::npos) << first.out;
  EXPECT_NE(first.out.find("... old garden wall. ..."), std::string::npos) << first.out;
  EXPECT_TRUE(fs::exists(out + "/pdfs_text.tovl"));
  const Outcome second = Tovl(search);
  EXPECT_EQ(second.out, first.out);
  EXPECT_EQ(second.err, first.err);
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
       "Search: Search words may hold only letters and blanks, and a \"*\" at the end of a "
       "word.\n"},
      {"search --index " + out + "/p.tovl --top " + top + " garden", 1,
       "Invalid input: Index file names must end in '_index.tovl'.\n"},
      {"search --index " + top + "/a.txt_index.tovl --top " + top + " garden", 1,
       "Search: Index file not found.\n"},
      {"search --index " + index + ".bak --top " + top + " garden", 1,
       "Invalid input: Index file names must end in '_index.tovl'.\n"},
      {"list --index " + index + ".bak", 1,
       "Invalid input: Index file names must end in '_index.tovl'.\n"},
      {"search --index " + index + " --top " + top + " --type fuzzy garden", 1,
       "tovl search: --type takes any, all or phrase\n"},
      // The window changes its search type for stems; the command line cannot, and says so.
      {"search --index " + index + " --top " + top + " --type all 'gard*'", 1,
       "tovl search: a stem (a word ending in *) needs --type any\n"},
      {"search --index " + index + " --top " + top + " old 'gard*'", 1,
       "tovl search: a stem (a word ending in *) needs --type any\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments);
    const Outcome run = Tovl(c.arguments);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.err, c.err);
  }
  folder.Write("broken_index.tovl", "not compressed");
  const Outcome broken =
      Tovl("search --index " + folder.Path() + "broken_index.tovl --top " + top + " garden");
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

// A run killed outright leaves its work files behind with the earlier index; the next run of
// the project takes them away.
TEST_F(CommandLine, WorkFilesOfAKilledRunGoWithTheNextRun) {
  const std::string earlierIndex = ReadBytes(index);
  const std::set<std::string> names = NamesIn(out);
  folder.Write("docs/c.txt", "A new garden shed.\r\n");
  const std::string command = "index --yes --project p --title T --top " + top + " --out " + out +
                              " --include sub --min-size 0";
  {
    ScopedEnv at("TOVL_TEST_SIGNAL_AT", std::to_string(SIGKILL) + " Now processing file #2.");
    Tovl(command);
  }
  EXPECT_EQ(ReadBytes(index), earlierIndex);
  EXPECT_NE(NamesIn(out), names);
  EXPECT_EQ(Tovl(command).status, 0);
  EXPECT_EQ(NamesIn(out), names);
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

// OUT naming the index file itself, by any of its names, is refused: the text would take the
// index's place.
TEST_F(CommandLine, ExpandRefusesToWriteOverTheIndexFile) {
  const std::string earlier = ReadBytes(index);
  const std::string hardLink = out + "/copy_index.tovl";
  const std::string link = out + "/link_index.tovl";
  fs::create_hard_link(index, hardLink);
  fs::create_symlink(index, link);
  const std::set<std::string> names = NamesIn(out);
  const std::pair<std::string, std::string> cases[] = {
      {index, index}, {index, out + "/./p_index.tovl"}, {index, hardLink}, {link, index}};
  for (const auto& [input, output] : cases) {
    SCOPED_TRACE(input + " " + output);
    const Outcome run = Tovl("expand " + input + " " + output);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "tovl expand: " + output + " is the index file itself; name another file\n");
    EXPECT_EQ(ReadBytes(index), earlier);
    EXPECT_EQ(NamesIn(out), names);
  }
}

TEST_F(CommandLine, ListPrintsTheIndexedFiles) {
  const Outcome run = Tovl("list --index " + index);
  EXPECT_EQ(run.status, 0);
  EXPECT_TRUE(run.out.ends_with("a.txt\r\nletter.docx\r\nsub/b.htm\r\n\r\nThat's all.\r\n\n"))
      << run.out;
}

// The only file of an index is the listing: its name on stdout, as the file system holds it.
TEST_F(CommandLine, ListOfAnIndexOfOneFilePrintsItsName) {
  folder.Write("one/\xE6\x97\xA5 notes.txt", "An old garden.\r\n");
  ASSERT_EQ(Tovl("index --project one --title T --top " + folder.Path() + "one --out " + out +
                 " --min-size 0")
                .status,
            0);
  const Outcome run = Tovl("list --index " + out + "/one_index.tovl");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "\xE6\x97\xA5 notes.txt\n");
  EXPECT_EQ(run.err, "List indexed files: Only one file was indexed:\r\n\xE6\x97\xA5 notes.txt\n");
}

// A name with a blank at either end is a name of its own: the search finds the words of each
// file under its own name.
TEST_F(CommandLine, NamesWithOuterBlanksAreSearchedUnderTheirOwnNames) {
  folder.Write("blanks/ notes.txt", "The leading file.\r\n");
  folder.Write("blanks/notes.txt", "The plain file.\r\n");
  folder.Write("blanks/tail.txt ", "The trailing file.\r\n");
  const std::string blanksTop = folder.Path() + "blanks";
  ASSERT_EQ(Tovl("index --project blanks --title T --top " + blanksTop + " --out " + out +
                 " --min-size 0")
                .status,
            0);
  struct Case {
    std::string word;
    std::string found;  // the results box's first line
  };
  const Case cases[] = {
      {"leading", blanksTop + "/ notes.txt\r\n"},
      {"plain", blanksTop + "/notes.txt\r\n"},
      {"trailing", blanksTop + "/tail.txt \r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    const Outcome run =
        Tovl("search --index " + out + "/blanks_index.tovl --top " + blanksTop + " " + c.word);
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.out.starts_with(c.found)) << run.out;
    EXPECT_TRUE(run.out.ends_with("Number of files found with matches: 1\n")) << run.out;
  }
}

// Names the code page lacks are printed as the file system holds them; bytes that are not
// UTF-8 and control characters escaped. No two files print alike.
TEST_F(CommandLine, NamesOutsideTheCodePageArePrintedAsTheirBytes) {
  struct Name {
    std::string onDisk;
    std::string printed;
  };
  const Name names[] = {
      {"\xE6\x97\xA5\xE6\x9C\xAC.txt", "\xE6\x97\xA5\xE6\x9C\xAC.txt"},  // CJK
      {"\xE6\x97\xA5\xE8\xAA\x9E.txt", "\xE6\x97\xA5\xE8\xAA\x9E.txt"},  // two alike as "??.txt"
      {"\xF0\x9F\x8C\xB1 seed.txt", "\xF0\x9F\x8C\xB1 seed.txt"},        // emoji
      {"caf\xE9.txt", "caf\\xe9.txt"},                                   // Latin-1: not UTF-8
      {"caf\xC3\xA9 \xE2\x82\xAC.txt", "caf\xC3\xA9 \xE2\x82\xAC.txt"},  // in the code page
      {"pad\xC2\x80.txt", "pad\\x80.txt"},                               // C1 control U+0080
  };
  const std::string oddTop = folder.Path() + "odd";
  for (const Name& name : names) folder.Write("odd/sub/" + name.onDisk, "An old garden.\r\n");
  const std::string oddIndex = out + "/odd_index.tovl";
  ASSERT_EQ(Tovl("index --project odd --title T --top " + oddTop + " --out " + out +
                 " --include sub --exclude-top-files --min-size 0")
                .status,
            0);
  const std::string runs[] = {
      "list-files --top " + oddTop + " --include sub --exclude-top-files --min-size 0",
      "list --index " + oddIndex,
      "list --index " + oddIndex + " --by-folder",
      "search --index " + oddIndex + " --top " + oddTop + " garden",
      "search --index " + oddIndex + " --top " + oddTop + " --report text garden",
      "search --index " + oddIndex + " --top " + oddTop + " --report text --single 'sub/" +
          names[0].onDisk + "' garden",
  };
  for (const std::string& arguments : runs) {
    SCOPED_TRACE(arguments);
    const Outcome run = Tovl(arguments);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out.find('?'), std::string::npos) << run.out;
    const bool single = arguments.find("--single") != std::string::npos;
    for (const Name& name : names) {
      if (single && &name != &names[0]) continue;
      EXPECT_NE(run.out.find("sub/" + name.printed), std::string::npos) << name.printed << "\n"
                                                                        << run.out;
    }
  }
}

// A name the code page lacks (CJK, an emoji and a byte that is not UTF-8), and as the command
// line prints it.
const std::string kOddName = "\xE6\x97\xA5\xF0\x9F\x8C\xB1\xE9";
const std::string kOddNameShown = "\xE6\x97\xA5\xF0\x9F\x8C\xB1\\xe9";

// The index run's boxes and labels name a path as the file system holds it, never as "?".
TEST_F(CommandLine, IndexRunMessagesNamePathsAsTheFileSystemHoldsThem) {
  const std::string base = folder.MakeFolder(kOddName) + "/";
  const std::string shownBase = folder.Path() + kOddNameShown + "/";
  folder.Write(kOddName + "/top/a.txt", "An old garden.\r\n");
  folder.MakeFolder(kOddName + "/out");
  const auto indexRun = [&](const std::string& project) {
    return Tovl("index --project '" + project + "' --title T --top '" + base + "top' --out '" +
                base + "out' --include sub --include-subfolders --min-size 0");
  };
  const Outcome completed = indexRun(kOddName);
  ASSERT_EQ(completed.status, 0) << completed.err;
  EXPECT_NE(completed.out.find("Index file is " + kOddNameShown + "_index.tovl."),
            std::string::npos)
      << completed.out;

  struct Case {
    const char* what;
    std::string file;  // written under the top folder for the case
    std::string content;
    std::string project;
    std::string message;  // stderr
  };
  const std::string longProject(245, 'n');
  const Case cases[] = {
      {"an index to overwrite", "", "", kOddName,
       "Create index file: An index file " + shownBase + "out/" + kOddNameShown +
           "_index.tovl exists.  Overwrite this?\n"},
      {"a file name the index cannot hold", "x\"y.txt", "An old garden.\r\n", "q",
       "Invalid file name: " + shownBase +
           "top/x\"y.txt\r\nThe file name contains an invalid character.\n"},
      {"a folder name the index cannot hold", "sub/x\"y/a.txt", "An old garden.\r\n", "q",
       "Invalid file name: " + shownBase +
           "top/sub/x\"y\r\nThe folder name contains an invalid character.\n"},
      {"a damaged document", "bad.docx", "PK\x03\x04 but nothing of a zip archive after it", "q",
       "Error: Not a zip archive\r\nError -6 when processing \r\n" + shownBase + "top/bad.docx\n"},
      {"a work file whose name is too long", "", "", longProject,
       "Error: File name too long: " + shownBase + "out/" + longProject + "_index.tovl\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (!c.file.empty()) folder.Write(kOddName + "/top/" + c.file, c.content);
    const Outcome run = indexRun(c.project);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, c.message);
    if (!c.file.empty()) fs::remove_all(base + "top/" + c.file.substr(0, c.file.find('/')));
  }
}

// The label of the file being read holds the path's first 3 and last 74 characters when it is
// longer than 80, cut between characters: "本" is one, as is the byte that is not UTF-8.
TEST_F(CommandLine, TheCurrentFileLabelShortensAPathBetweenItsCharacters) {
  const std::string name = "\xF0\x9F\x8C\xB1\xE9" + std::string(66, 'x') + ".txt";  // 72 characters
  const std::string shownName = "\xF0\x9F\x8C\xB1\\xe9" + std::string(66, 'x') + ".txt";
  const std::string longTop = folder.MakeFolder(kOddName + "/top");
  folder.Write(kOddName + "/top/\xE6\x97\xA5\xE6\x9C\xAC/" + name, "An old garden.\r\n");
  ASSERT_GT(longTop.size(), 3u);
  ScopedEnv at("TOVL_TEST_SIGNAL_AT", std::to_string(SIGINT) + " Now processing file #1.");
  const Outcome run = Tovl("index --project q --title T --top '" + longTop + "' --out " + out +
                           " --include '\xE6\x97\xA5\xE6\x9C\xAC' --min-size 0");
  EXPECT_EQ(run.status, 1);
  const std::string label = longTop.substr(0, 3) + "...\xE6\x9C\xAC/" + shownName + " (16 bytes)\n";
  EXPECT_TRUE(run.out.ends_with("\n" + label)) << run.out;
}

// Folders nested below `top`, each named `name`, down to the first whose path, with its
// trailing "/", is longer than a path may be; made, and removed, through their parents.
class DeepFolders {
 public:
  DeepFolders(const std::string& top, const std::string& name) : name_(name), deepest_(top) {
    fds_.push_back(::open(top.c_str(), O_RDONLY | O_DIRECTORY));
    while (deepest_.size() + 1 < PATH_MAX && fds_.back() >= 0) {
      ::mkdirat(fds_.back(), name.c_str(), 0700);
      fds_.push_back(::openat(fds_.back(), name.c_str(), O_RDONLY | O_DIRECTORY));
      deepest_ += "/" + name;
    }
  }
  ~DeepFolders() {
    for (std::size_t i = fds_.size() - 1; i > 0; --i) {
      ::close(fds_[i]);
      ::unlinkat(fds_[i - 1], name_.c_str(), AT_REMOVEDIR);
    }
    ::close(fds_[0]);
  }
  DeepFolders(const DeepFolders&) = delete;
  DeepFolders& operator=(const DeepFolders&) = delete;

  const std::string& Deepest() const { return deepest_; }

 private:
  std::string name_;
  std::string deepest_;
  std::vector<int> fds_;
};

// A folder the walk cannot read ends the run with a box that names it as the file system does.
TEST_F(CommandLine, AFolderThatCannotBeReadIsNamedAsTheFileSystemHoldsIt) {
  const std::string deepTop = folder.MakeFolder(kOddName);
  const std::string name(250, 'd');
  const DeepFolders deep(deepTop, name);
  const Outcome run = Tovl("index --project p --title T --top '" + deepTop + "' --out " + out +
                           " --include " + name + " --include-subfolders --min-size 0 --yes");
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(run.err.ends_with("Error: File name too long: " + folder.Path() + kOddNameShown +
                                deep.Deepest().substr(deepTop.size()) + "/\n"))
      << run.err;
}

// What stands at OUT without being a plain file keeps its place: a pipe or a character device,
// or a link to one, receives the text; a link to anything else is refused. Nothing is replaced.
TEST_F(CommandLine, ExpandWritesIntoAPipeOrADeviceAndReplacesNothingElse) {
  const std::string plain = folder.Path() + "expanded.txt";
  ASSERT_EQ(Tovl("expand " + index + " " + plain).status, 0);
  const std::string text = ReadBytes(plain);
  ASSERT_NE(text.find("End of file list"), std::string::npos);

  const std::string pipe = folder.MakePipe("pipe");
  const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  const std::string kept = folder.Write("kept.txt", "kept");
  const std::string device = folder.Path() + "null";
  const bool deviceMade = ::mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
  struct Case {
    std::string out;
    std::string linkTo;  // the link made at `out` first, when not empty
    int status;
    fs::file_type type;  // of what stands at `out` afterwards
  };
  std::vector<Case> cases = {
      {pipe, "", 0, fs::file_type::fifo},
      {folder.Path() + "to-null", "/dev/null", 0, fs::file_type::symlink},
      {"/proc/self/fd/1", "", 0, fs::file_type::symlink},
      {folder.Path() + "to-kept", kept, 1, fs::file_type::symlink},
      {folder.Path() + "to-nothing", folder.Path() + "nothing", 1, fs::file_type::symlink},
  };
  if (deviceMade) cases.push_back({device, "", 0, fs::file_type::character});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.out);
    if (!c.linkTo.empty()) fs::create_symlink(c.linkTo, c.out);
    const Outcome run = Tovl("expand " + index + " " + c.out);
    EXPECT_EQ(run.status, c.status) << run.err;
    EXPECT_EQ(run.err.empty(), c.status == 0) << run.err;
    EXPECT_EQ(fs::symlink_status(c.out).type(), c.type);
    if (!c.linkTo.empty()) {
      EXPECT_EQ(fs::read_symlink(c.out), c.linkTo);
    }
    if (c.out.starts_with("/proc/")) {
      EXPECT_EQ(run.out, text);
    }
  }
  std::string received(text.size() + 1, '\0');
  EXPECT_EQ(::read(reader, received.data(), received.size()), ssize_t(text.size()));
  EXPECT_EQ(received.substr(0, text.size()), text);
  ::close(reader);
  EXPECT_EQ(fs::symlink_status("/dev/null").type(), fs::file_type::character);
  EXPECT_EQ(ReadBytes(kept), "kept");
  EXPECT_FALSE(fs::exists(fs::symlink_status(folder.Path() + "nothing")));
}

// A report that cannot be written fails the search: no path is printed, no page is left.
TEST_F(CommandLine, AFailedHtmlReportFailsTheSearch) {
  const std::string search = "search --index " + index + " --top " + top + " --report html garden";
  const std::string noFolder = folder.Path() + "no-folder";
  folder.Write("file-data/TOVL", "a file where the data folder should be");
  struct Case {
    std::optional<std::string> dataHome;
    std::optional<std::string> home;
    std::string reason;
  };
  const Case cases[] = {
      {folder.Path() + "file-data", std::nullopt, "Not a directory"},
      {std::nullopt, std::nullopt,
       "There is no folder for the program's data: neither XDG_DATA_HOME nor HOME names one."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dataHome.value_or("(unset)"));
    const ScopedEnv caseDataHome("XDG_DATA_HOME", c.dataHome);
    const ScopedEnv home("HOME", c.home);
    const ScopedEnv tmpdir("TMPDIR", folder.MakeFolder("tmp"));
    const Outcome run = Tovl(search);
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.out.ends_with("Number of files found with matches: 3\n")) << run.out;
    EXPECT_TRUE(run.err.starts_with("Error: Error when writing file ")) << run.err;
    EXPECT_TRUE(run.err.ends_with(c.reason + "\n")) << run.err;
    EXPECT_TRUE(fs::is_empty(folder.Path() + "tmp"));
  }
  EXPECT_EQ(ReadBytes(folder.Path() + "file-data/TOVL"), "a file where the data folder should be");
  // The page's path is printed as the file system holds it.
  const std::string dataFolder = folder.Path() + "d\xC3\xA4ta";
  const ScopedEnv ownDataHome("XDG_DATA_HOME", dataFolder);
  const Outcome written = Tovl(search);
  EXPECT_EQ(written.status, 0);
  EXPECT_TRUE(written.out.ends_with(dataFolder + "/TOVL/tovl.htm\n")) << written.out;
}

// The boxes about the page name its path as the file system holds it.
TEST_F(CommandLine, ReportMessagesNameThePageAsTheFileSystemHoldsIt) {
  const std::string search =
      "search --index " + index + " --top " + top + " --report html --open garden";
  const std::string cjkDataHome = folder.Path() + "\xE6\x97\xA5 data";
  const std::string page = cjkDataHome + "/TOVL/tovl.htm";
  folder.Write("\xE6\x97\xA5 data/TOVL", "a file where the data folder should be");
  {
    const ScopedEnv caseDataHome("XDG_DATA_HOME", cjkDataHome);
    const Outcome unwritten = Tovl(search);
    EXPECT_EQ(unwritten.err, "Error: Error when writing file " + page + ".\r\nNot a directory\n");
  }
  fs::remove(cjkDataHome + "/TOVL");
  const ScopedEnv caseDataHome("XDG_DATA_HOME", cjkDataHome);
  const ScopedEnv noPrograms("PATH", folder.MakeFolder("no-programs"));
  const Outcome unopened = Tovl(search);
  EXPECT_EQ(unopened.status, 0);
  EXPECT_EQ(unopened.err, "Error: Error when opening file " + page + ".\n");
}

// Output that cannot be written is a failure, told on stderr.
TEST_F(CommandLine, OutputThatCannotBeWrittenFailsTheCommand) {
  const std::string commands[] = {
      "search --index " + index + " --top " + top + " garden",
      "list --index " + index,
      "list-files --top " + top + " --min-size 0",
      "help",
  };
  for (const std::string& command : commands) {
    SCOPED_TRACE(command);
    const Outcome run = Tovl(command + " >/dev/full");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "tovl: error when writing the output: No space left on device\n");
  }
}

// The large display's limit is the window's: the command line prints lists and reports whole.
TEST_F(CommandLine, LongListsAndReportsArePrintedWhole) {
  constexpr int kFiles = 400;  // of names so long that their list is far past the window's limit
  std::vector<std::string> names;
  for (int i = 0; i < kFiles; ++i) {
    names.push_back(std::string(190, 'n') + std::to_string(i) + ".txt");
    folder.Write("long/" + names.back(), "An old garden.\r\n");
  }
  const std::string longTop = folder.Path() + "long";
  ASSERT_EQ(
      Tovl("index --project long --title T --top " + longTop + " --out " + out + " --min-size 0")
          .status,
      0);
  struct Case {
    std::string arguments;
    std::string ending;
  };
  const Case cases[] = {
      {"list --index " + out + "/long_index.tovl", "\r\n\r\nThat's all.\r\n\n"},
      {"list-files --top " + longTop + " --min-size 0",
       "\r\n\r\nTo be indexed: 400 files, total size 6.25 Kb\n"},
      {"search --index " + out + "/long_index.tovl --top " + longTop + " --report text garden",
       "All occurrences are displayed.\r\nNumber of extracts = 400\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments);
    const Outcome run = Tovl(c.arguments);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out.find("BUFFER IS FULL"), std::string::npos);
    EXPECT_TRUE(run.out.ends_with(c.ending))
        << run.out.substr(run.out.size() - std::min<std::size_t>(run.out.size(), 300));
    for (const std::string& name : names) EXPECT_NE(run.out.find(name), std::string::npos) << name;
  }
}

// A tree past the 32000-file limit is refused by an index run; the listing of what a run would
// take says so in the same words.
TEST_F(CommandLine, ListFilesPastTheFileLimitSaysSo) {
  for (int i = 0; i <= 32000; ++i)
    folder.Write("many/f" + std::to_string(i) + ".txt", "An old garden.\r\n");
  const std::string manyTop = folder.Path() + "many";
  const std::string refusal = "Too many files!  No more than 32000 files can be indexed.\n";
  const Outcome listed = Tovl("list-files --top " + manyTop + " --min-size 0");
  EXPECT_EQ(listed.status, 1);
  EXPECT_EQ(listed.err, "List files: " + refusal);
  EXPECT_NE(listed.out.find("That's all 32000 of them."), std::string::npos);
  const Outcome indexed =
      Tovl("index --project many --title T --top " + manyTop + " --out " + out + " --min-size 0");
  EXPECT_EQ(indexed.status, 1);
  EXPECT_EQ(indexed.err, "Create index file: " + refusal);
}

// A reader that stops reading ends the command as it ends any program that writes on: quietly,
// by SIGPIPE, even where the command's parent ignored or blocked that signal.
TEST_F(CommandLine, AClosedPipeEndsTheCommandQuietly) {
  const std::string program = std::string(TOVL_BINARY_DIR) + "/tovl";
  const std::vector<std::vector<std::string>> commands = {
      {"list", "--index", index},
      {"search", "--index", index, "--top", top, "garden"},
      {"search", "--index", index, "--top", top, "--report", "text", "garden"},
      {"list-files", "--top", top, "--min-size", "0"},
      {"help"},
  };
  const std::string errFile = folder.Path() + "stderr.txt";
  for (const bool blocked : {false, true}) {
    for (const std::vector<std::string>& arguments : commands) {
      SCOPED_TRACE(arguments.back() + (blocked ? ", SIGPIPE blocked" : ", SIGPIPE ignored"));
      std::vector<char*> argv{const_cast<char*>(program.c_str())};
      for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
      argv.push_back(nullptr);
      int ends[2];
      ASSERT_EQ(::pipe(ends), 0);
      ::close(ends[0]);
      const pid_t child = fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        if (blocked) {
          sigset_t pipeSignal;
          sigemptyset(&pipeSignal);
          sigaddset(&pipeSignal, SIGPIPE);
          sigprocmask(SIG_BLOCK, &pipeSignal, nullptr);
        } else {
          signal(SIGPIPE, SIG_IGN);
        }
        dup2(ends[1], STDOUT_FILENO);
        dup2(::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), STDERR_FILENO);
        execv(program.c_str(), argv.data());
        _exit(127);
      }
      ::close(ends[1]);
      int status = 0;
      ASSERT_EQ(waitpid(child, &status, 0), child);
      EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGPIPE) << status;
      EXPECT_EQ(ReadBytes(errFile), "");
    }
  }
}

// Control characters in a file's name reach the terminal escaped, never as they are; the index
// and the page keep the name as it is.
TEST_F(CommandLine, ControlCharactersInFileNamesArePrintedEscaped) {
  const std::string name = "red\x1b[31m\x07\xC2\x81.txt";
  const std::string shown = "red\\x1b[31m\\x07\\x81.txt";
  folder.Write("odd/" + name, "An old garden.\r\n");
  folder.Write("odd/plain.txt", "An old garden.\r\n");
  const std::string oddTop = folder.Path() + "odd";
  const std::string oddIndex = out + "/odd_index.tovl";
  ASSERT_EQ(
      Tovl("index --project odd --title T --top " + oddTop + " --out " + out + " --min-size 0")
          .status,
      0);
  const std::string runs[] = {
      "list-files --top " + oddTop + " --min-size 0",
      "list --index " + oddIndex,
      "search --index " + oddIndex + " --top " + oddTop + " --report text garden",
  };
  for (const std::string& arguments : runs) {
    SCOPED_TRACE(arguments);
    const Outcome run = Tovl(arguments);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out.find('\x1b'), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find('\x07'), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("\xC2\x81"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(shown), std::string::npos) << run.out;
  }
  ASSERT_EQ(
      Tovl("search --index " + oddIndex + " --top " + oddTop + " --report html --paths garden")
          .status,
      0);
  EXPECT_NE(ReadBytes(folder.Path() + "data/TOVL/tovl.htm").find("red\x1b[31m\x07\x81.txt"),
            std::string::npos);

  // The only file of an index is told in a box, on stderr.
  fs::remove(oddTop + "/plain.txt");
  ASSERT_EQ(Tovl("index --project odd --title T --top " + oddTop + " --out " + out +
                 " --min-size 0 --yes")
                .status,
            0);
  const Outcome boxed = Tovl("list --index " + oddIndex);
  EXPECT_EQ(boxed.err.find('\x1b'), std::string::npos) << boxed.err;
  EXPECT_NE(boxed.err.find(shown), std::string::npos) << boxed.err;
}

}  // namespace
}  // namespace tovl
