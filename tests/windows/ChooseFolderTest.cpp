/*
 * ChooseFolder is tested through the modal file dialog it opens: each case answers the dialog from
 * a callback, then checks the folder returned, the dialog's title and whether the dialog let a new
 * folder be made.
 */
#include <gtest/gtest.h>

#include <QFileDialog>

#include "WhenShown.h"
#include "tests/TempFolder.h"
#include "windows/ChooseFolder.h"

namespace tovl {
namespace {

TEST(ChooseFolder, GivesTheChosenFolderOrNothingWhenCancelled) {
  const TempFolder temp;
  // The folder's name holds a UTF-8 é, so the path must pass unchanged from std::string to QString
  // and back.
  const std::string folder = temp.Path() + "Caf\xC3\xA9";
  std::filesystem::create_directory(folder);
  struct Case {
    bool newStyle, accept;
    std::string chosen;
  };
  const Case cases[] = {
      {false, true, folder},
      {true, true, folder},
      {false, false, ""},
  };
  for (const Case& c : cases) {
    QString title;
    bool offersNewFolder = false;
    WhenModalShown<QFileDialog>([&](QFileDialog& dialog) {
      title = dialog.windowTitle();
      // A dialog that is not ReadOnly lets a new folder be made; only the new style should allow
      // it.
      offersNewFolder = !dialog.testOption(QFileDialog::ReadOnly);
      dialog.setDirectory(QString::fromStdString(folder));
      QDialog& asked = dialog;
      if (c.accept) {
        asked.accept();
      } else {
        asked.reject();
      }
    });
    // A cancelled dialog gives an empty string.
    EXPECT_EQ(ChooseFolder(nullptr, "Specify folder for output files", c.newStyle), c.chosen);
    EXPECT_EQ(title, "Specify folder for output files");
    EXPECT_EQ(offersNewFolder, c.newStyle);
  }
}

}  // namespace
}  // namespace tovl
