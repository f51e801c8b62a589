// Saves a picture of the launcher and of each shared window, as a person would see it, into the
// folder given: tools/screenshots.sh runs it on a virtual display. A look at the layout, not a
// test.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <cstdio>
#include <string>

#include "common/Language.h"
#include "common/ProgramTextNumbers.h"
#include "tests/windows/WhenShown.h"
#include "windows/ChooseFolder.h"
#include "windows/ProgramIcon.h"
#include "windows/QtHost.h"
#include "windows/Shell.h"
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

// The launcher, then the note its user manual button shows over it (the manual itself is not
// opened).
bool ShowLauncher(const QDir& folder) {
  frmMain launcher;
  if (!launcher.Form_Load()) return false;
  Save(launcher, folder, "launcher");
  SetShellOpener([](const QUrl&) { return kShellAccepted; });
  WhenModalShown<frmPopUp>([&](frmPopUp& note) {
    QApplication::processEvents();
    const QRect area = launcher.frameGeometry().united(note.geometry());
    const QPixmap screen = launcher.screen()->grabWindow(0, area.x(), area.y(), area.width(),
                                                         area.height());
    screen.save(folder.filePath("launcher-manual-note.png"));
    QTimer::singleShot(0, &note, &QWidget::hide);
  });
  launcher.cmdHelp->click();
  SetShellOpener({});
  return true;
}

void ShowListing(QtHost& host, const QDir& folder) {
  frmLargeDisplay& window = host.LargeDisplayWindow();
  LargeDisplay& display = host.Display();
  display.caption = "List of files to be indexed";
  display.closeCaption = "Stop";
  display.copyCaption = GetProgramText(text::kPauseCaption);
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
  host.PopUpWindow().PopUpInForm(form, GetProgramText(text::kSettingsSaved), 2000, 380, 300, 750, 3000);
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
  if (!tovl::ShowLauncher(folder)) return 1;
  tovl::ShowListing(host, folder);
  tovl::ShowPopUp(host, folder);
  tovl::ShowMessageBox(host, folder);
  tovl::ShowFolderChoice(folder);
  return 0;
}
