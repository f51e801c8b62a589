/*
 * Tests the loader of numbered program texts: LoadProgramTextFile reads a file of "number=text"
 * lines and returns how many texts it read, or a negative code, ProgramTextLoadMessage turns that
 * code into the text a person sees, and GetProgramText looks a number up among the texts of the
 * last load. LoadProgramText finds the file beside the program and shows a failure through the
 * host's message box. The loader's texts stay for the whole process, so the fixture reloads the
 * shipped file after each test. The last test scans the program's sources for literal
 * GetProgramText calls and checks that the shipped file answers each.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>

#include "common/Language.h"
#include "common/ProgramFolder.h"
#include "common/ReadWholeFile.h"
#include "modules/ProgramTextLoad.h"
#include "tests/ScriptedHost.h"
#include "tests/TempFolder.h"

namespace tovl {
namespace {

// The file the program ships with, taken from the source tree rather than the build folder.
const std::string kShippedFile = TOVL_SOURCE_DIR "/common/tovl.dat";

// The loader keeps its texts for the whole process; leave the shipped ones behind.
class ProgramText : public testing::Test {
 protected:
  void TearDown() override { LoadProgramTextFile(kShippedFile); }
  TempFolder folder;
};

std::string Lines(int count, const std::string& line) {
  std::string text;
  for (int i = 0; i < count; ++i) text += line + "\n";
  return text;
}

TEST_F(ProgramText, LoadResultsAndTheirMessages) {
  const std::string path = folder.Path() + "texts.dat";
  struct Case {
    const char* what;
    std::string content;
    std::int32_t code;
    std::string message;  // "" where the file loads
  };
  const Case cases[] = {
      {"texts, comments, blank lines", "# note\n\n17=Saved.\n  # indented note\n18=~\n", 2, ""},
      {"CR LF line ends", "1=a\r\n2=b\r\n", 2, ""},
      {"longest text", "1=" + std::string(1024, 'x') + "\n", 1, ""},
      {"no line end after the last text", "5=five", 1, ""},
      {"only comments", "# nothing\n\n", 0, "No program text was read."},
      {"empty file", "", -6, "File is empty."},
      {"duplicate number", "# c\n17=a\n17=b\n", -1503, "Duplicate in program text at line 3."},
      {"duplicate far down", Lines(599, "#") + "1=a\n1=b\n", -2101,
       "Duplicate in program text at line 601."},
      {"text too long", "1=a\n2=" + std::string(1025, 'x') + "\n", -1002,
       "String too long at line 2."},
      {"text too long at line 500", Lines(499, "#") + "2=" + std::string(1025, 'x'), -1500,
       "String too long at line 500."},
      {"number with = and no text", "1=a\n\n2=\n", -503, "Missing string at line 3."},
      {"number alone", "7\n", -501, "Missing string at line 1."},
      {"missing text beyond the lines a code can tell", Lines(500, "#") + "2=\n", -5,
       "Error -5\r\n" + path},
      {"line without a number", "1=a\nhello\n", -5, "Error -5\r\n" + path},
      {"number not followed by =", "12 =a\n", -5, "Error -5\r\n" + path},
      {"number beyond 16 bits", "32768=a\n", -5, "Error -5\r\n" + path},
  };
  for (const Case& c : cases) {
    folder.Write("texts.dat", c.content);
    const std::int32_t code = LoadProgramTextFile(path);
    EXPECT_EQ(code, c.code) << c.what;
    // Zero has a message too ("No program text was read."), so messages are checked for every code
    // below 1.
    if (code < 1) {
      EXPECT_EQ(ProgramTextLoadMessage(code, path), c.message) << c.what;
    }
  }
}

// What stands in the file's place without being a text file is refused at once: the pipes are
// never waited for, the device and the huge file never read into memory.
TEST_F(ProgramText, FilesThatCannotBeRead) {
  const NotRegularFiles notFiles(folder, ".dat");
  std::vector<std::string> unopenable = notFiles.All();
  // A missing file and the test folder itself must fail in the same way as the files that are not
  // regular.
  unopenable.push_back(folder.Path() + "absent.dat");
  unopenable.push_back(folder.Path());
  for (const std::string& path : unopenable) {
    const std::int32_t code = LoadProgramTextFile(path);
    EXPECT_EQ(code, -1) << path;
    EXPECT_EQ(ProgramTextLoadMessage(code, path),
              "Cannot open file containing program text.\r\n" + path);
  }
  // One byte past kMostWholeFileSize is enough for code -3, and a sparse file makes that size
  // without writing it.
  const std::string huge = folder.MakeSparse("huge.dat", kMostWholeFileSize + 1);
  EXPECT_EQ(LoadProgramTextFile(huge), -3);
  EXPECT_EQ(ProgramTextLoadMessage(-3, huge), "Too much program text.");
}

TEST_F(ProgramText, MessagesAtTheEdgesOfTheCodeRanges) {
  const std::pair<std::int32_t, const char*> cases[] = {
      {-8, "General memory allocation error."},   {-9, "Error -9\r\n/opt/tovl/tovl.dat"},
      {-500, "Error -500\r\n/opt/tovl/tovl.dat"}, {-501, "Missing string at line 1."},
      {-1000, "Missing string at line 500."},     {-1001, "String too long at line 1."},
      {-1500, "String too long at line 500."},    {-1501, "Duplicate in program text at line 1."},
  };
  for (const auto& [code, message] : cases) {
    EXPECT_EQ(ProgramTextLoadMessage(code, "/opt/tovl/tovl.dat"), message) << code;
  }
}

TEST_F(ProgramText, EmptyMarkAndAbsentNumbersGiveEmptyText) {
  // "~" stands for an empty text, and spaces around a text are kept as they are.
  ASSERT_EQ(LoadProgramTextFile(folder.Write("t.dat", "3=three\n5=~\n7= spaced \n")), 3);
  EXPECT_EQ(GetProgramText(3), "three");
  EXPECT_EQ(GetProgramText(7), " spaced ");
  // Numbers with no text, including zero, negative numbers and numbers beyond 16 bits, all give an
  // empty string.
  for (const std::int32_t absent : {5, 4, 0, 8, -1, 32767, 100000}) {
    EXPECT_EQ(GetProgramText(absent), "") << absent;
  }
}

TEST_F(ProgramText, AFailedLoadKeepsNoTexts) {
  ASSERT_EQ(LoadProgramTextFile(folder.Write("good.dat", "3=three\n")), 1);
  // The failed load also drops the texts of the earlier good load, not just its own.
  ASSERT_LT(LoadProgramTextFile(folder.Write("bad.dat", "3=three\n3=again\n")), 0);
  EXPECT_EQ(GetProgramText(3), "");
}

// Only one answer is queued, so a second box would fail the test through ScriptedHost.
TEST_F(ProgramText, StartUpLoadShowsTheFailureAndReportsIt) {
  ScriptedHost host;
  host.Answer(MsgAnswer::OK);
  // The bare file name is resolved against ProgramFolder(), and that full path appears in the box.
  EXPECT_FALSE(LoadProgramText(host, "no-such-texts.dat"));
  ASSERT_EQ(host.boxes.size(), 1u);
  EXPECT_EQ(host.boxes[0].text, "Cannot open file containing program text.\r\n" + ProgramFolder() +
                                    "no-such-texts.dat");
  EXPECT_EQ(host.boxes[0].icon, MsgIcon::Critical);
  EXPECT_EQ(host.boxes[0].buttons, MsgButtons::OK);
  EXPECT_EQ(host.boxes[0].title, "");

  // The box count stays at 1, so a successful load shows nothing.
  EXPECT_TRUE(LoadProgramText(host, "tovl.dat"));  // the copy beside the test program
  EXPECT_EQ(host.boxes.size(), 1u);
}

// Every number a caller asks for, from the program's sources.
std::set<std::int32_t> NumbersAskedForInSources() {
  // Only calls with a literal decimal argument match; a call that passes a variable or a constant
  // is not found by the scan.
  const std::regex call(R"(GetProgramText\(\s*(\d+)\s*\))");
  std::set<std::int32_t> numbers;
  const std::filesystem::path root = TOVL_SOURCE_DIR;
  for (auto it = std::filesystem::recursive_directory_iterator(root);
       it != std::filesystem::recursive_directory_iterator(); ++it) {
    const std::string name = it->path().filename().string();
    if (it->is_directory()) {
      // Hidden folders, folders whose names start with "build", and the tests folder are skipped;
      // disable_recursion_pending keeps the iterator from going into them.
      if (name.starts_with(".") || name.starts_with("build") || name == "tests") {
        it.disable_recursion_pending();
      }
      continue;
    }
    const std::string extension = it->path().extension().string();
    if (extension != ".cpp" && extension != ".h") continue;
    std::ifstream file(it->path(), std::ios::binary);
    const std::string source((std::istreambuf_iterator<char>(file)),
                             std::istreambuf_iterator<char>());
    for (std::sregex_iterator m(source.begin(), source.end(), call), end; m != end; ++m) {
      numbers.insert(std::stoi((*m)[1].str()));
    }
  }
  return numbers;
}

TEST_F(ProgramText, ShippedFileHoldsEveryTextTheProgramAsksFor) {
  // These numbers are checked in addition to those the scan finds, and merge adds the scanned ones
  // with each number kept only once.
  std::set<std::int32_t> numbers = {
      2,  3,  4,  5,  6,  17, 18, 19, 20, 23, 24,  25,  26,  27,  28,  29,  30, 31,
      32, 33, 34, 35, 36, 37, 38, 40, 41, 42, 43,  45,  47,  48,  50,  53,  54, 55,
      56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66,  68,  71,  72,  73,  74,  75, 76,
      83, 86, 88, 89, 90, 91, 92, 93, 98, 99, 100, 151, 185, 310, 424, 428, 429};
  numbers.merge(NumbersAskedForInSources());

  ASSERT_GE(LoadProgramTextFile(kShippedFile), 1) << kShippedFile;
  for (const std::int32_t number : numbers) {
    EXPECT_NE(GetProgramText(number), "") << "no text " << number;
  }
  // Two texts are checked for their exact wording, beyond merely being present.
  EXPECT_EQ(GetProgramText(428), "Pause");
  EXPECT_EQ(GetProgramText(429), "Continue");
}

}  // namespace
}  // namespace tovl
