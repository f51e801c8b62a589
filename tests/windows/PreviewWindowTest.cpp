// From the files found to their hits: the preview of a file opened from the results box and
// from the text report, its marks, the keys and buttons that step through them, and opening the
// file or its folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <filesystem>

#include "Accessible.h"
#include "SearchWindowFixture.h"
#include "tests/ZipFile.h"
#include "windows/Shell.h"
#include "windows/frmLargeDisplay.h"
#include "windows/frmPreview.h"

// Texts of the widgets as a failed comparison shows them.
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

namespace tovl {
namespace {

// Adds to the search window fixture the ways a person reaches a preview: putting the caret on a
// line of a text box, then pressing Enter or double-clicking. It also finds a file's path line in
// the results box by its path.
class PreviewWindow : public SearchWindowFixture {
 protected:
  frmPreview& Preview() { return frmPreview::Of(host, Window()); }
  bool PreviewShown() {
    // Looked up among the search window's children, so having no preview at all counts as not
    // shown.
    auto* preview = Window().findChild<frmPreview*>();
    return preview != nullptr && preview->isVisible();
  }
  QString HitCount() { return Preview().lblHitCount->text(); }
  QString Marked() { return Preview().txbText->textCursor().selectedText(); }

  // A box's lines: its paragraphs, or the lines of one paragraph.
  static QStringList Lines(QPlainTextEdit& box) {
    // Splits on \n and on U+2028, the separator QTextDocument keeps for line breaks inside one
    // paragraph, so both kinds count as lines.
    return box.document()->toPlainText().split(QRegularExpression("[\\n\\x{2028}]"));
  }
  // The lines of a box that name a file under the top folder.
  static std::vector<int> PathLines(QPlainTextEdit& box, const std::string& top) {
    std::vector<int> lines;
    const QStringList all = Lines(box);
    for (int line = 0; line < all.size(); ++line) {
      if (all[line].startsWith(PathToQString(top))) lines.push_back(line);
    }
    return lines;
  }
  static QString LineText(QPlainTextEdit& box, int line) { return Lines(box)[line]; }
  // Where the line begins: the caret there, in sight.
  static QRect PutCaret(QPlainTextEdit& box, int line) {
    const QStringList all = Lines(box);
    int position = 0;
    for (int before = 0; before < line; ++before)
      position += static_cast<int>(all[before].size()) + 1;
    QTextCursor cursor(box.document());
    cursor.setPosition(position);
    box.setTextCursor(cursor);
    box.ensureCursorVisible();
    return box.cursorRect();
  }
  static void DoubleClick(QPlainTextEdit& box, int line) {
    const QRect place = PutCaret(box, line);
    // Four pixels right of the caret's centre, so the double-click lands on the line's first
    // character.
    QTest::mouseDClick(box.viewport(), Qt::LeftButton, {}, place.center() + QPoint(4, 0));
  }
  static void Enter(QPlainTextEdit& box, int line) {
    PutCaret(box, line);
    QTest::keyClick(&box, Qt::Key_Return);
  }
  QPlainTextEdit& ResultsBox() { return *Control<QPlainTextEdit>("txbFiles"); }

