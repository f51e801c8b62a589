/*
 * Checks the locale-driven number format and the text helpers built on it: rounding and grouping,
 * kilobyte and size units, file sizes, durations, count words and repeated text. The fixture saves
 * the process-wide number format and sets a decimal point with comma grouping, so the expected
 * strings hold on any machine locale. Each test walks a table of cases and streams the failing
 * input into the assertion.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <limits>

#include "common/Formatting.h"

namespace tovl {
namespace {

// Pins the number format to a decimal point and comma grouping for the length of a test.
class Formatting : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = CurrentNumberFormat();
    SetNumberFormat({'.', ','});
  }
  // Runs after failed expectations too, so a test that switches the format itself cannot change
  // what later tests see.
  void TearDown() override { SetNumberFormat(saved_); }

 private:
  NumberFormat saved_;
};

TEST_F(Formatting, TakesDecimalSignAndSeparatorFromTheLocale) {
  struct Case {
    const char* decimal;
    const char* separator;
    const char* grouping;
    NumberFormat expected;
  };
  // The cases show that a separator is kept only when both the grouping and the separator are
  // non-empty, that a grouping starting with 3 counts as grouping by threes, that a multi-byte
  // separator maps to one byte, and that a decimal sign that is not one ASCII byte falls back to
  // '.'.
  const Case cases[] = {
      {",", ".", "\3", {',', '.'}},
      {".", ",", "\3\2", {'.', ','}},              // grouped by threes all the same
      {".", ",", "", {'.', '\0'}},                 // the locale does not group
      {".", "", "\3", {'.', '\0'}},                // nor without a separator (the C locale)
      {",", "\xE2\x80\xAF", "\3", {',', '\xA0'}},  // a UTF-8 narrow no-break space
      {",", "\xC2\xA0", "\3", {',', '\xA0'}},      // a UTF-8 no-break space
      {".", "\xE2\x80\x99", "\3", {'.', '\x92'}},  // a UTF-8 right single quotation mark
      {"\xD9\xAB", ",", "\3", {'.', ','}},         // a decimal sign outside ASCII is not taken
  };
  for (const Case& c : cases) {
    const NumberFormat format = NumberFormatOf(c.decimal, c.separator, c.grouping);
    EXPECT_EQ(format.chrDecimalSign, c.expected.chrDecimalSign) << c.decimal;
    EXPECT_EQ(format.chrThousandsSeparator, c.expected.chrThousandsSeparator) << c.separator;
  }
}

TEST_F(Formatting, RoundsHalfAwayFromZeroAndGroupsByThrees) {
  struct Case {
    double value;
    int decimals;
    bool grouped;
    const char* text;
  };
  // 2.5 → 3 and -2.5 → -3 show halves rounding away from zero; -0.001 at two decimals loses its
  // sign; 999.996 carries into a new group as 1,000.00; 1073741823 / 1048576 is 1023.999999,
  // giving 1,024.00.
  const Case cases[] = {
      {0, 0, true, "0"},
      {0.5, 0, true, "1"},
      {2.5, 0, true, "3"},
      {-2.5, 0, true, "-3"},
      {0.125, 2, true, "0.13"},
      {-0.001, 2, true, "0.00"},
      {0.05, 1, true, "0.1"},
      {999.996, 2, true, "1,000.00"},
      {1234567.891, 1, true, "1,234,567.9"},
      {1234567, 0, false, "1234567"},
      {-1234, 0, true, "-1,234"},
      {123456, 0, true, "123,456"},
      {7, 3, true, "7.000"},
      {1073741823.0 / 1048576, 2, true, "1,024.00"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatNumber(c.value, c.decimals, c.grouped), c.text) << c.value;
  }
  SetNumberFormat({',', '.'});
  EXPECT_EQ(FormatNumber(1234.5, 2, true), "1.234,50");
  // A '\0' separator turns grouping off even when grouped is true.
  SetNumberFormat({'.', '\0'});
  EXPECT_EQ(FormatNumber(1234.5, 2, true), "1234.50");
}

// A partial kilobyte counts whole: 1025 bytes gives 2 Kb, 0 stays 0, and the int32 maximum,
// 2147483647 bytes or 2097151.999 Kb, rounds up to 2,097,152.
TEST_F(Formatting, FormatKbRoundsUp) {
  struct Case {
    std::int32_t bytes;
    const char* text;
  };
  const Case cases[] = {
      {0, "0 Kb"},
      {1, "1 Kb"},
      {1024, "1 Kb"},
      {1025, "2 Kb"},
      {1048576, "1,024 Kb"},
      {1048577, "1,025 Kb"},
      {std::numeric_limits<std::int32_t>::max(), "2,097,152 Kb"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatKb(c.bytes), c.text) << c.bytes;
}

TEST_F(Formatting, FormatSizeAndFormatSizeGb) {
  struct Case {
    double bytes;
    std::int16_t decimals;
    const char* size;
    const char* sizeGb;
  };
  // The helpers agree below 1073741824 bytes, where FormatSizeGb moves to Gb and FormatSize stays
  // in Mb. The unit is picked before rounding, so 1048575 bytes shows as 1,024.00 Kb. Counts under
  // 1024 show as whole bytes; a negative size gives an empty FormatSize.
  const Case cases[] = {
      {-1, 2, "", "-1 bytes"},
      {0, 2, "0 bytes", "0 bytes"},
      {1023, 2, "1023 bytes", "1023 bytes"},
      {1024, 2, "1.00 Kb", "1.00 Kb"},
      {1536, 1, "1.5 Kb", "1.5 Kb"},
      {1048575, 2, "1,024.00 Kb", "1,024.00 Kb"},
      {1048576, 2, "1.00 Mb", "1.00 Mb"},
      {1073741823, 2, "1,024.00 Mb", "1,024.00 Mb"},
      {1073741824, 2, "1,024.00 Mb", "1.00 Gb"},
      {5.5 * 1073741824, 0, "5,632 Mb", "6 Gb"},
      {2199023255552.0, 2, "2,097,152.00 Mb", "2,048.00 Gb"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatSize(c.bytes, c.decimals), c.size) << c.bytes;
    EXPECT_EQ(FormatSizeGb(c.bytes, c.decimals), c.sizeGb) << c.bytes;
  }
}

// Size texts and NumberWord use the current format too: with ',' as the decimal sign, '.' groups.
TEST_F(Formatting, SizesFollowTheUserNumberFormat) {
  SetNumberFormat({',', '.'});
  EXPECT_EQ(FormatSizeGb(1073741823, 2), "1.024,00 Mb");
  EXPECT_EQ(FormatKb(1048576), "1.024 Kb");
  EXPECT_EQ(NumberWord(1500), "1.500");
}

TEST_F(Formatting, FileSizeTextReadsTheFileLength) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("tovl-formatting-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  struct Case {
    std::uintmax_t length;
    const char* text;
  };
  const Case cases[] = {
      {0, "0 bytes"},           {1023, "1023 bytes"}, {1024, "1.00 Kb"},
      {1048575, "1,024.00 Kb"}, {1048576, "1.00 Mb"}, {3 * 1048576 + 524288, "3.50 Mb"},
  };
  for (const Case& c : cases) {
    const std::filesystem::path file = folder / "sized.txt";
    std::ofstream(file).close();
    std::filesystem::resize_file(file, c.length);
    EXPECT_EQ(FileSizeText(file.string()), c.text) << c.length;
  }
  // An empty path, a missing file and a folder all give an empty string.
  EXPECT_EQ(FileSizeText(""), "");
  EXPECT_EQ(FileSizeText((folder / "missing.txt").string()), "");
  EXPECT_EQ(FileSizeText(folder.string()), "");
  std::filesystem::remove_all(folder);
}

TEST_F(Formatting, FormatDurationInWords) {
  struct Case {
    double seconds;
    const char* text;
  };
  // Zero parts are left out, the last two parts are joined by 'and' and earlier ones by commas:
  // 90063 is 86400 + 3600 + 60 + 3.
  const Case cases[] = {
      {0, "0 seconds"},
      {1, "1 second"},
      {1.2, "1 second"},
      {5, "5 seconds"},
      {59.4, "59 seconds"},
      {60, "1 minute"},
      {61, "1 minute and 1 second"},
      {125, "2 minutes and 5 seconds"},
      {3600, "1 hour"},
      {3660, "1 hour and 1 minute"},
      {3601, "1 hour and 1 second"},
      {3903, "1 hour, 5 minutes and 3 seconds"},
      {7322, "2 hours, 2 minutes and 2 seconds"},
      {86400, "1 day"},
      {86401, "1 day and 1 second"},
      {90000, "1 day and 1 hour"},
      {90063, "1 day, 1 hour, 1 minute and 3 seconds"},
      {2 * 86400 + 120, "2 days and 2 minutes"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatDuration(c.seconds), c.text) << c.seconds;
}

TEST_F(Formatting, NumberWord) {
  struct Case {
    std::int32_t count;
    const char* word;
  };
  // Counts under 100 are spelled out with a capital first letter, 0 as 'No'; from 100 the count is
  // the grouped number.
  const Case cases[] = {
      {0, "No"},           {1, "One"},         {12, "Twelve"},     {19, "Nineteen"},
      {20, "Twenty"},      {21, "Twenty one"}, {45, "Forty five"}, {90, "Ninety"},
      {99, "Ninety nine"}, {100, "100"},       {1500, "1,500"},    {32766, "32,766"},
  };
  for (const Case& c : cases) EXPECT_EQ(NumberWord(c.count), c.word) << c.count;
}

TEST_F(Formatting, RepeatText) {
  EXPECT_EQ(RepeatText(" .", 3), " . . .");
  // Zero or negative counts and an empty text all give an empty string.
  EXPECT_EQ(RepeatText(" .", 0), "");
  EXPECT_EQ(RepeatText(" .", -2), "");
  EXPECT_EQ(RepeatText("", 5), "");
}

}  // namespace
}  // namespace tovl
