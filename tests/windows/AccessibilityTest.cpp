// The windows both modules share, as a screen reader and the keyboard meet them.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

#include "Accessible.h"
#include "QuickQtHost.h"
#include "WhenShown.h"
#include "windows/frmLargeDisplay.h"
#include "windows/frmPopUp.h"

namespace tovl {
namespace {

TEST(Accessibility, TheSharedWindowsNameEveryControlAndTabInReadingOrder) {
  QuickQtHost host;
  frmLargeDisplay& display = host.LargeDisplayWindow();
  // The captions are given before ShowDisplayState, so the window that is checked shows the text a
  // screen reader would say.
  host.Display().closeCaption = "Close";
  host.Display().copyCaption = "Copy to clipboard";
  display.ShowDisplayState();
  display.show();
  ExpectAccessible(display);
  display.hide();

  bool checked = false;
  // The pop-up's check runs inside its modal loop; checked shows that it ran at all, since a
  // pop-up never shown would pass every expectation unseen.
  WhenModalShown<frmPopUp>([&](frmPopUp& note) {
    ExpectAccessible(note);
    checked = true;
    QTest::mouseClick(note.lblMessage, Qt::LeftButton);
  });
  host.PopUpWindow().PopUp("Settings saved.", 2000, 380, 60000, 1000, 1000);
  EXPECT_TRUE(checked);
}

}  // namespace
}  // namespace tovl
