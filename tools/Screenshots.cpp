// Saves a picture of the launcher and of each shared window, as a person would see it, into the folder given:
// tools/screenshots.sh runs it on a virtual display. A look at the layout, not a test.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTimer>
#include <cstdio>
#include <string>

#include "app/Language.h"
#include "tests/windows/WhenShown.h"
#include "windows/ChooseFolder.h"
#include "windows/ProgramIcon.h"
#include "windows/QtHost.h"
#include "windows/frmLargeDisplay.h"
#include "windows/frmMain.h"
#include "windows/frmPopUp.h"

namespace tovl {
namespace {

void Save(QWidget& window, const QDir& folder, const QString& name) {
  QApplication::processEvents();
  const QString file = folder.filePath(name + ".png");
  if (!window.grab().save(file)) std::fprintf(stderr, "cannot save %s\n", qPrintable(file));
}

void ShowLauncher(const QDir& folder) {
  frmMain launcher;
  if (launcher.Form_Load()) Save(launcher, folder, "launcher");
}

void ShowListing(QtHost& host, const QDir& folder) {
  frmLargeDisplay& window = host.LargeDisplayWindow();
  LargeDisplay& display = host.Display();
  display.caption = "List of files to be indexed";
  display.closeCaption = "Stop";
  display.copyCaption = GetProgramText(428);
  display.copyEnabled = true;
  display.Clear();
  window.show();
  const char* const files[] = {"letters/1998/to the council.txt (3.21 KB)",
                               "letters/1998/r\xE9sum\xE9 of the meeting.htm (12.4 KB)",
                               "letters/1999/annual report.docx (88.0 KB)",
                               "notes/caf\xE9 menu.txt (1.02 KB)",
                               "notes/garden/plants and seeds.txt (7.56 KB)"};
  for (const char* file : files) display.Output(file, 1);
  window.ShowDisplayState();
  Save(window, folder, "large-display-listing");

  display.closeCaption = "Close";
  display.Output("", 1);
  display.Output("That's all 5 of them.  Length of longest filepath is 45.", 1);
  display.copyCaption = "Copy to clipboard";
  window.ShowDisplayState();
  window.SetCopyToClipboardButton();
  Save(window, folder, "large-display");
  window.hide();
}

void ShowPopUp(QtHost& host, const QDir& folder) {
  QWidget form;
  form.resize(600, 400);
  form.show();
  WhenModalShown<frmPopUp>([&](frmPopUp& note) { Save(note, folder, "popup"); });
  host.PopUpWindow().PopUpInForm(form, GetProgramText(17), 2000, 380, 300, 750, 3000);
}

void ShowMessageBox(QtHost& host, const QDir& folder) {
  WhenModalShown<QMessageBox>([&](QMessageBox& box) {
    Save(box, folder, "message-box");
    box.button(QMessageBox::No)->click();
  });
  host.MsgBox("The output folder holds an index of this name.\r\nOverwrite it?", MsgButtons::YesNo,
              MsgIcon::Question, "Create index file");
}

void ShowFolderChoice(const QDir& folder) {
  WhenModalShown<QFileDialog>([&](QFileDialog& dialog) {
    Save(dialog, folder, "choose-folder");
    dialog.close();
  });
  ChooseFolder(nullptr, "Specify folder for output files", true);
}

}  // namespace
}  // namespace tovl

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  if (argc != 2) {
    std::fputs("usage: tovl_screenshots FOLDER\n", stderr);
    return 2;
  }
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  QApplication::setWindowIcon(tovl::ProgramIcon());
  tovl::QtHost host;
  tovl::SetCurrentHost(&host);
  tovl::ShowLauncher(folder);
  if (!tovl::LoadProgramText("tovl.dat")) return 1;
  tovl::ShowListing(host, folder);
  tovl::ShowPopUp(host, folder);
  tovl::ShowMessageBox(host, folder);
  tovl::ShowFolderChoice(folder);
  return 0;
}
