/*
 * Drives the filepath-exclusions editor against a bare QWidget that holds a QLineEdit named
 * txbExcludedFilepaths, which the editor is built on. Each test puts a comma list in that line
 * edit and opens the editor modally through Edit. It then acts inside the editor from a
 * WhenModalShown callback. Afterwards it checks the text the editor first showed, where the editor
 * stood, and what the line edit holds once Confirm, Cancel or Escape has closed it.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "WhenShown.h"
#include "windows/LauncherColours.h"
#include "windows/Twips.h"
#include "windows/frmFilepathExclusions.h"

namespace tovl {
namespace {

// The index window's list and the editor opened on it.
class FilepathExclusionsWindow : public testing::Test {
 protected:
  // indexWindow is declared before the line edit, so it already exists when the initializer makes
  // the line edit its child. It is shown at a fixed geometry so the editor's placement has a known
  // frame to be measured against.
  FilepathExclusionsWindow() : txbExcludedFilepaths(new QLineEdit(&indexWindow)) {
    txbExcludedFilepaths->setObjectName("txbExcludedFilepaths");
    indexWindow.setGeometry(100, 80, 900, 640);
    indexWindow.show();
  }

  // Opens the editor on list, lets act work in it, and returns what the editor showed.
  QString Edit(const QString& list, const std::function<void(frmFilepathExclusions&)>& act) {
    txbExcludedFilepaths->setText(list);
    frmFilepathExclusions editor(indexWindow, *txbExcludedFilepaths);
    QString shown;
    // The callback is registered before exec() because exec() blocks in the editor's own event
    // loop until a button or key closes it. The text and frame are captured on first showing,
    // before act can change them.
    WhenModalShown<frmFilepathExclusions>([&](frmFilepathExclusions& window) {
      EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
      shown = Editor(window).toPlainText();
      placed = window.frameGeometry();
      act(window);
    });
    editor.exec();
    // exec() has returned, so whatever act clicked or pressed must have closed the editor.
    EXPECT_FALSE(editor.isVisible());
    return shown;
  }

  static QPlainTextEdit& Editor(frmFilepathExclusions& window) {
    return *window.findChild<QPlainTextEdit*>("txbFilepathExclusions");
  }
  // Types text, a line end as the Return key.
  static void Type(QPlainTextEdit& editor, const QString& text) {
    // A trailing '\n' yields an empty last piece, so it becomes one last Return with nothing typed
    // after it: "a\n" gives a, then Return.
    const QStringList lines = text.split('\n');
    for (qsizetype k = 0; k < lines.size(); ++k) {
      if (k > 0) QTest::keyClick(&editor, Qt::Key_Return);
      QTest::keyClicks(&editor, lines[k]);
    }
  }
  static void Click(frmFilepathExclusions& window, const char* button) {
    QTest::mouseClick(window.findChild<QPushButton*>(button), Qt::LeftButton);
  }

  QWidget indexWindow;
  QLineEdit* const txbExcludedFilepaths;
  QRect placed;
};

TEST_F(FilepathExclusionsWindow, ShowsOneFragmentALineAtTheIndexWindowsRightEdge) {
  const QString shown = Edit(" zeta ,Alpha,, beta", [](frmFilepathExclusions& window) {
    EXPECT_EQ(window.windowTitle(), "Filepath exclusions");
    EXPECT_EQ(window.palette().color(QPalette::Window), LauncherBackColour());
    Click(window, "cmdCancel");
  });
  // " zeta ,Alpha,, beta" comes back as one trimmed fragment per line, with the empty entry
  // dropped and the order case-insensitive: Alpha before beta before zeta.
  EXPECT_EQ(shown, "Alpha\nbeta\nzeta");
  const QRect index = indexWindow.frameGeometry();
  // QRect::right() is left + width - 1, hence the + 1 on both sides. The editor's outer right edge
  // lies TwipsToPixels(160) inside the index window's, and its top lies TwipsToPixels(480) below
  // the index window's top.
  EXPECT_EQ(placed.right() + 1, index.right() + 1 - TwipsToPixels(160));
  EXPECT_EQ(placed.top(), index.top() + TwipsToPixels(480));
}

TEST_F(FilepathExclusionsWindow, ConfirmWritesTheCleanedListBackAndCancelLeavesIt) {
  struct Case {
    const char* what;
    QString list;
    QString typed;  // replaces the editor's text before the button is clicked; null keeps it
    const char* button;
    QString listAfter;
    QString editorAfter;
  };
  // In the first case A\X shows as A/X on its own line in the editor, but the written list holds
  // a/x once, sorted before b. In the second case the editor keeps the typed blanks and empty
  // lines, while the list gets only trimmed, non-empty fragments.
  const Case cases[] = {
      {"two spellings of one fragment", "b, a/x, A\\X", QString(), "cmdConfirm", "a/x, b",
       "a/x\nA/X\nb"},
      {"blank lines and blanks", "old", "  tmp \n\n   \n old\n", "cmdConfirm", "old, tmp",
       "  tmp \n\n   \n old\n"},
      {"an empty editor", "a, b", "", "cmdConfirm", "", ""},
      {"cancel after editing", "b, a", "c\nd", "cmdCancel", "b, a", "c\nd"},
  };
  for (const Case& c : cases) {
    QString editorAfter;
    Edit(c.list, [&](frmFilepathExclusions& window) {
      QPlainTextEdit& editor = Editor(window);
      // A null typed confirms the list shown on opening as it is. An empty but non-null typed
      // clears the editor, which writes back an empty list.
      if (!c.typed.isNull()) {
        editor.selectAll();
        QTest::keyClick(&editor, Qt::Key_Delete);
        Type(editor, c.typed);
      }
      Click(window, c.button);
      // Read after the click, so the check sees the editor's text as the button left it, even
      // though the window has closed.
      editorAfter = editor.toPlainText();
    });
    EXPECT_EQ(txbExcludedFilepaths->text(), c.listAfter) << c.what;
    EXPECT_EQ(editorAfter, c.editorAfter) << c.what;
  }
}

TEST_F(FilepathExclusionsWindow, ControlsHaveNamesAndFollowTheReadingOrder) {
  Edit("a", [](frmFilepathExclusions& window) {
    QPlainTextEdit& editor = Editor(window);
    EXPECT_TRUE(editor.hasFocus());
    EXPECT_FALSE(editor.accessibleName().isEmpty());
    QTest::keyClick(&editor, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "cmdConfirm");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "cmdCancel");
    // Escape closes like Cancel: the list stays "a".
    QTest::keyClick(&window, Qt::Key_Escape);
  });
  EXPECT_EQ(txbExcludedFilepaths->text(), "a");
}

}  // namespace
}  // namespace tovl
