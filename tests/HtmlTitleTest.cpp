/*
 * Tests the title, first-line and meta-description finders on files written to a per-test folder.
 * Most tests read through kAccess, built from OpenLines, which reads a file whole and hands out
 * its lines cut at CR. The last tests check FileHeadReader's own access against it and against
 * FileExists, alone and with heads read ahead. The cases fix the limits: titles within 4096
 * characters and before </head>, descriptions within the given character limit, first lines cut to
 * the given width.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "common/FileProc.h"
#include "doctext/FileHeadReader.h"
#include "doctext/HtmlTitle.h"

namespace tovl {
namespace {

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Lines cut at CR or CR LF, the way the standard line reader cuts them.
std::optional<NextLine> OpenLines(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  // Opening first lets a missing or unreadable file fail with errno's text before anything is
  // read.
  if (!in) {
    error = std::strerror(errno);
    return std::nullopt;
  }
  // The text and position are shared, so copies of the returned NextLine walk one sequence of
  // lines.
  auto text = std::make_shared<std::string>(ReadAll(path));
  auto pos = std::make_shared<std::size_t>(0);
  return NextLine([text, pos](std::string& line) {
    if (*pos >= text->size()) return false;
    // With no CR left, find gives npos, which min turns into the text's end, so the last line
    // needs no line end; a lone LF stays inside its line.
    const std::size_t cr = std::min(text->find('\r', *pos), text->size());
    line = text->substr(*pos, cr - *pos);
    *pos = cr + 1;
    // Swallows the LF of a CR LF pair, so it does not start an empty line.
    if (*pos < text->size() && (*text)[*pos] == '\n') ++*pos;
    return true;
  });
}

// A file counts as DOCX only with both the .docx extension and the zip signature; 'fake.docx'
// below has the extension alone.
const FileTextAccess kAccess{[](const std::string& path) {
                               return path.ends_with(".docx") &&
                                      ReadAll(path).starts_with("PK\x03\x04");
                             },
                             OpenLines,
                             {},
                             {}};

// n lines of `length` characters each.
std::string Lines(int n, std::size_t length) {
  std::string lines;
  for (int i = 0; i < n; ++i) lines += std::string(length, 'x') + "\r\n";
  return lines;
}

class HtmlTitle : public testing::Test {
 protected:
  void SetUp() override {
    // One folder per test name, emptied first so files left by an earlier run cannot change a
    // result.
    folder_ =
        std::filesystem::path(testing::TempDir()) /
        ("HtmlTitle_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::string Write(const std::string& name, const std::string& content) {
    const std::string path = (folder_ / name).string();
    std::ofstream(path, std::ios::binary) << content;
    return path;
  }

  std::filesystem::path folder_;
};

TEST_F(HtmlTitle, TitlesOfHtmlFiles) {
  struct Case {
    const char* name;
    std::string content;
    const char* expected;
  };
  // Tags match in any case; a title over two lines is joined with one blank; a title after </head>
  // or past 4096 characters gives 'Untitled', a page without one or with a blank one 'No title';
  // '&#151;' becomes '&#8212;'.
  const Case cases[] = {
      {"caps.HTM", "<HTML><HEAD>\r\n  <TITLE> My Page </TITLE>\r\n</HEAD>", "My Page"},
      {"split.html", "<head>\r\n<title>First\r\nSecond</title>\r\n", "First Second"},
      {"open.htm", "<title>Never closed\r\nstill no end\r\n", "Never closed still no end"},
      {"dash.shtml", "<title>A &#151; B &#151;</title>", "A &#8212; B &#8212;"},
      {"headfirst.xhtml", "<head>\r\n</head>\r\n<title>Too late</title>", "Untitled"},
      {"long.htm", Lines(41, 100) + "<title>Too far</title>\r\n", "Untitled"},
      {"short.htm", "<p>just text</p>\r\n", "No title"},
      {"empty.htm", "<title>  </title>", "No title"},
      {"last.htm", "<html>\r\n<title>Unfinished", "Error: Input past end of file"},
  };
  for (const Case& c : cases) {
    std::string firstLine = "unchanged";
    EXPECT_EQ(GetHtmlTitle(Write(c.name, c.content), firstLine, 80, kAccess), c.expected) << c.name;
    // An HTML file leaves the first-line text untouched.
    EXPECT_EQ(firstLine, "unchanged") << c.name;
  }
}

TEST_F(HtmlTitle, TheCountStopsOnlyPastFourThousandNinetySixCharacters) {
  // Line ends do not count: four lines of 1024 are exactly 4096 characters and the title on the
  // next line is still found, while one more 'x' pushes it out.
  const std::string page = Lines(4, 1024);
  std::string firstLine;
  EXPECT_EQ(
      GetHtmlTitle(Write("exact.htm", page + "<title>In time</title>"), firstLine, 80, kAccess),
      "In time");
  EXPECT_EQ(
      GetHtmlTitle(Write("over.htm", page + "x\r\n<title>Late</title>"), firstLine, 80, kAccess),
      "Untitled");
}

TEST_F(HtmlTitle, OtherFilesGiveTheirFirstLineText) {
  struct Case {
    const char* name;
    std::string content;
    std::string firstLine;
  };
  // The first non-blank line is kept with blank runs squeezed, tabs and control characters
  // dropped, and cut to the width of 80; in an LF-only file, one line to the reader, each run of
  // LFs reads as ' / '.
  const Case cases[] = {
      {"notes.txt", "\r\n  \t \r\n  Hello \t  world  \r\nsecond", "Hello world"},
      {"tabs.txt", "a\tb c", "ab c"},
      {"lf.log", "one\ntwo\n\n\nthree\n", "one / two / three / "},
      {"controls.txt", "\x01\x02 first", "first"},
      {"long.txt", std::string(500, 'y'), std::string(80, 'y')},
      {"fake.docx", "not a zip archive", "not a zip archive"},
  };
  for (const Case& c : cases) {
    std::string firstLine;
    EXPECT_EQ(GetHtmlTitle(Write(c.name, c.content), firstLine, 80, kAccess),
              "Not HTML or DOCX file")
        << c.name;
    EXPECT_EQ(firstLine, c.firstLine) << c.name;
  }
}

TEST_F(HtmlTitle, MissingFilesAndDocxDocuments) {
  std::string firstLine;
  EXPECT_EQ(GetHtmlTitle((folder_ / "gone.htm").string(), firstLine, 80, kAccess),
            "File not found");
  // The zip signature with the .docx extension is reported as a DOCX file; GetMetaDescription
  // answers 'Not HTML file' for a .txt whatever its content.
  EXPECT_EQ(GetHtmlTitle(Write("report.docx", std::string("PK\x03\x04", 4) + "rest of it"),
                         firstLine, 80, kAccess),
            "DOCX file");
  EXPECT_EQ(GetMetaDescription((folder_ / "gone.htm").string(), "description", 6144, kAccess),
            "File not found");
  EXPECT_EQ(GetMetaDescription(Write("notes.txt", "<meta name=\"description\" content=\"x\">"),
                               "description", 6144, kAccess),
            "Not HTML file");
}

// The program's reader finds out whether a file is there by opening it and reading its first
// block; a pipe or a device in a file's place is there, and gives that block at most (a pipe
// without a writer nothing, /dev/zero no title). Heads read ahead tell the same.
TEST_F(HtmlTitle, TheProgramsReaderTellsWhatIsNoFile) {
  std::filesystem::create_directories(folder_ / "folder.htm");
  const std::string page = Write("page.htm", "<title>Here</title>\r\n");
  const std::string unreadable = Write("locked.htm", "<title>Locked</title>\r\n");
  std::filesystem::permissions(unreadable, std::filesystem::perms::none);
  // Root can read a file without permissions, so the expected texts follow what access actually
  // allows.
  const bool canReadAnyway = ::access(unreadable.c_str(), R_OK) == 0;  // as root
  const std::string pipe = (folder_ / "pipe.htm").string();
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const std::string device = (folder_ / "zero.htm").string();
  std::filesystem::create_symlink("/dev/zero", device);
  const std::string denied = canReadAnyway ? "" : "Error: Permission denied";
  struct Case {
    std::string path;
    bool exists;
    std::string title;
    std::string description;
  };
  // A folder and a path through a file both count as no file; a pipe without a writer and
  // /dev/zero exist but give no title and an empty description.
  const Case cases[] = {
      {(folder_ / "gone.htm").string(), false, "File not found", "File not found"},
      {(folder_ / "folder.htm").string(), false, "File not found", "File not found"},
      {(folder_ / "page.htm" / "x.htm").string(), false, "File not found", "File not found"},
      {page, true, "Here", ""},
      {unreadable, true, canReadAnyway ? "Locked" : denied, denied},
      {pipe, true, "No title", ""},
      {device, true, "No title", ""},
  };
  for (const bool readAhead : {false, true}) {
    SCOPED_TRACE(readAhead ? "read ahead" : "alone");
    FileHeadReader head;
    if (readAhead) {
      std::vector<std::string> paths;
      for (const Case& c : cases) paths.push_back(c.path);
      // Reading the heads ahead, pipe and device included, must not change any answer below.
      head.ReadAhead(paths);
    }
    for (const Case& c : cases) {
      std::string firstLine;
      EXPECT_EQ(head.Exists(c.path), c.exists) << c.path;
      EXPECT_EQ(head.Exists(c.path), FileExists(c.path)) << c.path;
      EXPECT_EQ(GetHtmlTitle(c.path, firstLine, 80, head.Access()), c.title) << c.path;
      EXPECT_EQ(GetMetaDescription(c.path, "description", 6144, head.Access()), c.description)
          << c.path;
    }
  }
}

TEST_F(HtmlTitle, MetaDescriptions) {
  struct Case {
    std::string content;
    const char* expected;
  };
  // The name matches in any case, with blanks trimmed from the asked name, and the content is
  // trimmed. A description is found only with name before content and nothing between, on one
  // line, with a closing quote, before </head>, and not after another meta tag on its line.
  const Case cases[] = {
      {"<head>\r\n<meta name=\"description\" content=\" About us \">", "About us"},
      {"<META NAME=\"Description\" CONTENT=\"Mixed Case\">", "Mixed Case"},
      {"<meta name=\"keywords\" content=\"k\">\r\n<meta name=\"description\" content=\"d\">", "d"},
      {"<meta name=\"keywords\" content=\"k\"><meta name=\"description\" content=\"d\">", ""},
      {"<meta content=\"first\" name=\"description\">", ""},
      {"<meta name=\"description\"\r\n content=\"two lines\">", ""},
      {"<meta name=\"description\" lang=\"en\" content=\"other attribute\">", ""},
      {"<meta name=\"description\" content=\"unclosed>", ""},
      {"</head>\r\n<meta name=\"description\" content=\"body\">", ""},
      {"<title>t</title>", ""},
  };
  int i = 0;
  for (const Case& c : cases) {
    const std::string path = Write("page" + std::to_string(++i) + ".htm", c.content);
    EXPECT_EQ(GetMetaDescription(path, " Description", 6144, kAccess), c.expected) << c.content;
  }
  // Any meta name can be asked for, not only description.
  const std::string keywords = Write("keywords.htm", "<meta name=\"keywords\" content=\"k\">\r\n");
  EXPECT_EQ(GetMetaDescription(keywords, "keywords", 6144, kAccess), "k");
}

TEST_F(HtmlTitle, MetaDescriptionsStopAtTheLimit) {
  const std::string meta = "<meta name=\"description\" content=\"found\">";
  const std::string path = Write("far.htm", std::string(100, 'x') + "\r\n" + meta);
  // The 100 characters before the meta line fit a limit of 100 but not 99; line ends do not count.
  EXPECT_EQ(GetMetaDescription(path, "description", 100, kAccess), "found");
  EXPECT_EQ(GetMetaDescription(path, "description", 99, kAccess), "");
  // A line is cut to the limit before it is searched.
  const std::string cut = Write("cut.htm", meta);
  // Cut to 30 characters, the tag loses its content attribute and nothing is found.
  EXPECT_EQ(GetMetaDescription(cut, "description", 30, kAccess), "");
}

}  // namespace
}  // namespace tovl

namespace tovl {
namespace {

// The program's own reader takes shortcuts on long first lines and reads a file once for both
// finders, its first block perhaps read ahead with others; it must give exactly what reading
// line by line gives.
TEST_F(HtmlTitle, TheProgramsReaderAgreesWithReadingLineByLine) {
  // Only CR ends a line for OpenLines, so LF-only text reaches the finders as long lines, where
  // the program's reader takes its shortcuts.
  const std::string lf = "\n";
  // 70000 characters, far beyond the 4096 and 6144 character limits the finders use here.
  const std::string body(70000, 'y');
  const std::string cases[] = {
      "<html><head><title> Short </title></head><body>x</body></html>\r\n",
      "<html>" + lf + "<head><title>Long &#151; LF</title>" + lf +
          "<meta name=\"description\" content=\"About it\">" + lf + "</head>" + body + lf,
      "<html>" + lf + "<head>" + lf + "</head>" + body + "<title>Deep title</title>" + lf,
      "<html>" + lf + "<head><title>Open" + body + "</title></head>" + lf,
      "<html><head>" + body + lf + "</head>" + lf,
      "<html><head><title></title>" + body + lf,
      std::string(7000, ' ') + "<meta name=\"description\" content=\"late\">" + body + lf,
      "<meta name=\"Description\" content=\" early \">" + body + lf + "\r\n<title>T</title>",
      "<html>\r\n<head>\r\n<title>Two\r\nlines</title>\r\n</head>" + body,
      // First lines of other files.
      "  first" + lf + " line" + lf + body + lf,
      std::string(400, ' ') + lf + "\t" + body + "\r\nsecond line\r\n",  // blank as far as looked
      std::string(7200, '\t') + "late text" + lf + body,
      "\x01\x02" + body.substr(0, 500) + "\r\n",
  };
  FileHeadReader head;
  int n = 0;
  for (const std::string& content : cases) {
    SCOPED_TRACE(n);
    // Each content is read as HTML for the title and description, and as another file for its
    // first line.
    for (const char* extension : {".html", ".txt"}) {
      const std::string path = Write("case" + std::to_string(n) + extension, content);
      for (const bool readAhead : {false, true}) {
        std::string firstLine;
        std::string headFirstLine;
        // Drops what the reader kept from earlier cases, so each pass starts either fresh or from
        // this path's read-ahead head alone.
        head.Forget();
        if (readAhead) head.ReadAhead({path});
        const FileTextAccess access = head.Access();
        // A second round with the same access shows the stored head gives the same answers again.
        for (int again = 0; again < 2; ++again) {
          EXPECT_EQ(GetHtmlTitle(path, headFirstLine, 80, access),
                    GetHtmlTitle(path, firstLine, 80, kAccess));
          EXPECT_EQ(headFirstLine, firstLine) << path;
          EXPECT_EQ(GetMetaDescription(path, "description", 6144, access),
                    GetMetaDescription(path, "description", 6144, kAccess));
        }
      }
    }
    ++n;
  }
}

}  // namespace
}  // namespace tovl
