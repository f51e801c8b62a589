// The module windows, the preview and the large display at their designed size and larger: every
// control they show stays shown, inside the window, in its order and alignment and clear of the
// others, and the boxes that hold the text take the room the window grows by. None gets smaller
// than designed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLayout>
#include <QPlainTextEdit>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "SearchWindowFixture.h"
#include "windows/frmIndexMain.h"
#include "windows/frmLargeDisplay.h"
#include "windows/frmPreview.h"

namespace tovl {
namespace {

// A control and its place in the window.
struct Placed {
  QWidget* control;
  QRect area;
};

std::string Name(const QWidget* control) { return control->objectName().toStdString(); }

std::string Describe(const QRect& r) {
  return "(" + std::to_string(r.x()) + "," + std::to_string(r.y()) + " " +
         std::to_string(r.width()) + "x" + std::to_string(r.height()) + ")";
}

// The controls the window shows: its own and those of its frames.
std::vector<Placed> ShownControls(QWidget& window) {
  std::vector<Placed> shown;
  std::function<void(QWidget&)> add = [&](QWidget& parent) {
    for (QWidget* control : parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (control->isWindow() || !control->isVisibleTo(&window)) continue;
      shown.push_back({control, QRect(control->mapTo(&window, QPoint(0, 0)), control->size())});
      if (qobject_cast<QGroupBox*>(control) != nullptr) add(*control);
    }
  };
  add(window);
  return shown;
}

void ShowAtSize(QWidget& window, const QSize& size) {
  window.resize(size);
  QApplication::processEvents();
  if (window.layout() != nullptr) window.layout()->activate();
}

// a lies wholly above b, or on the same line wholly left of it.
bool Above(const QRect& a, const QRect& b) { return a.bottom() < b.top(); }
bool LeftOf(const QRect& a, const QRect& b) {
  return a.right() < b.left() && a.top() <= b.bottom() && b.top() <= a.bottom();
}

// Compares the controls at a size with the same controls at the designed size.
void ExpectLaidOutAsDesigned(QWidget& window, const std::vector<Placed>& designed) {
  const std::vector<Placed> now = ShownControls(window);
  ASSERT_EQ(now.size(), designed.size()) << "controls shown";
  for (std::size_t i = 0; i < now.size(); ++i) {
    const Placed& a = now[i];
    EXPECT_TRUE(window.rect().contains(a.area))
        << Name(a.control) << " " << Describe(a.area) << " outside the window";
    EXPECT_FALSE(a.area.isEmpty()) << Name(a.control);
    for (std::size_t j = 0; j < now.size(); ++j) {
      if (i == j) continue;
      const Placed& b = now[j];
      const QRect& wasA = designed[i].area;
      const QRect& wasB = designed[j].area;
      const std::string pair = Name(a.control) + " and " + Name(b.control);
      if (j > i && a.control->parentWidget() == b.control->parentWidget()) {
        EXPECT_FALSE(a.area.intersects(b.area))
            << pair << " overlap: " << Describe(a.area) << " " << Describe(b.area);
      }
      if (Above(wasA, wasB)) {
        EXPECT_TRUE(Above(a.area, b.area)) << pair << ": no longer above";
      }
      if (LeftOf(wasA, wasB)) {
        EXPECT_TRUE(LeftOf(a.area, b.area)) << pair << ": no longer left";
      }
      if (wasA.left() == wasB.left()) {
        EXPECT_EQ(a.area.left(), b.area.left()) << pair << ": left edges no longer aligned";
      }
    }
  }
}

struct Size {
  const char* what;
  QSize (*from)(QSize designed);
};

// From the designed size up, and below it, where the window keeps its smallest size.
const Size kSizes[] = {
    {"designed", [](QSize designed) { return designed; }},
    {"wider", [](QSize designed) { return designed + QSize(300, 0); }},
    {"taller", [](QSize designed) { return designed + QSize(0, 250); }},
    {"as maximised on a 1600x1000 display", [](QSize) { return QSize(1600, 1000); }},
    {"smaller than designed", [](QSize designed) { return designed - QSize(200, 150); }},
};

class WindowsThatGrow : public SearchWindowFixture {
 protected:
  // Resizes the shown window through the sizes and checks its layout at each; `boxes` are the
  // controls that take the room. The module windows and the preview are smallest as designed.
  void ExpectGrows(QWidget& window, const std::vector<QWidget*>& boxes, bool designedIsSmallest) {
    QApplication::processEvents();
    const QSize designed = window.size();
    if (designedIsSmallest) {
      EXPECT_EQ(window.minimumSize(), designed);
    }
    const std::vector<Placed> atDesigned = ShownControls(window);
    ASSERT_GT(atDesigned.size(), boxes.size());
    std::vector<QSize> boxesAtDesigned;
    for (QWidget* box : boxes) boxesAtDesigned.push_back(box->size());
    for (const Size& size : kSizes) {
      SCOPED_TRACE(std::string(window.objectName().toStdString()) + ", " + size.what);
      const QSize asked = size.from(designed);
      ShowAtSize(window, asked);
      EXPECT_EQ(window.size(), asked.expandedTo(window.minimumSize()));
      EXPECT_EQ(window.size().expandedTo(window.minimumSizeHint()), window.size())
          << "smaller than its controls need";
      ExpectLaidOutAsDesigned(window, atDesigned);
      for (std::size_t k = 0; k < boxes.size(); ++k) {
        const QSize was = boxesAtDesigned[k];
        const QSize now = boxes[k]->size();
        EXPECT_EQ(now.width() > was.width(), window.width() > designed.width()) << Name(boxes[k]);
        EXPECT_EQ(now.height() > was.height(), window.height() > designed.height())
            << Name(boxes[k]);
      }
    }
    ShowAtSize(window, designed);
  }
};

TEST_F(WindowsThatGrow, TheSearchWindowGivesTheRoomToTheFilesFound) {
  ReadyToSearch("garden");
  Click("cmdSearch");
  ExpectGrows(Window(), {Control<QPlainTextEdit>("txbFiles")}, true);
}

TEST_F(WindowsThatGrow, TheIndexWindowGivesTheRoomToItsLists) {
  frmIndexMain& window = launcher.IndexModuleWindow();
  window.show();
  ExpectGrows(window,
              {window.findChild<QPlainTextEdit*>("txbIncludedFolders"),
               window.findChild<QPlainTextEdit*>("txbExcludedFiles")},
              true);
}

TEST_F(WindowsThatGrow, ThePreviewGivesTheRoomToTheText) {
  ReadyToSearch("garden");
  Click("cmdSearch");
  auto& box = *Control<QPlainTextEdit>("txbFiles");
  box.moveCursor(QTextCursor::Start);
  QTest::keyClick(&box, Qt::Key_Return);
  frmPreview& preview = frmPreview::Of(host, Window());
  ASSERT_TRUE(preview.isVisible());
  ExpectGrows(preview, {preview.txbText}, true);
}

TEST_F(WindowsThatGrow, TheLargeDisplayGivesTheRoomToTheText) {
  frmLargeDisplay& window = host.LargeDisplayWindow();
  host.Display().caption = "List of files";
  host.Display().copyCaption = "Copy to clipboard";
  host.Display().Clear();
  host.Display().Output("letters/1998/to the council.txt", 1);
  window.show();
  window.ShowDisplayState();
  // Its smallest size is less than it starts with.
  ExpectGrows(window, {window.txbOutput}, false);
}

}  // namespace
}  // namespace tovl
