/*
 * Tests LargeDisplay's output limit, which cuts the text back and adds a BUFFER FULL note once and
 * then ignores output until Clear, and DisplayArray's layout of a range of list entries.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "modules/LargeDisplay.h"

namespace tovl {
namespace {

TEST(LargeDisplay, StopsAtItsLimitWithOneNoteUntilCleared) {
  LargeDisplay display;
  display.strBufferFullMessage2 = "More follows.";
  display.Output(std::string(LargeDisplay::lngMaxOutputLength, 'x'));
  display.Output("y");  // exactly the limit is not full yet
  EXPECT_FALSE(display.blnReportBufferFull);
  EXPECT_EQ(display.Text().size(), 61441u);

  // Going past the limit removes the last 512 characters and appends the note, which includes
  // strBufferFullMessage2: 61441 - 512 leaves 60929 x characters.
  display.Output("z");
  EXPECT_TRUE(display.blnReportBufferFull);
  const std::string note = " ...\r\n\r\nBUFFER FULL  More follows.\r\n";
  EXPECT_EQ(display.Text(), std::string(61441 - 512, 'x') + note);
  const std::string full = display.Text();
  display.Output("more");
  EXPECT_EQ(display.Text(), full);

  display.Clear();
  EXPECT_FALSE(display.blnReportBufferFull);
  // The second argument 1 appends one CR LF after the text.
  display.Output("again", 1);
  EXPECT_EQ(display.Text(), "again\r\n");
}

TEST(LargeDisplay, DisplayArraySeparatesFoldersAndClosesACompleteList) {
  const std::vector<std::string> list = {"", "a/one.txt", "a/two.txt", "b/three.txt"};
  LargeDisplay display;
  // Entries 1 to 3 are shown; with true a blank line separates entries whose folders differ, and
  // the closing message follows after a blank line.
  display.DisplayArray(list, 1, 3, "That's all.", true);
  EXPECT_EQ(display.Text(), "a/one.txt\r\na/two.txt\r\n\r\nb/three.txt\r\n\r\nThat's all.\r\n");

  display.Clear();
  display.DisplayArray(list, 1, 3, "", false);
  EXPECT_EQ(display.Text(), "a/one.txt\r\na/two.txt\r\nb/three.txt\r\n");

  display.Clear();
  // A range whose start lies past its end shows no entries but still ends with the closing
  // message.
  display.DisplayArray(list, 2, 1, "That's all.", false);
  EXPECT_EQ(display.Text(), "\r\nThat's all.\r\n");
}

TEST(LargeDisplay, DisplayArrayTooLongEndsWithTheBufferFullMessage) {
  const std::vector<std::string> list(30001, std::string(8, 'p'));
  LargeDisplay display;
  // 30000 entries of 10 bytes each are far beyond the limit, so the list is cut, the note ends the
  // text and the closing message never appears.
  display.DisplayArray(list, 1, 30000, "That's all.", false);
  const std::string& text = display.Text();
  EXPECT_TRUE(text.ends_with("pppppppp\r\n\r\nBUFFER FULL")) << text.substr(text.size() - 40);
  EXPECT_EQ(text.find("That's all."), std::string::npos);
  EXPECT_LE(text.size(), 61440u + 13);
}

}  // namespace
}  // namespace tovl
