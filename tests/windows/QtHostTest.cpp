/*
 * Checks that QtHost::MsgBox turns the program's button sets, icons and code-page text into a real
 * QMessageBox, and returns the answer for the button that was clicked. For each case,
 * WhenModalShown gets a callback ready before MsgBox is called. The callback records the box's
 * title, text, buttons and icon, then clicks one button. That click ends the modal call, so MsgBox
 * returns and its answer is compared with the case.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>

#include "QuickQtHost.h"
#include "WhenShown.h"
#include "windows/QtHost.h"

namespace tovl {
namespace {

// Each case pairs the program's buttons and icon with what Qt must show, and the button clicked
// with the answer MsgBox must give for it.
TEST(QtHost, MessageBoxesShowTheirTextButtonsAndIconAndAnswerTheButtonChosen) {
  struct Case {
    MsgButtons buttons;
    MsgIcon icon;
    QMessageBox::StandardButtons shownButtons;
    QMessageBox::Icon shownIcon;
    QMessageBox::StandardButton clicked;
    MsgAnswer answer;
  };
  const Case cases[] = {
      {MsgButtons::OK, MsgIcon::Exclamation, QMessageBox::Ok, QMessageBox::Warning, QMessageBox::Ok,
       MsgAnswer::OK},
      {MsgButtons::OKCancel, MsgIcon::Information, QMessageBox::Ok | QMessageBox::Cancel,
       QMessageBox::Information, QMessageBox::Cancel, MsgAnswer::Cancel},
      {MsgButtons::YesNo, MsgIcon::Question, QMessageBox::Yes | QMessageBox::No,
       QMessageBox::Question, QMessageBox::Yes, MsgAnswer::Yes},
      {MsgButtons::YesNo, MsgIcon::Critical, QMessageBox::Yes | QMessageBox::No,
       QMessageBox::Critical, QMessageBox::No, MsgAnswer::No},
  };
  QuickQtHost host;
  for (const Case& c : cases) {
    QString title, text;
    QMessageBox::StandardButtons buttons;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // The handler is set up before MsgBox because MsgBox only returns after the box is answered,
    // and this handler is what clicks the button.
    WhenModalShown<QMessageBox>([&](QMessageBox& box) {
      title = box.windowTitle();
      text = box.text();
      buttons = box.standardButtons();
      icon = box.icon();
      box.button(c.clicked)->click();
    });
    // The program's text uses a CRLF line end and the code-page byte 0xE9, and the title uses that
    // byte too; the expectations below require "\n" and é in what the box shows.
    EXPECT_EQ(host.MsgBox("Delete the file\r\nr\xE9sum\xE9.txt?", c.buttons, c.icon, "Caf\xE9"),
              c.answer);
    EXPECT_EQ(title, QString::fromUtf8("Caf\u00e9"));
    EXPECT_EQ(text, QString::fromUtf8("Delete the file\nr\u00e9sum\u00e9.txt?"));
    EXPECT_EQ(buttons, c.shownButtons);
    EXPECT_EQ(icon, c.shownIcon);
  }
}

}  // namespace
}  // namespace tovl
