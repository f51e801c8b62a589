/*
 * Checks the host's shared pop-up note. It is placed inside a form or on the screen from sizes and
 * offsets in twips, shown modally, and gone when the call returns, whether its interval ran out or
 * a click closed it.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include "QuickQtHost.h"
#include "WhenShown.h"
#include "windows/frmPopUp.h"

namespace tovl {
namespace {

TEST(PopUp, EachNoteHasItsOwnPlaceSizeAndTimeAndClosesByItself) {
  QuickQtHost host;
  frmPopUp& popUp = host.PopUpWindow();
  QWidget form;
  form.move(100, 80);
  form.show();
  struct Note {
    bool inForm;
    int width, height, interval, top, left;
    QRect shownAt;
  };
  // Twips become pixels at 15 to one. Inside the form at 100, 80, a left of 150 and a top of 750
  // give 110, 130, and 2000 by 380 gives 133 by 25. On the screen, 3000 and 1500 give 200 and 100.
  const Note notes[] = {
      {true, 2000, 380, 30, 750, 150, QRect(110, 130, 133, 25)},
      {false, 7000, 300, 40, 1500, 3000, QRect(200, 100, 467, 20)},
  };
  for (const Note& note : notes) {
    QRect shownAt;
    QString text;
    WhenModalShown<frmPopUp>([&](frmPopUp& window) {
      shownAt = window.geometry();
      text = window.lblMessage->text();
    });
    if (note.inForm) {
      popUp.PopUpInForm(form, "Settings saved.", note.width, note.height, note.interval, note.top,
                        note.left);
    } else {
      popUp.PopUp("Settings saved.", note.width, note.height, note.interval, note.top, note.left);
    }
    EXPECT_EQ(shownAt, note.shownAt);
    EXPECT_EQ(text, "Settings saved.");
    EXPECT_FALSE(popUp.isVisible());
    EXPECT_EQ(&host.PopUpWindow(), &popUp);
  }
}

TEST(PopUp, AClickClosesTheNoteAndTheCallerGoesOnAtOnce) {
  QuickQtHost host;
  frmPopUp& popUp = host.PopUpWindow();
  constexpr int kInterval = 60000;
  WhenModalShown<frmPopUp>(
      [](frmPopUp& window) { QTest::mouseClick(window.lblMessage, Qt::LeftButton); });
  QElapsedTimer clock;
  clock.start();
  popUp.PopUp("Opening the online user manual in your web browser ...", 7000, 300, kInterval, 1000,
              1000);
  // The click ends the modal call long before the 60-second interval, and the timer is stopped
  // with it.
  EXPECT_LT(clock.elapsed(), kInterval);
  EXPECT_FALSE(popUp.Timer1->isActive());
  EXPECT_FALSE(popUp.isVisible());
}

}  // namespace
}  // namespace tovl
