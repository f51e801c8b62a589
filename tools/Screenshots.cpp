// Saves a picture of the launcher and of each shared window, as a person would see it, into the
// folder given: tools/screenshots.sh runs it on a virtual display. A look at the layout, not a
// test.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "common/Language.h"
#include "common/ProgramTextNumbers.h"
#include "common/UserManual.h"
#include "modules/IndexModule.h"
#include "modules/IndexSettings.h"
#include "tests/ScriptedIndexView.h"
#include "tests/windows/WhenShown.h"
#include "windows/ChooseFolder.h"
#include "windows/CommonDialog.h"
#include "windows/ProgramIcon.h"
#include "windows/QtHost.h"
#include "windows/QtText.h"
#include "windows/Shell.h"
#include "windows/frmFilepathExclusions.h"
#include "windows/frmIndexMain.h"
#include "windows/frmLargeDisplay.h"
#include "windows/frmMain.h"
#include "windows/frmPopUp.h"
#include "windows/frmPreview.h"
#include "windows/frmSearchMain.h"
#include "windows/frmSelectSubfolders.h"

namespace tovl {
namespace {

// A picture of 256 colours at most: a window's few flat colours keep their look, and the user
// manual that shows the pictures stays small.
void SavePicture(const QImage& picture, const QString& file) {
  // Indexed8 keeps at most 256 colours; ThresholdDither maps each pixel to a palette colour
  // without spreading error, so flat areas stay flat instead of speckled. Quality 0 asks the PNG
  // writer for its strongest compression, which loses nothing.
  const QImage fewColours = picture.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
  // A failed save is only reported, so the other pictures are still taken.
  if (!fewColours.save(file, "PNG", 0)) std::fprintf(stderr, "cannot save %s\n", qPrintable(file));
}

// Pending layout and paint events are handled first, so the grab shows the window's latest state;
// grab() renders only the widget, without the window frame.
void Save(QWidget& window, const QDir& folder, const QString& name) {
  QApplication::processEvents();
  SavePicture(window.grab().toImage(), folder.filePath(name + ".png"));
}

// The launcher, then the note its user manual button shows over it (the manual itself is not
// opened).
bool ShowLauncher(QtHost& host, const QDir& folder) {
  frmMain launcher(host);
  // If the launcher cannot load, main ends with status 1 before any other picture.
  if (!launcher.Form_Load()) return false;
  Save(launcher, folder, "launcher");
  // The opener reports success without opening anything, so the help button's click raises its
  // note instead of opening the manual.
  SetShellOpener([](const QUrl&) { return kShellAccepted; });
  // Armed before the click, because the click only returns once the note is gone, so the action
  // has to run from the note's own event loop.
  WhenModalShown<frmPopUp>([&](frmPopUp& note) {
    QApplication::processEvents();
    // The note is a separate window, so the screen area covering both the framed launcher and the
    // note is grabbed, rather than one widget.
    const QRect area = launcher.frameGeometry().united(note.geometry());
    const QPixmap screen =
        launcher.screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height());
    SavePicture(screen.toImage(), folder.filePath("launcher-manual-note.png"));
    // Hiding is posted to the event loop to run after this action has returned, rather than inside
    // it.
    QTimer::singleShot(0, &note, &QWidget::hide);
  });
  launcher.cmdHelp->click();
  // Cleared once the click has returned, so the replacement covers only this click.
  SetShellOpener({});
  return true;
}

void ShowListing(QtHost& host, const QDir& folder) {
  // Two pictures of the shared large display: one while files are still being listed, then the
  // finished listing.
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
  // The window is refreshed after the captions and lines change; without this call the picture
  // would not show them.
  window.ShowDisplayState();
  Save(window, folder, "large-display-listing");

  // The finished state: new captions, a blank line and a closing summary, then a second refresh
  // before the second picture.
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
  // A plain 600x400 window is the form the note pops up in.
  QWidget form;
  form.resize(600, 400);
  form.show();
  // Armed before PopUpInForm, since that call waits on the note; the action saves it and leaves
  // its closing to PopUpInForm.
  WhenModalShown<frmPopUp>([&](frmPopUp& note) { Save(note, folder, "popup"); });
  host.PopUpWindow().PopUpInForm(form, GetProgramText(text::kSettingsSaved), 2000, 380, 300, 750,
                                 3000);
}

void ShowMessageBox(QtHost& host, const QDir& folder) {
  WhenModalShown<QMessageBox>([&](QMessageBox& box) {
    Save(box, folder, "message-box");
    // Pressing No lets MsgBox return with nothing acted on.
    box.button(QMessageBox::No)->click();
  });
  host.MsgBox("An index file /home/ann/Index files/letters_index.tovl exists.  Overwrite this?",
              MsgButtons::YesNo, MsgIcon::Question, "Create index file");
}

void ShowFolderChoice(const QDir& folder) {
  WhenModalShown<QFileDialog>([&](QFileDialog& dialog) {
    Save(dialog, folder, "choose-folder");
    // Closing rejects the dialog, so ChooseFolder returns "".
    dialog.close();
  });
  ChooseFolder(nullptr, "Specify folder for output files", true);
}

// A few documents, indexed, for the search window to search.
std::string IndexSomeDocuments(QtHost& host, const std::string& place) {
  const std::string top = place + "/Documents/";
  const std::pair<const char*, const char*> documents[] = {
      {"garden/roses.htm",
       "<html><head><title>Roses &amp; climbers</title></head><body>Old roses in the garden."
       "</body></html>"},
      {"garden/hedges.txt", "Hedges for an old garden: yew, box and beech."},
      {"letters/1998/to the council.txt", "About the garden wall, which is old and falling."},
      {"notes/seeds.txt", "Seeds to sow in the garden this spring."},
  };
  // Each document gets its parent folders made first and ends with CR LF.
  for (const auto& [name, text] : documents) {
    std::filesystem::create_directories(std::filesystem::path(top + name).parent_path());
    std::ofstream(top + name, std::ios::binary) << text << "\r\n";
  }
  IndexProject project;
  project.txbProjectName = "Documents";
  project.txbTitle = "My documents";
  project.txbTopFolder = top;
  project.txbIncludedFolders = "garden\r\nletters\r\nnotes";
  project.chkIncludeSubfoldersOfSubfolders = true;
  project.txbMinimumFilesize = "0";
  project.txbOutputFolder = place + "/";
  ScriptedIndexView view;
  IndexModule run(host, view);
  run.CreateIndex(project);
  // This path is built from the output folder and project name set above, not read back from the
  // run, so renaming the project means changing it here too.
  return place + "/Documents_index.tovl";
}

void ShowSearchWindow(QtHost& host, const QDir& folder) {
  // The temporary folder is removed when this function returns, so every window that reads these
  // files is done with before then.
  QTemporaryDir place;
  const std::string placePath = PathFromQString(place.path());
  // Overwrites XDG_DATA_HOME with a folder inside the temporary place.
  setenv("XDG_DATA_HOME", (placePath + "/data").c_str(), 1);
  const std::string indexFile = IndexSomeDocuments(host, placePath);
  frmMain launcher(host);
  frmSearchMain& window = launcher.SearchModuleWindow();
  window.show();
  Save(window, folder, "search-window");

  // The answerer hands back the new index for the index file button without a dialog, and is
  // cleared right after so later dialogs show again.
  SetFileDialogAnswerer([&](const FileDialogRequest&) { return indexFile; });
  window.findChild<QPushButton*>("cmdIndexFile")->click();
  SetFileDialogAnswerer({});
  // As the launcher hands a top folder over: filled in, then the window shown again.
  window.hide();
  window.txbTopFolder->setText(PathToQString(placePath + "/Documents/"));
  window.txbSearchWords->setText("old garden");
  window.show();
  window.findChild<QAbstractButton*>("chkGenerateHTML")->setChecked(false);
  window.findChild<QPushButton*>("cmdSearch")->click();
  Save(window, folder, "search-window-results");
  // The listing of the indexed files, over the window's lower right part.
  window.findChild<QPushButton*>("cmdListIndexedFiles")->click();
  frmLargeDisplay& listing = host.LargeDisplayWindow();
  Save(listing, folder, "search-listing");
  listing.hide();
  // The preview of the first file found, by Enter on its path.
  window.txbFiles->moveCursor(QTextCursor::Start);
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  // sendEvent delivers the key at once, so the preview already exists when frmPreview::Of looks it
  // up.
  QApplication::sendEvent(window.txbFiles, &enter);
  frmPreview& preview = frmPreview::Of(host, window);
  Save(preview, folder, "preview");
  preview.hide();
  // The text report of the same search, in the large display window.
  window.findChild<QAbstractButton*>("optTextReport")->setChecked(true);
  window.findChild<QPushButton*>("cmdGenerateHTML")->click();
  frmLargeDisplay& report = host.LargeDisplayWindow();
  report.resize(720, 480);
  Save(report, folder, "text-report");
  report.hide();
  // The window over the whole of a 1600x1000 display, as maximised there without a frame.
  const QSize designed = window.size();
  window.resize(1600, 1000);
  Save(window, folder, "search-window-1600x1000");
  window.resize(designed);
  window.hide();
}

// Makes the parent folders, then writes `bytes` letters x; if the file cannot be opened nothing is
// written.
void WriteFile(const QString& path, qsizetype bytes) {
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  if (file.open(QIODevice::WriteOnly)) file.write(QByteArray(bytes, 'x'));
}

void ShowSubfolderChoice(QtHost& host, const QDir& folder) {
  QTemporaryDir top;
  const char* const names[] = {"letters",   "notes",   "Pictures", "reports 1998", "reports 1999",
                               "web pages", "recipes", "garden",   "music",        "school",
                               "taxes",     "travel",  "work",     "old drafts"};
  // k numbers the folders from 0: folder k gets k % 4 + 1 files of 1500 * (k + 1) bytes, and an
  // inner/more.txt of 40000 bytes when k % 3 is 0. So "letters" (k 0) has one 1500-byte file and
  // an inner folder, while "web pages" (k 5) has two 9000-byte files and none.
  int k = 0;
  for (const char* name : names) {
    for (int file = 0; file <= k % 4; ++file) {
      WriteFile(top.filePath(QString("%1/file%2.txt").arg(name).arg(file)), 1500 * (k + 1));
    }
    if (k % 3 == 0) WriteFile(top.filePath(QString("%1/inner/more.txt").arg(name)), 40000);
    ++k;
  }
  // An empty folder and one with a very long name are added to the tree.
  QDir(top.path()).mkdir("empty");
  WriteFile(top.filePath("a folder with a very long name that goes on and on about what it "
                         "holds and why/a.txt"),
            300);

  frmSelectSubfolders window(host);
  window.strCaption = "Select the subfolders to be included";
  // The top folder is given in the file system's bytes.
  window.strTopFolder = QFile::encodeName(top.path()).toStdString();
  // Three folders passed in, separated by CR LF.
  window.strFoldersPassedToSelectFoldersForm = "letters\r\nnotes\r\nwork";
  window.resize(760, 400);
  WhenModalShown<frmSelectSubfolders>([&](frmSelectSubfolders& shown) {
    // The subfolder count appears only after the window has started, so events are processed in
    // slices of up to 50 ms until the label has text.
    while (shown.lblNumSubfolders->text().isEmpty())
      QApplication::processEvents(QEventLoop::AllEvents, 50);
    Save(shown, folder, "select-subfolders");
    // Cancel ends exec() below.
    shown.cmdCancel->click();
  });
  window.exec();
}

void ShowExclusions(const QDir& folder) {
  QWidget indexWindow;
  indexWindow.setGeometry(40, 40, 1000, 700);
  // Owned by indexWindow, so it is deleted along with it; the exclusions window gets both.
  auto* list = new QLineEdit(".git, /old/, backup, ~$, /tmp/, Drafts", &indexWindow);
  indexWindow.show();
  frmFilepathExclusions window(indexWindow, *list);
  WhenModalShown<frmFilepathExclusions>([&](frmFilepathExclusions& shown) {
    Save(shown, folder, "filepath-exclusions");
    // Cancel ends exec() below.
    shown.cmdCancel->click();
  });
  window.exec();
}

// The index window after a run over a small project of its own.
void ShowIndexWindow(QtHost& host, const QDir& folder) {
  QTemporaryDir scratch;
  // Points the XDG data folder into the scratch folder, as ShowSearchWindow does for its own.
  qputenv("XDG_DATA_HOME", QFile::encodeName(scratch.filePath("data")));
  const QDir top(scratch.filePath("Letters"));
  const char* const files[] = {"to the council.txt", "letters/1998/annual report.txt",
                               "letters/1999/garden plans.txt", "notes/caf\u00e9 menu.txt",
                               "notes/old/recipes.txt"};
  for (const char* file : files) {
    const QString path = top.filePath(QString::fromUtf8(file));
    QDir().mkpath(QFileInfo(path).path());
    QFile text(path);
    if (text.open(QIODevice::WriteOnly)) {
      // Each file gets 40 identical CR LF lines.
      for (int line = 0; line < 40; ++line)
        text.write("An old garden wall, the council's letters and notes.\r\n");
    }
  }
  QDir().mkpath(scratch.filePath("Index files"));
  IndexProject project;
  project.txbProjectName = "letters";
  project.txbTitle = "Letters and notes";
  project.txbTopFolder = QFile::encodeName(top.path() + "/").toStdString();
  project.txbOutputFolder = QFile::encodeName(scratch.filePath("Index files") + "/").toStdString();
  project.txbIncludedFolders = "letters\r\nnotes";
  project.chkIncludeSubfoldersOfSubfolders = true;
  project.txbExcludedFiles = "notes/old/recipes.txt";
  project.txbExcludedFilepaths = "draft, backup";
  const std::string settings = QFile::encodeName(scratch.filePath("letters.usri")).toStdString();
  (void)SaveIndexSettings(settings, project);

  frmMain launcher(host);
  if (!launcher.Form_Load()) return;
  launcher.findChild<QAbstractButton*>("cmdIndexModule")->click();
  QWidget& window = launcher.IndexModuleWindow();
  // Armed before the clicks below; it answers the first file dialog they open by selecting the
  // saved settings file and accepting.
  WhenModalShown<QFileDialog>([&](QFileDialog& dialog) {
    dialog.selectFile(QFile::decodeName(settings.c_str()));
    static_cast<QDialog&>(dialog).accept();
  });
  window.findChild<QComboBox*>("cboSettings")->setCurrentIndex(3);
  window.findChild<QAbstractButton*>("cmdSettings")->click();
  window.findChild<QAbstractButton*>("cmdExtractData")->click();
  Save(window, folder, "index-window");
  // The listing of the files to be indexed, where the index window puts it.
  window.findChild<QAbstractButton*>("cmdListFiles(0)")->click();
  frmLargeDisplay& listing = host.LargeDisplayWindow();
  Save(listing, folder, "index-listing");
  listing.hide();
  window.hide();
}

}  // namespace
}  // namespace tovl

int main(int argc, char** argv) {
  // The QApplication is made before the argument check.
  QApplication application(argc, argv);
  if (argc != 2) {
    std::fputs("usage: tovl_screenshots FOLDER\n", stderr);
    return 2;
  }
  // The folder argument is read in the local 8-bit encoding.
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  QApplication::setWindowIcon(tovl::ProgramIcon());
  tovl::QtHost host;
  // The windows show the manual's online address, as a program without its manual does,
  // rather than where the build keeps its copy.
  const QTemporaryDir noManual;
  // An empty temporary folder as the manual folder, which holds no manual.
  tovl::SetUserManualFolder(tovl::PathFromQString(noManual.path()) + "/");
  // The pictures are taken in this order, each of these functions hiding or closing the windows it
  // showed.
  if (!tovl::ShowLauncher(host, folder)) return 1;
  tovl::ShowListing(host, folder);
  tovl::ShowPopUp(host, folder);
  tovl::ShowMessageBox(host, folder);
  tovl::ShowFolderChoice(folder);
  tovl::ShowSubfolderChoice(host, folder);
  tovl::ShowExclusions(folder);
  tovl::ShowIndexWindow(host, folder);
  tovl::ShowSearchWindow(host, folder);
  return 0;
}
