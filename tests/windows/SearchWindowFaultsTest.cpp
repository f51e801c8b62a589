// The search window as a screen reader and a person on a real display met it: what the labels
// that carry a result give a reader, a window called up again after Quit, and where the
// settings note, the scope's controls and the large display stand.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QScreen>

#include "Accessible.h"
#include "SearchWindowFixture.h"
#include "windows/frmLargeDisplay.h"
#include "windows/frmPopUp.h"

namespace tovl {
namespace {

class SearchWindowFaults : public SearchWindowFixture {
 protected:
  QRect GlobalRect(QWidget& control) {
    return QRect(control.mapToGlobal(QPoint(0, 0)), control.size());
  }
};

TEST_F(SearchWindowFaults, AScreenReaderReadsWhatTheResultLabelsShow) {
  ReadyToSearch("garden");
  Click("cmdSearch");
  for (const char* name : {"lblTitle(1)", "lblSearchableWords", "lblNumFilesFound"}) {
    QLabel* label = Control<QLabel>(name);
    ASSERT_FALSE(label->text().isEmpty()) << name;
    EXPECT_EQ(AccessibleName(*label).toStdString(), label->text().toStdString()) << name;
  }
}

TEST_F(SearchWindowFaults, AWindowCalledUpAgainAfterQuitStartsEmpty) {
  ReadyToSearch("garden");
  Click("cmdSearch");
  ASSERT_FALSE(Results().isEmpty());
  Click("cmdQuit");
  ASSERT_FALSE(launcher.SearchModuleWindow().isVisible());
  QTest::mouseClick(launcher.cmdSearchModule, Qt::LeftButton);
  ASSERT_TRUE(launcher.SearchModuleWindow().isVisible());
  EXPECT_EQ(Results(), "");
  EXPECT_EQ(LabelText("lblNumFilesFound"), "");
}

// Wherever the window stands on the screen, the note stands inside it, near the button.
TEST_F(SearchWindowFaults, TheSettingsNoteStandsInsideTheWindowNearItsButton) {
  const QRect screen = Window().screen()->availableGeometry();
  const QPoint places[] = {
      screen.topLeft(), QPoint(screen.left(), screen.bottom() - Window().frameGeometry().height())};
  for (const QPoint place : places) {
    Window().move(place);
    QRect note, window;
    WhenModalShown<frmPopUp>([&](frmPopUp& shown) {
      note = shown.frameGeometry();
      window = Window().frameGeometry();
      shown.hide();
    });
    dialogAnswers.push_back(folder.Path() + "saved" + std::to_string(place.y()) + ".usrs");
    auto* settings = Control<QComboBox>("cboSettings");
    settings->setCurrentIndex(settings->findText("Save to file"));
    Click("cmdSettings");
    ASSERT_FALSE(note.isNull());
    EXPECT_TRUE(window.contains(note)) << "note " << note.y() << "-" << note.bottom() << ", window "
                                       << window.y() << "-" << window.bottom();
    const QRect button = GlobalRect(*Control<QPushButton>("cmdSettings"));
    EXPECT_LT(std::abs(note.center().y() - button.center().y()), 3 * button.height());
  }
}

TEST_F(SearchWindowFaults, NothingMovesWhenTheScopeChanges) {
  ChooseIndexFile(indexFile);
  ChooseTopFolder(top);
  const char* const steady[] = {"cmdIndexFile",   "txbIndexFile",  "cmdTopFolder", "txbTopFolder",
                                "txbSearchWords", "cboSearchType", "cmdSearch"};
  std::vector<QRect> before;
  for (const char* name : steady) before.push_back(Control<QWidget>(name)->geometry());
  Click("optSearchSingleFile");
  for (std::size_t i = 0; i < std::size(steady); ++i) {
    EXPECT_EQ(Control<QWidget>(steady[i])->geometry(), before[i]) << steady[i];
  }
  EXPECT_EQ(Control<QWidget>("cmdSpecifyFile")->geometry().left(),
            Control<QWidget>("cmdTopFolder")->geometry().left());
}

// The large display, for a listing or a text report, leaves the search window's bottom rows
// (the settings, Quit and the links) in sight, and wraps a line longer than it is wide.
TEST_F(SearchWindowFaults, TheLargeDisplayLeavesTheBottomRowsInSightAndWrapsLongLines) {
  ChooseIndexFile(indexFile);
  ChooseTopFolder(top);
  frmLargeDisplay& display = host.LargeDisplayWindow();
  const auto bottomRowsInSight = [&] {
    const QRect shown = display.frameGeometry();
    for (const char* name : {"cboSettings", "cmdSettings", "cmdQuit", "lblUserManualURL"}) {
      const QRect control = GlobalRect(*Control<QWidget>(name));
      EXPECT_FALSE(shown.intersects(control))
          << name << " at " << control.top() << " under the large display from " << shown.top()
          << " to " << shown.bottom();
    }
  };
  Click("cmdListIndexedFiles");
  ASSERT_TRUE(display.isVisible());
  bottomRowsInSight();
  EXPECT_NE(display.txbOutput->lineWrapMode(), QPlainTextEdit::NoWrap);
  display.hide();

  Type("txbSearchWords", "garden");
  Click("optTextReport");
  Click("cmdSearch");
  ASSERT_TRUE(display.isVisible());
  bottomRowsInSight();
  display.hide();
}

}  // namespace
}  // namespace tovl
