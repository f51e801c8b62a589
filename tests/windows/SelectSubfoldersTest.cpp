/*
 * Tests drive the subfolder selection window with real Qt events against a temporary top folder
 * that each test fills. The fixture fixes the number format, caption and top folder. Open runs the
 * modal exec and, from a polling timer, hands control to the test body once the summary label has
 * text, so every action happens inside the window's own event loop. Row, Captions and Click find
 * and press the numbered check boxes by their object names. After exec returns, tests check the
 * accept flag and the returned list, which puts CRLF after each name.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <filesystem>
#include <functional>

#include "QuickQtHost.h"
#include "WhenShown.h"
#include "common/NumberFormat.h"
#include "tests/TempFolder.h"
#include "windows/PictureBox.h"
#include "windows/frmSelectSubfolders.h"

namespace tovl {
namespace {

// "f" and the number: the names of a row of subfolders.
std::string Numbered(int number) {
  std::string name = "f";
  name += std::to_string(number);
  return name;
}

// A top folder of the test's own, the window on it, and a person using the window.
class SelectSubfoldersWindow : public testing::Test {
 protected:
  // Keeps the process-wide number format so the destructor can restore it. The fixed '.' decimal
  // and ',' grouping make expected sizes such as "2.00 Kb" the same under any locale.
  SelectSubfoldersWindow() : saved_(CurrentNumberFormat()) {
    SetNumberFormat({'.', ','});
    window.strCaption = "Select the subfolders to be included";
    window.strTopFolder = top.Path();
  }
  ~SelectSubfoldersWindow() override { SetNumberFormat(saved_); }

  // Shows the window modally; once it has read the disk (it writes the summary last), act
  // works in it.
  void Open(const std::function<void()>& act) {
    // Reset on every call because loop tests open the same window several times, and an earlier
    // accept would otherwise carry into the next case.
    window.blnFolderSelectionAccepted = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      // An empty summary means the disk has not been read yet, so the 5 ms timer keeps checking
      // until the window is shown and the summary is written.
      if (!window.isVisible() || window.lblNumSubfolders->text().isEmpty()) return;
      // Stopping before act runs means act runs only once, even though its clicks and waits let
      // the event loop turn and the timer could fire again.
      poll.stop();
      EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
      act();
    });
    poll.start(5);
    window.exec();
    // A timer that is still active means act never ran, so the window closed before it finished
    // reading.
    EXPECT_FALSE(poll.isActive()) << "the window never finished reading";
    EXPECT_FALSE(window.isVisible());
  }

  QCheckBox* Row(int row) const {
    return window.findChild<QCheckBox*>(QString("chkSubfolder(%1)").arg(row));
  }
  std::vector<QString> Captions() const {
    std::vector<QString> captions;
    // Counting stops at the first missing or hidden row, so rows that exist but are hidden past
    // the last folder are not counted.
    for (int row = 0; Row(row) != nullptr && Row(row)->isVisible(); ++row) {
      captions.push_back(Row(row)->text());
    }
    return captions;
  }
  void Click(QWidget* control) const { QTest::mouseClick(control, Qt::LeftButton); }
  // A check box is clicked on its box, at its left.
  void Click(QCheckBox* row) const {
    // The press lands 8 pixels from the left edge at half height, on the indicator rather than the
    // middle of the caption.
    QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(8, row->height() / 2));
  }
  QString Summary() const { return window.lblNumSubfolders->text(); }

  QuickQtHost host;
  TempFolder top;
  // Declared after host and top so that both are already built when the window is constructed with
  // host, because members are initialised in declaration order.
  frmSelectSubfolders window{host};

 private:
  NumberFormat saved_;
};

// Folder one holds 2048 bytes, shown as 2.00 Kb. Two counts only its direct file and one
// subfolder, but its 8 bytes add the 5 of b.txt and the 3 inside inner. The empty folder is never
// ticked.
TEST_F(SelectSubfoldersWindow, DescribesEachSubfolderAndTicksOnlyThoseWithSomethingInThem) {
  top.Write("one/a.txt", std::string(2048, 'x'));
  top.MakeFolder("empty");
  top.Write("Two/b.txt", "12345");
  top.Write("Two/inner/c.txt", "123");
  Open([&] {
    EXPECT_EQ(window.windowTitle(), "Select the subfolders to be included");
    EXPECT_EQ(Captions(), (std::vector<QString>{"empty {no files and no subfolders}",
                                                "one {1 file and no subfolders, 2.00 Kb}",
                                                "Two {1 file and 1 subfolder, 8 bytes}"}));
    EXPECT_FALSE(window.vsbScrollBar->isVisible());
    EXPECT_EQ(Summary(), "No subfolders selected.");
    EXPECT_TRUE(window.cmdCancel->hasFocus());

    struct Step {
      QAbstractButton* control;
      const char* ticks;
      const char* summary;
    };
    // Each step clicks a control, then expects one 0/1 per row and the summary. Clicking the empty
    // row 0 leaves it unticked. Index 0 of the select/deselect pair clears all, and index 1 ticks
    // all but the empty folder. Both together total 2048 + 8 = 2056 bytes, and 2056 / 1024 rounds
    // to 2.01 Kb.
    const Step steps[] = {
        {Row(0), "000", "No subfolders selected."},
        {Row(1), "010", "One subfolder selected.\nA total of 2.00 Kb."},
        {Row(2), "011", "2 selected (of 3).\nA total of 2.01 Kb."},
        {Row(1), "001", "One subfolder selected.\nA total of 8 bytes."},
        {window.cmdSelectDeselectAllSubfolders[0], "000", "No subfolders selected."},
        {window.cmdSelectDeselectAllSubfolders[1], "011",
         "2 selected (of 3).\nA total of 2.01 Kb."},
    };
    for (const Step& step : steps) {
      // qobject_cast picks the check-box overload so that rows are pressed on their indicator,
      // while other buttons are clicked at their centre.
      if (auto* row = qobject_cast<QCheckBox*>(step.control)) {
        Click(row);
      } else {
        Click(static_cast<QWidget*>(step.control));
      }
      QString ticks;
      for (int row = 0; row < 3; ++row) ticks += Row(row)->isChecked() ? '1' : '0';
      EXPECT_EQ(ticks, step.ticks) << step.summary;
      EXPECT_EQ(Summary(), step.summary);
    }
    EXPECT_DOUBLE_EQ(window.dblTotalBytesSelected, 2048 + 8);
    EXPECT_FALSE(window.blnOver);
    // Cancel had focus at opening, but after the selections focus is expected on Accept.
    EXPECT_TRUE(window.cmdAccept->hasFocus());
    Click(window.cmdAccept);
  });
  EXPECT_TRUE(window.blnFolderSelectionAccepted);
  // The returned names follow row order, each ended by CRLF, and the empty folder is absent.
  EXPECT_EQ(window.strFoldersReturnedFromSelectFoldersForm, "one\r\nTwo\r\n");
  EXPECT_EQ(Row(1), nullptr);
}

// The passed names match the folders regardless of letter case and surrounding spaces. The
// returned names take the spelling found on disk.
TEST_F(SelectSubfoldersWindow, PassedNamesInAnotherLetterCaseAreTicked) {
  for (const char* name : {"Letters/a", "notes/a", "Pictures/a"}) top.Write(name, "x");
  window.strFoldersPassedToSelectFoldersForm = "LETTERS\r\n pictures \r\n";
  Open([&] {
    EXPECT_TRUE(Row(0)->isChecked());
    EXPECT_FALSE(Row(1)->isChecked());
    EXPECT_TRUE(Row(2)->isChecked());
    Click(window.cmdAccept);
  });
  EXPECT_EQ(window.strFoldersReturnedFromSelectFoldersForm, "Letters\r\nPictures\r\n");
}

// Each case ticks docs before leaving, so a leak would show as a non-empty return. Only the
// title-bar close raises a message box, which WhenModalShown answers with OK.
TEST_F(SelectSubfoldersWindow, EveryWayOutButAcceptLeavesNothingAccepted) {
  top.Write("docs/a", "x");
  window.strFoldersPassedToSelectFoldersForm = "docs";
  struct Case {
    const char* what;
    std::function<void(frmSelectSubfolders&)> leave;
    const char* box;  // the message the person is shown, or ""
  };
  const Case cases[] = {
      {"Cancel", [&](frmSelectSubfolders& w) { Click(w.cmdCancel); }, ""},
      {"Escape", [](frmSelectSubfolders& w) { QTest::keyClick(&w, Qt::Key_Escape); }, ""},
      {"the title bar", [](frmSelectSubfolders& w) { w.close(); },
       "Please exit this window only by clicking on 'Accept' or 'Cancel'."},
  };
  for (const Case& c : cases) {
    // Cleared so that a value left by an earlier case cannot mask what this case returns.
    window.strFoldersReturnedFromSelectFoldersForm.clear();
    QString shownBox, boxTitle;
    // The box handler is registered before Open so that it is already waiting when the close
    // attempt shows the message.
    if (*c.box != '\0') {
      WhenModalShown<QMessageBox>([&](QMessageBox& box) {
        shownBox = box.text();
        boxTitle = box.windowTitle();
        box.button(QMessageBox::Ok)->click();
      });
    }
    Open([&] {
      Click(Row(0));
      c.leave(window);
    });
    EXPECT_FALSE(window.blnFolderSelectionAccepted) << c.what;
    EXPECT_EQ(window.strFoldersReturnedFromSelectFoldersForm, "") << c.what;
    EXPECT_EQ(shownBox, c.box) << c.what;
    if (*c.box != '\0') {
      EXPECT_EQ(boxTitle, "Select Folders");
    }
  }
}

TEST_F(SelectSubfoldersWindow, AnUnreadableFolderSaysPermissionDeniedAndCannotBeTicked) {
  // Root ignores permission bits, so the locked folder would be listed normally and the test would
  // not hold.
  if (geteuid() == 0) GTEST_SKIP() << "permission bits do not stop root";
  top.Write("locked/a", "x");
  top.Write("open/a", "x");
  // With every permission removed, listing locked fails. It is named in the passed list, yet it
  // stays unticked after a direct click and after select all.
  std::filesystem::permissions(top.Path() + "locked", std::filesystem::perms::none);
  window.strFoldersPassedToSelectFoldersForm = "locked\r\nopen";
  Open([&] {
    EXPECT_EQ(Captions(), (std::vector<QString>{"locked {Permission denied}",
                                                "open {1 file and no subfolders, 1 bytes}"}));
    EXPECT_FALSE(Row(0)->isChecked());
    Click(Row(0));
    Click(window.cmdSelectDeselectAllSubfolders[1]);
    EXPECT_FALSE(Row(0)->isChecked());
    Click(window.cmdAccept);
  });
  EXPECT_EQ(window.strFoldersReturnedFromSelectFoldersForm, "open\r\n");
}

TEST_F(SelectSubfoldersWindow, ShowsAScrollBarPastTheRowsItHas) {
  struct Case {
    int subfolders;
    bool scrollBar;
    int maximum;
  };
  // The window is shown again as the index window shows it: after being left scrolled down.
  for (const Case c : {Case{14, true, 1}, Case{13, false, 0}}) {
    // Numbering from 100 keeps every name three digits long, so the text order matches the numeric
    // order.
    for (int k = 0; k < c.subfolders; ++k) top.Write(Numbered(100 + k) + "/a", "x");
    window.intMaxNumCheckboxes = 13;
    Open([&] {
      EXPECT_EQ(Captions().size(), 13u);
      EXPECT_TRUE(Captions().front().startsWith("f100 "));
      EXPECT_EQ(window.vsbScrollBar->isVisible(), c.scrollBar);
      if (c.scrollBar) {
        EXPECT_EQ(window.vsbScrollBar->maximum(), c.maximum);
        EXPECT_EQ(window.vsbScrollBar->pageStep(), 12);
        Click(Row(0));  // ticks f100
        // One step down shifts the captions by one row. Row 0 then shows f101 unticked, which
        // shows that ticks follow folders, not row widgets.
        QTest::keyClick(window.vsbScrollBar, Qt::Key_Down);
        EXPECT_TRUE(Captions().front().startsWith("f101 "));
        EXPECT_TRUE(Captions().back().startsWith("f113 "));
        EXPECT_FALSE(Row(0)->isChecked());
        Click(Row(12));  // ticks f113
        window.vsbScrollBar->setValue(0);
        EXPECT_TRUE(Row(0)->isChecked());
        // f100 and f113 hold one byte each, so the total is 2 bytes.
        EXPECT_EQ(Summary(), "2 selected (of 14).\nA total of 2 bytes.");
        // The wheel turned over the rows scrolls them.
        QWheelEvent wheel(QPointF(20, 5), Row(3)->mapToGlobal(QPointF(20, 5)), QPoint(),
                          QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(Row(3), &wheel);
        // A delta of -120 is one wheel notch downward, which moves the bar from 0 to 1.
        EXPECT_EQ(window.vsbScrollBar->value(), 1);
      }
      Click(window.cmdAccept);
    });
    EXPECT_EQ(window.strFoldersReturnedFromSelectFoldersForm,
              c.scrollBar ? "f100\r\nf113\r\n" : "");
    // Emptied so the next case sees only its own subfolders.
    std::filesystem::remove_all(top.Path());
    std::filesystem::create_directory(top.Path());
  }
}

// The 120-character name is cut to 49 characters plus " ... ". The & is doubled in the caption so
// Qt does not take it as a mnemonic, while the returned names keep the full name and a single &.
TEST_F(SelectSubfoldersWindow, CutsALongNameToLeaveRoomForItsDescription) {
  const std::string name(120, 'n');
  top.Write(name + "/a", "x");
  top.Write("R&D/a", "x");
  Open([&] {
    EXPECT_EQ(Captions(),
              (std::vector<QString>{QString::fromStdString(std::string(49, 'n') + " ... ") +
                                        "{1 file and no subfolders, 1 bytes}",
                                    "R&&D {1 file and no subfolders, 1 bytes}"}));
    Click(window.cmdSelectDeselectAllSubfolders[1]);
    Click(window.cmdAccept);
  });
  EXPECT_EQ(window.strFoldersReturnedFromSelectFoldersForm, name + "\r\nR&D\r\n");
}

// A loose file is not a subfolder, so no rows appear and the reading note stays printed. Accept
// then does nothing and the window stays open.
TEST_F(SelectSubfoldersWindow, WithoutSubfoldersOnlyCancelLeaves) {
  top.Write("loose.txt", "x");
  Open([&] {
    EXPECT_EQ(window.picSubfolders->PrintedText(), "Reading disk . . .");
    EXPECT_TRUE(Captions().empty());
    Click(window.cmdAccept);
    EXPECT_TRUE(window.isVisible());
    Click(window.cmdCancel);
  });
  EXPECT_FALSE(window.blnFolderSelectionAccepted);
}

// Listing a missing folder fails. Its error text is shown in a box titled "Select subfolders", and
// the window then closes by itself without accepting.
TEST_F(SelectSubfoldersWindow, AFolderThatCannotBeListedIsToldAndTheWindowCloses) {
  window.strTopFolder = top.Path() + "missing";
  QString shownBox, boxTitle;
  WhenModalShown<QMessageBox>([&](QMessageBox& box) {
    shownBox = box.text();
    boxTitle = box.windowTitle();
    box.button(QMessageBox::Ok)->click();
  });
  window.exec();
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(shownBox, "No such file or directory");
  EXPECT_EQ(boxTitle, "Select subfolders");
  EXPECT_FALSE(window.blnFolderSelectionAccepted);
}

TEST_F(SelectSubfoldersWindow, CancelStopsTheReading) {
  for (int k = 0; k < 50; ++k) top.Write(Numbered(k) + "/a", "x");
  QString noteWhenCancelled;
  // The nested zero-delay timer fires only after exec has begun and the reading lets events
  // through, so Cancel arrives mid-read.
  QTimer::singleShot(0, [&] {
    // Runs once the reading has begun and lets events through.
    QTimer::singleShot(0, [&] {
      noteWhenCancelled = window.picSubfolders->PrintedText();
      Click(window.cmdCancel);
    });
  });
  window.exec();
  EXPECT_TRUE(noteWhenCancelled.startsWith("Reading disk . . ."));
  // The note must stay shorter than its start plus two characters per folder, and the summary
  // stays empty, so reading did not run to the end.
  EXPECT_LT(window.picSubfolders->PrintedText().size(),
            QString("Reading disk . . .").size() + 2 * 50);
  EXPECT_EQ(Summary(), "");
  EXPECT_FALSE(window.blnFolderSelectionAccepted);
}

// A back colour of -1 gives the default light yellow with black text. Other values keep red in the
// low byte: 0x102030 shows as red 0x30, green 0x20, blue 0x10, and 0x0000FF shows as red.
TEST_F(SelectSubfoldersWindow, TakesTheColoursItIsGiven) {
  top.Write("a/a", "x");
  struct Case {
    std::int32_t back, fore;
    QColor shownBack, shownFore;
  };
  const Case cases[] = {
      {-1, 0, QColor(255, 255, 192), QColor(Qt::black)},
      {0x102030, 0x0000FF, QColor(0x30, 0x20, 0x10), QColor(255, 0, 0)},
  };
  for (const Case& c : cases) {
    window.lngBackColor = c.back;
    window.lngLabelForeColor = c.fore;
    Open([&] {
      EXPECT_EQ(window.palette().color(QPalette::Window), c.shownBack);
      EXPECT_EQ(window.lblNumSubfolders->palette().color(QPalette::Window), c.shownBack);
      EXPECT_EQ(window.lblNumSubfolders->palette().color(QPalette::WindowText), c.shownFore);
      Click(window.cmdCancel);
    });
  }
}

// The total line needs sizes to be kept and a caption about included folders in any letter case.
// Omitting sizes also drops the size from the row, while "skipped" keeps the row's size but drops
// the total.
TEST_F(SelectSubfoldersWindow, TheTotalSizeNeedsSizesAndACaptionAboutIncludedFolders) {
  top.Write("a/x", "x");
  window.strFoldersPassedToSelectFoldersForm = "a";
  struct Case {
    std::string caption;
    bool omitSize;
    QString row;
    QString summary;
  };
  const Case cases[] = {
      {"Folders to be Included", false, "a {1 file and no subfolders, 1 bytes}",
       "One subfolder selected.\nA total of 1 bytes."},
      {"Folders to be included", true, "a {1 file and no subfolders}", "One subfolder selected."},
      {"Folders to be skipped", false, "a {1 file and no subfolders, 1 bytes}",
       "One subfolder selected."},
  };
  for (const Case& c : cases) {
    window.strCaption = c.caption;
    window.blnOmitTotalFilesize = c.omitSize;
    Open([&] {
      EXPECT_EQ(Captions(), std::vector<QString>{c.row});
      EXPECT_EQ(Summary(), c.summary);
      Click(window.cmdCancel);
    });
  }
}

// Tab order runs through the rows, then select all (index 1) before deselect all (index 0), then
// Accept and Cancel, and every control has non-empty text.
TEST_F(SelectSubfoldersWindow, ControlsHaveNamesAndFollowTheReadingOrder) {
  top.Write("a/x", "x");
  top.Write("b/x", "x");
  Open([&] {
    const char* const order[] = {"chkSubfolder(0)",
                                 "chkSubfolder(1)",
                                 "cmdSelectDeselectAllSubfolders(1)",
                                 "cmdSelectDeselectAllSubfolders(0)",
                                 "cmdAccept",
                                 "cmdCancel"};
    Row(0)->setFocus();
    for (const char* name : order) {
      QWidget* focused = QApplication::focusWidget();
      ASSERT_NE(focused, nullptr);
      EXPECT_EQ(focused->objectName(), name);
      EXPECT_FALSE(qobject_cast<QAbstractButton*>(focused)->text().isEmpty()) << name;
      QTest::keyClick(focused, Qt::Key_Tab);
    }
    EXPECT_EQ(window.picSubfolders->accessibleName(), "Subfolders");
    Click(window.cmdCancel);
  });
}

}  // namespace
}  // namespace tovl
