#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "QuickQtHost.h"
#include "WhenShown.h"
#include "windows/QtHost.h"

namespace tovl {
namespace {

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
    WhenModalShown<QMessageBox>([&](QMessageBox& box) {
      title = box.windowTitle();
      text = box.text();
      buttons = box.standardButtons();
      icon = box.icon();
      box.button(c.clicked)->click();
    });
    EXPECT_EQ(host.MsgBox("Delete the file\r\nr\xE9sum\xE9.txt?", c.buttons, c.icon, "Caf\xE9"),
              c.answer);
    EXPECT_EQ(title, QString::fromUtf8("Caf\u00e9"));
    EXPECT_EQ(text, QString::fromUtf8("Delete the file\nr\u00e9sum\u00e9.txt?"));
    EXPECT_EQ(buttons, c.shownButtons);
    EXPECT_EQ(icon, c.shownIcon);
  }
}

TEST(QtHost, TextsGoToTheNamedControlsOfTheShownWindow) {
  QuickQtHost host;
  QWidget hidden;
  auto* hiddenLabel = new QLabel("old", &hidden);
  hiddenLabel->setObjectName("lblNowProcessingFile");
  QWidget shown;
  auto* label = new QLabel(&shown);
  label->setObjectName("lblNowProcessingFile");
  auto* button = new QPushButton("Search", &shown);
  button->setObjectName("cmdSearch");
  auto* textBox = new QLineEdit(&shown);
  textBox->setObjectName("txbTopFolder");
  shown.show();

  host.SetText("lblNowProcessingFile", "Reading r\xE9sum\xE9.txt");
  EXPECT_EQ(label->text(), QString::fromUtf8("Reading r\u00e9sum\u00e9.txt"));
  EXPECT_EQ(hiddenLabel->text(), "old");

  button->setText("Stop");
  textBox->setText(QString::fromUtf8("/home/Caf\u00e9"));
  EXPECT_EQ(host.Text("cmdSearch"), "Stop");
  EXPECT_EQ(host.Text("txbTopFolder"), "/home/Caf\xE9");

  host.SetText("lblNoSuchControl", "kept");
  EXPECT_EQ(host.Text("lblNoSuchControl"), "kept");
}

}  // namespace
}  // namespace tovl