  // The path line of `relative` in the results box.
  int PathLine(const std::string& relative) {
    for (const int line : PathLines(ResultsBox(), top)) {
      if (LineText(ResultsBox(), line) == PathToQString(top + relative)) return line;
    }
    ADD_FAILURE() << relative << " not found";
    return 0;
  }
  // Its preview, by Enter on its path line.
  void PreviewFile(const std::string& relative) { Enter(ResultsBox(), PathLine(relative)); }
};

// A table over the first, a middle and the last file found, its path line and its title line,
// by double-click and by Enter.
TEST_F(PreviewWindow, DoubleClickAndEnterOnAFilesLinesOpenItsPreview) {
  ReadyToSearch("hedge");
  Click("cmdSearch");
  QPlainTextEdit& box = ResultsBox();
  const std::vector<int> paths = PathLines(box, top);
  // The hedge search finds 30 files; each has a path line with its title line right below it.
  ASSERT_EQ(paths.size(), 30U);
  struct Way {
    const char* what;
    void (*open)(QPlainTextEdit&, int);
  };
  const Way ways[] = {{"double-click", &DoubleClick}, {"Enter", &Enter}};
  for (const std::size_t v : {std::size_t(0), std::size_t(14), std::size_t(29)}) {
    for (const int below : {0, 1}) {
      for (const Way& way : ways) {
        SCOPED_TRACE(std::string(way.what) + " on file " + std::to_string(v) +
                     (below == 0 ? ", path line" : ", title line"));
        // Hidden before each way, so PreviewShown proves that this way opened it.
        Preview().hide();
        way.open(box, paths[v] + below);
        ASSERT_TRUE(PreviewShown());
        EXPECT_EQ(Preview().lblPath->text(), LineText(box, paths[v]));
        EXPECT_EQ(Preview().txbText->toPlainText(), "hedge \n");
        EXPECT_EQ(HitCount(), "Hit 1 of 1");
      }
    }
  }
  // Elsewhere the box is as before: the blank line and the count lead nowhere.
  Preview().hide();
  // Two lines below the first path line, neither gesture opens a preview.
  DoubleClick(box, paths[0] + 2);
  Enter(box, paths[0] + 2);
  EXPECT_FALSE(PreviewShown());
}

TEST_F(PreviewWindow, StepsFromHitToHitByKeysAndButtonsRoundTheEnds) {
  // The text holds garden in several cases, and "gardener" as well; the count of 5 shows
  // "gardener" is not a hit.
  folder.Write(
      "docs/many.txt",
      "Garden one.\nA gardener is no garden two.\n\ngarden three\r\nGARDEN four, garden five");
  IndexDocs();
  ReadyToSearch("garden");
  Click("cmdSearch");
  PreviewFile("many.txt");
  ASSERT_TRUE(PreviewShown());
  EXPECT_EQ(HitCount(), "Hit 1 of 5");
  EXPECT_EQ(Marked(), "Garden");
  struct Step {
    const char* what;
    std::function<void(frmPreview&)> step;
    const char* count;
  };
  const auto key = [](Qt::Key k, Qt::KeyboardModifiers modifiers = {}) {
    return [k, modifiers](frmPreview& preview) { QTest::keyClick(preview.txbText, k, modifiers); };
  };
  // F3, Enter and the next button go forward, while Shift with F3 or Enter and the previous button
  // go back. Stepping past either end wraps round: after 5 of 5 comes 1 of 5, and before 1 comes
  // 5.
  const Step steps[] = {
      {"F3", key(Qt::Key_F3), "Hit 2 of 5"},
      {"Enter", key(Qt::Key_Return), "Hit 3 of 5"},
      {"next button", [](frmPreview& p) { QTest::mouseClick(p.cmdNextHit, Qt::LeftButton); },
       "Hit 4 of 5"},
      {"F3", key(Qt::Key_F3), "Hit 5 of 5"},
      {"F3 past the last", key(Qt::Key_F3), "Hit 1 of 5"},
      {"Shift+F3 before the first", key(Qt::Key_F3, Qt::ShiftModifier), "Hit 5 of 5"},
      {"Shift+Enter", key(Qt::Key_Return, Qt::ShiftModifier), "Hit 4 of 5"},
      {"previous button",
       [](frmPreview& p) { QTest::mouseClick(p.cmdPreviousHit, Qt::LeftButton); }, "Hit 3 of 5"},
  };
  for (const Step& s : steps) {
    s.step(Preview());
    EXPECT_EQ(HitCount(), s.count) << s.what;
    // Lower-cased because the hits are spelled Garden, garden and GARDEN.
    EXPECT_EQ(Marked().toLower(), "garden") << s.what;
    // A screen reader reads the count.
    EXPECT_EQ(AccessibleName(*Preview().lblHitCount), s.count) << s.what;
  }
  ExpectAccessible(Preview());
  // Escape closes the preview.
  QTest::keyClick(Preview().txbText, Qt::Key_Escape);
  EXPECT_FALSE(PreviewShown());
}

TEST_F(PreviewWindow, APhraseIsMarkedWholeAndTheTextIsReadAsTheSearchReadsIt) {
  ReadyToSearch("old garden");
  Control<QComboBox>("cboSearchType")->setCurrentIndex(2);
  Click("cmdSearch");
  PreviewFile("sub/b.htm");
  ASSERT_TRUE(PreviewShown());
  // The preview's title is the title line shown under the file's path in the results box.
  EXPECT_EQ(Preview().lblTitle->text(), LineText(ResultsBox(), PathLine("sub/b.htm") + 1));
  // The markup blanked, the entity decoded, the UTF-8 title's letters in the code page.
  EXPECT_TRUE(Preview().txbText->toPlainText().contains(QString::fromUtf8("Café garden & more")));
  EXPECT_FALSE(Preview().txbText->toPlainText().contains("<"));
  EXPECT_EQ(HitCount(), "Hit 1 of 1");
  EXPECT_EQ(Marked(), "old garden");
}

TEST_F(PreviewWindow, ADocxDocumentShowsItsConvertedText) {
  WriteZip(top + "letter.docx", {{"word/document.xml",
                                  "<w:document><w:body><w:p><w:r><w:t>Dear gardener, the garden is "
                                  "&amp; stays green.</w:t></w:r></w:p></w:body></w:document>"}});
  IndexDocs();
  ReadyToSearch("garden");
  Click("cmdSearch");
  PreviewFile("letter.docx");
  ASSERT_TRUE(PreviewShown());
  EXPECT_EQ(Preview().txbText->toPlainText(), "Dear gardener, the garden is & stays green.");
  EXPECT_EQ(HitCount(), "Hit 1 of 1");
  EXPECT_EQ(Marked(), "garden");
}

TEST_F(PreviewWindow, AFileChangedOrGoneSinceTheIndexSaysSo) {
  ReadyToSearch("garden");
  Click("cmdSearch");
  folder.Write("docs/d.txt", "Now: garden, garden.\r\n");
  // d.txt gets new text and a time one hour after the index file's, so it counts as changed. The
  // two hits are counted in the new text.
  std::filesystem::last_write_time(
      top + "d.txt", std::filesystem::last_write_time(indexFile) + std::chrono::hours(1));
  PreviewFile("d.txt");
  ASSERT_TRUE(PreviewShown());
  EXPECT_EQ(Preview().lblNote->text(),
            "This file was changed after the index was made: the marks show where the words are "
            "now.");
  EXPECT_EQ(HitCount(), "Hit 1 of 2");

  // a.txt is deleted after the search, so its preview has no text, no count and no next hit.
  std::filesystem::remove(top + "a.txt");
  PreviewFile("a.txt");
  EXPECT_EQ(Preview().lblNote->text(), "This file is no longer there: it was moved or deleted.");
  EXPECT_EQ(Preview().txbText->toPlainText(), "");
  EXPECT_EQ(HitCount(), "");
  EXPECT_FALSE(Preview().cmdNextHit->isEnabled());

  PreviewFile("sub/b.htm");
  // The next file, unchanged, hides the note again.
  EXPECT_TRUE(Preview().lblNote->isHidden());
}

TEST_F(PreviewWindow, OpensTheFileOrItsFolderAndTheContextMenuOffersTheSame) {
  std::vector<QUrl> opened;
  // Opened addresses are recorded instead of launched.
  SetShellOpener([&](const QUrl& url) {
    opened.push_back(url);
    return kShellAccepted;
  });
  ReadyToSearch("rose");
  Click("cmdSearch");
  PreviewFile("c.txt");
  QTest::mouseClick(Preview().cmdOpen, Qt::LeftButton);
  QTest::mouseClick(Preview().cmdOpenFolder, Qt::LeftButton);
  const QUrl file = QUrl::fromLocalFile(PathToQString(top + "c.txt"));
  const QUrl folderUrl = QUrl::fromLocalFile(PathToQString(top));
  EXPECT_EQ(opened, (std::vector<QUrl>{file, folderUrl}));

  Preview().hide();
  opened.clear();
  QPlainTextEdit& box = ResultsBox();
  const int line = PathLines(box, top)[0];
  const QPoint at = PutCaret(box, line).center() + QPoint(4, 0);
  // Raises the context menu at the path line, checks its four items, triggers the chosen one and
  // deletes the menu, so the next call finds a fresh one by name.
  const auto choose = [&](const char* item) {
    emit box.customContextMenuRequested(at);
    auto* menu = box.findChild<QMenu*>("mnuFoundFile");
    ASSERT_NE(menu, nullptr);
    QStringList items;
    for (QAction* action : menu->actions()) items << action->text();
    EXPECT_EQ(items, (QStringList{"Preview", "Open", "Open containing folder", "Copy path"}));
    for (QAction* action : menu->actions()) {
      if (action->text() == item) action->trigger();
    }
    menu->close();
    delete menu;
  };
  choose("Open");
  choose("Open containing folder");
  // Copy path opens nothing; it puts the full path on the clipboard.
  choose("Copy path");
  EXPECT_EQ(QApplication::clipboard()->text(), PathToQString(top + "c.txt"));
  choose("Preview");
  EXPECT_TRUE(PreviewShown());
  // Restored before the last check. Preview and Copy path added no address, so only the two
  // openings from the menu are there.
  SetShellOpener({});
  EXPECT_EQ(opened, (std::vector<QUrl>{file, folderUrl}));

  // Another line has the box's own menu.
  emit box.customContextMenuRequested(PutCaret(box, line + 2).center());
  EXPECT_EQ(box.findChild<QMenu*>("mnuFoundFile"), nullptr);
  for (QMenu* menu : box.findChildren<QMenu*>()) delete menu;
}

TEST_F(PreviewWindow, TheTextReportsHeadingsLeadToThePreviewToo) {
  ReadyToSearch("garden");
  // After these clicks the results go to the large display as a text report, which the next check
  // requires.
  Click("chkGenerateHTML");
  Click("optTextReport");
  Click("cmdSearch");
  frmLargeDisplay& display = host.LargeDisplayWindow();
  ASSERT_TRUE(display.isVisible());
  QPlainTextEdit& report = *display.txbOutput;
  const std::vector<int> paths = PathLines(report, top);
  ASSERT_FALSE(paths.empty());
  // The title line above the path, then the path itself.
  for (const int below : {-1, 0}) {
    Preview().hide();
    Enter(report, paths.back() + below);
    ASSERT_TRUE(PreviewShown()) << below;
    EXPECT_EQ(Preview().lblPath->text(), LineText(report, paths.back()));
  }
  // An extract's line leads nowhere.
  Preview().hide();
  Enter(report, paths.back() + 1);
  EXPECT_FALSE(PreviewShown());
  // The report window belongs to the host, so it is hidden here.
  display.hide();
}

TEST_F(PreviewWindow, QuitClosesThePreviewWithTheFilesFound) {
  ReadyToSearch("rose");
  Click("cmdSearch");
  PreviewFile("c.txt");
  ASSERT_TRUE(PreviewShown());
  // Quit on the search window also closes the preview it opened.
  Click("cmdQuit");
  EXPECT_FALSE(PreviewShown());
}

}  // namespace
}  // namespace tovl
