/*
 * Drives the host's shared large display window. Text written to the display appears in the
 * window. A Pause button holds a listing caller inside nested event handling until Continue. Stop
 * and closing end such a caller. Copy takes the selection, or else the whole text, and long lines
 * widen the window. The fixture sets the display's captions and clears it before showing the
 * window. ListLines stands in for a caller that writes a line, lets events run, and checks the
 * Stop caption and the window's visibility before each line.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <string>
#include <vector>

#include "QuickQtHost.h"
#include "windows/QtText.h"
#include "windows/frmLargeDisplay.h"

namespace tovl {
namespace {

class LargeDisplayWindow : public testing::Test {
 protected:
  // host is declared before window and display, so it is built first and both references bind to
  // objects it already holds.
  LargeDisplayWindow() : window(host.LargeDisplayWindow()), display(host.Display()) {
    display.caption = "List of files";
    display.closeCaption = "Close";
    display.copyCaption = "Copy to clipboard";
    display.copyEnabled = true;
    display.Clear();
    window.show();
  }

  // What the window shows, as the program's text.
  std::string Shown() const { return FromQString(window.txbOutput->toPlainText()); }

  // A caller listing lines until it has written `lines` of them or the person stops it;
  // returns how many it wrote.
  int ListLines(int lines) {
    int written = 0;
    // Stops as soon as a click has set the caption back from Stop or the window is hidden.
    // DoEvents is where the test's timers and clicks run between lines.
    while (written < lines && display.closeCaption == "Stop" && display.IsVisible()) {
      display.Output("line" + std::to_string(++written), 1);
      host.DoEvents();
    }
    return written;
  }

  QuickQtHost host;
  frmLargeDisplay& window;
  LargeDisplay& display;
};

TEST_F(LargeDisplayWindow, IsTheHostsDisplayAndShowsEveryChangeOfItsText) {
  EXPECT_EQ(&host.Display(), &window.Display());
  display.copyEnabled = false;
  display.strBufferFullMessage = "The file list buffer is full.";
  display.strBufferFullMessage2 = "File counting continues ...";
  const std::string line(58, 'x');
  while (!display.blnReportBufferFull) display.Output(line, 1);
  EXPECT_EQ(Shown(), display.Text());

  display.Output(line, 1);  // cuts the end and writes the note
  // The cut text ends in " ...", then a blank line, then the two full-buffer messages joined by
  // two spaces.
  EXPECT_TRUE(display.Text().ends_with(
      " ...\r\n\r\nThe file list buffer is full.  File counting continues ...\r\n"));
  EXPECT_EQ(Shown(), display.Text());
  // Copy is enabled once the note is written, even though copyEnabled was set false above.
  EXPECT_TRUE(window.cmdCopyToClipboard->isEnabled());

  display.Clear();
  EXPECT_EQ(Shown(), "");
  display.Output("again", 1);
  EXPECT_EQ(Shown(), "again\r\n");

  display.Clear();
  const std::vector<std::string> list = {"", "a/one.txt", "a/two.txt", "b/three.txt"};
  // Entries 1 to 3 are shown and entry 0 is left out. The expected text has a blank line where the
  // folder changes from a/ to b/, and one before the closing text.
  display.DisplayArray(list, 1, 3, "That's all 3 of them.", true);
  EXPECT_EQ(Shown(), "a/one.txt\r\na/two.txt\r\n\r\nb/three.txt\r\n\r\nThat's all 3 of them.\r\n");
}

TEST_F(LargeDisplayWindow, PauseHoldsTheCallerInsideItsEventsUntilContinue) {
  display.closeCaption = "Stop";
  display.copyCaption = "Pause";
  int writtenAtPause = -1, writtenAtContinue = -1;
  QString captionWhilePaused;
  bool pausedFlag = false;
  // Runs at the first DoEvents inside ListLines. It records the text length (characters, not
  // lines), arms the Continue click 50 ms later, then clicks Pause. That click returns only after
  // Continue, so no line is written in between and both lengths match.
  QTimer::singleShot(0, [&] {
    writtenAtPause = static_cast<int>(display.Text().size());
    QTimer::singleShot(50, [&] {
      writtenAtContinue = static_cast<int>(display.Text().size());
      captionWhilePaused = window.cmdCopyToClipboard->text();
      pausedFlag = window.blnPaused;
      QTest::mouseClick(window.cmdCopyToClipboard, Qt::LeftButton);
    });
    QTest::mouseClick(window.cmdCopyToClipboard, Qt::LeftButton);
  });
  EXPECT_EQ(ListLines(20), 20);
  EXPECT_GT(writtenAtPause, 0);
  EXPECT_EQ(writtenAtContinue, writtenAtPause);
  EXPECT_EQ(captionWhilePaused, "Continue");
  EXPECT_TRUE(pausedFlag);
  EXPECT_FALSE(window.blnPaused);
  EXPECT_EQ(window.cmdCopyToClipboard->text(), "Pause");
}

TEST_F(LargeDisplayWindow, ClosingThePausedWindowEndsThePauseAndTheCaller) {
  display.closeCaption = "Stop";
  display.copyCaption = "Pause";
  QTimer::singleShot(0, [&] {
    QTimer::singleShot(20, [&] { window.close(); });
    QTest::mouseClick(window.cmdCopyToClipboard, Qt::LeftButton);
  });
  // The Pause click blocks until the window closes 20 ms later. Closing ends the pause and sets
  // the caption back to Close, so ListLines stops short.
  EXPECT_LT(ListLines(1000), 1000);
  EXPECT_FALSE(window.isVisible());
  EXPECT_FALSE(window.blnPaused);
  EXPECT_EQ(display.closeCaption, "Close");
}

TEST_F(LargeDisplayWindow, StopEndsTheCallerAndThenClosesTheWindow) {
  display.closeCaption = "Stop";
  // A click on Stop while lines are written sets the caption back to Close. That ends ListLines
  // but leaves the window open; only a second click, on Close, hides it.
  QTimer::singleShot(0, [&] { QTest::mouseClick(window.cmdClose, Qt::LeftButton); });
  EXPECT_LT(ListLines(1000), 1000);
  EXPECT_EQ(window.cmdClose->text(), "Close");
  EXPECT_TRUE(window.isVisible());

  QTest::mouseClick(window.cmdClose, Qt::LeftButton);
  EXPECT_FALSE(window.isVisible());
}

TEST_F(LargeDisplayWindow, CopiesTheSelectionOrElseTheWholeText) {
  struct Case {
    int selectionStart, selectionLength;
    bool byEnterKey;
    QString copied;
  };
  // Positions count the box's plain text, where each break is one character: alpha is 0 to 4, beta
  // 6 to 9, gamma 11 to 15. An empty selection copies everything, with \n breaks.
  const Case cases[] = {
      {0, 0, false, "alpha\nbeta\ngamma\n"},
      {6, 4, false, "beta"},
      {0, 10, false, "alpha\nbeta"},
      {11, 5, true, "gamma"},
  };
  for (const Case& c : cases) {
    display.Clear();
    display.Output("alpha\r\nbeta\r\ngamma", 1);
    display.copyCaption = "Copy to clipboard";
    // Each copy changes the button's caption, so it is reset from copyCaption before every case.
    window.ShowDisplayState();
    QApplication::clipboard()->setText("before");
    QTextCursor cursor = window.txbOutput->textCursor();
    cursor.setPosition(c.selectionStart);
    cursor.setPosition(c.selectionStart + c.selectionLength, QTextCursor::KeepAnchor);
    window.txbOutput->setTextCursor(cursor);
    if (c.byEnterKey) {
      QTest::keyClick(window.txbOutput, Qt::Key_Return);
    } else {
      QTest::mouseClick(window.cmdCopyToClipboard, Qt::LeftButton);
    }
    EXPECT_EQ(QApplication::clipboard()->text(), c.copied);
    EXPECT_FALSE(window.txbOutput->textCursor().hasSelection());
    EXPECT_EQ(window.cmdCopyToClipboard->text(), "Copy all text to clipboard");
    EXPECT_EQ(Shown(), "alpha\r\nbeta\r\ngamma\r\n");
  }
}

TEST_F(LargeDisplayWindow, WidensForLongLinesUpToItsShareOfTheScreen) {
  const int screenWidth = window.screen()->geometry().width();
  struct Case {
    std::size_t lineLength;
    bool full;
    int width;
  };
  const Case cases[] = {
      {20, false, 400},                                     // fits already
      {100, false, 633},                                    // 100 x 95 twips
      {1000, false, static_cast<int>(screenWidth * 0.95)},  // capped
      {100, true, 400},                                     // not while full
  };
  for (const Case& c : cases) {
    window.resize(400, 300);
    display.blnReportBufferFull = c.full;
    // A line of n characters needs n x 95 twips, and the expected widths read 15 twips as a pixel.
    // So 100 characters give 9500 / 15 = 633, while 1000 would give 6333, which is cut to 95% of
    // the screen.
    window.WidenDisplayIfNeeded(std::string(c.lineLength, 'w'), 95, 0.95);
    EXPECT_EQ(window.width(), c.width) << c.lineLength;
    if (c.width != 400) {
      // A widened window is also centred across the screen.
      EXPECT_EQ(window.x(), (screenWidth - c.width) / 2);
    }
  }
}

}  // namespace
}  // namespace tovl
