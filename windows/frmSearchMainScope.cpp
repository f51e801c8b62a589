// The search window's scope: the index file, the top folder, all files or a single one, the
// listing of the indexed files, and the count of the files changed since the index was made.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QThread>
#include <utility>

#include "common/FileProc.h"
#include "common/Folder.h"
#include "common/Language.h"
#include "common/ProgramTextNumbers.h"
#include "common/StrProc.h"
#include "modules/ChangedFilesNote.h"
#include "modules/Host.h"
#include "modules/PreviewSubject.h"
#include "modules/SearchModule.h"
#include "windows/ChooseFolder.h"
#include "windows/CommonDialog.h"
#include "windows/FoundFileActions.h"
#include "windows/QtHost.h"
#include "windows/QtText.h"
#include "windows/Twips.h"
#include "windows/frmLargeDisplay.h"
#include "windows/frmMain.h"
#include "windows/frmSearchMain.h"

namespace tovl {
namespace {

// Changes the weight on a copy of the control's font and sets the copy back, since a widget's font
// is changed only through setFont.
void SetBold(QWidget& control, bool bold) {
  QFont font = control.font();
  font.setBold(bold);
  control.setFont(font);
}

}  // namespace

// An empty pick only moves the focus on. Otherwise the name is shown at once and the module loads
// the index with the window locked. If the module's form still has no index file afterwards, the
// box and its clear button are emptied again.
void frmSearchMain::cmdIndexFile_Click() {
  FileDialogRequest request;
  request.title = GetProgramText(text::kChooseIndexFile);
  request.filter = "TOVL index files (*.tovl)";
  const std::string name = ShowFileDialog(this, request);
  if (name.empty()) {
    SetFocusToNextInput();
    return;
  }
  // The controls are read into the module's form before the new name goes into the box, so the
  // module starts from the window's other settings.
  ReadForm();
  txbIndexFile->setText(PathToQString(Trim(name)));
  cmdClear[kClearIndexFile]->show();
  WhileLocked(nullptr, [&] { module_->ChooseIndexFile(name); });
  if (module_->form.txbIndexFile.empty()) {
    txbIndexFile->clear();
    cmdClear[kClearIndexFile]->hide();
  }
  SetFocusToNextInput();
}

// A new top folder makes earlier results stale. The module is told the scope changed, the count
// and the results box are emptied, and the changed files are counted for the new folder.
void frmSearchMain::cmdTopFolder_Click() {
  std::string folder = ChooseFolder(this, GetProgramText(text::kChooseTopFolder), false);
  if (folder.empty()) return;
  AddTrailingBackslash(folder);
  txbTopFolder->setText(PathToQString(folder));
  cmdClear[kClearTopFolder]->show();
  module_->ScopeChanged();
  lblNumFilesFound->clear();
  txbFiles->clear();
  CountChangedFiles();
}

// A top folder is needed first, because the dialog opens in it and the file must lie under it.
// Cancelling the dialog leaves the single file as it was and only sets its clear button's
// visibility.
void frmSearchMain::cmdSpecifyFile_Click() {
  const std::string caption = FromQString(cmdSpecifyFile->text());
  const std::string top = PathFromQString(txbTopFolder->text());
  if (top.empty()) {
    host_.MsgBox(GetProgramText(text::kTopFolderFirst), MsgButtons::OK, MsgIcon::None, caption);
    return;
  }
  FileDialogRequest request;
  request.title = GetProgramText(text::kChooseSingleFile);
  request.folder = top;
  const std::string name = Trim(ShowFileDialog(this, request));
  if (!name.empty()) {
    txbFiles->clear();
    lblNumFilesFound->clear();
    module_->ScopeChanged();
    txbSingleFile->setText(PathToQString(name));
    // The name is shown before this check, so a file outside the top folder is cleared with a
    // warning and never reaches the module.
    if (!IsInFolder(name, top, false)) {
      host_.MsgBox(GetProgramText(text::kSingleFileOutsideTopFolder), MsgButtons::OK,
                   MsgIcon::Exclamation, caption);
      txbSingleFile->clear();
      return;
    }
    ReadForm();
    // The module checks that the file is in the index only when an index file is named and loaded.
    if (!module_->form.txbIndexFile.empty() && module_->blnIndexLoaded() &&
        !module_->CheckSingleFileIndexed(GetProgramText(text::kFileNotInIndex))) {
      return;
    }
  }
  cmdClear[kClearSingleFile]->setVisible(!txbSingleFile->text().isEmpty());
}

// The listing button is enabled only once an index file is named, and the single file's controls
// are hidden.
void frmSearchMain::optSearchAllFiles_Click() {
  fraListIndexedFilesBy->show();
  cmdListIndexedFiles->show();
  cmdListIndexedFiles->setEnabled(!txbIndexFile->text().isEmpty());
  txbSingleFile->hide();
  cmdSpecifyFile->hide();
  cmdClear[kClearSingleFile]->hide();
  ShowScopeBold();
  SetFocusToNextInput();
}

void frmSearchMain::optSearchSingleFile_Click() {
  fraListIndexedFilesBy->hide();
  cmdListIndexedFiles->hide();
  txbSingleFile->show();
  cmdSpecifyFile->show();
  cmdClear[kClearSingleFile]->setVisible(!txbSingleFile->text().isEmpty());
  ShowScopeBold();
  // Focus moves to the specify button only while the window is shown and that button is enabled.
  if (isVisible() && cmdSpecifyFile->isEnabled()) cmdSpecifyFile->setFocus();
}

void frmSearchMain::txbTopFolder_Change() { ShowScopeBold(); }

// A scope option is bold only when it is checked and a top folder is named, so with an empty top
// folder neither option is bold.
void frmSearchMain::ShowScopeBold() {
  const bool topFolderNamed = !txbTopFolder->text().isEmpty();
  SetBold(*optSearchAllFiles, topFolderNamed && optSearchAllFiles->isChecked());
  SetBold(*optSearchSingleFile, topFolderNamed && optSearchSingleFile->isChecked());
}

void frmSearchMain::cmdListIndexedFiles_Click() {
  ReadForm();
  // The display is placed before the listing runs, so the listing appears over the single file's
  // area.
  PlaceLargeDisplay(LargeDisplayPlace::OverTheSingleFile);
  WhileLocked(nullptr, [&] { module_->ListIndexedFiles(); });
}

void frmSearchMain::PlaceLargeDisplay(LargeDisplayPlace place) {
  frmLargeDisplay& display = host_.LargeDisplayWindow();
  display.setWindowIcon(launcher_.windowIcon());
  // A minimized or maximized display is first set back to normal so that its placement takes
  // effect.
  if (display.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)) {
    display.setWindowState(Qt::WindowNoState);
  }
  const QRect frame = frameGeometry();
  // Above the settings row: the settings, Quit and the links stay in sight.
  const int bottom = cboSettings->mapToGlobal(QPoint(0, 0)).y() - TwipsToPixels(200);
  QRect area;
  if (place == LargeDisplayPlace::OverTheSingleFile) {
    // Over the lower right part of this window, from the single file's place on.
    const QPoint corner = frame.topLeft() + txbSingleFile->mapTo(this, QPoint(0, 0)) +
                          QPoint(TwipsToPixels(40), TwipsToPixels(310));
    // The right edge stays 150 twips inside this window's frame, and the bottom edge is the one
    // above the settings row.
    area = QRect(corner, QPoint(frame.right() - TwipsToPixels(150), bottom));
  } else {
    // Below the search type, four fifths of this window's width, centred on the screen.
    const QRect screenArea = screen()->geometry();
    const int top = frame.top() + lblSearchType->mapTo(this, QPoint(0, 0)).y() + TwipsToPixels(350);
    // For example, a window 1000 pixels wide on a 1920 pixel screen gives a width of 800 and a
    // left edge at 560.
    const int width = frame.width() * 4 / 5;
    area = QRect(screenArea.x() + (screenArea.width() - width) / 2, top, width, bottom - top);
  }
  // Normalizing turns the rectangle the right way round when the computed bottom lies above its
  // top.
  display.Place(area.normalized());
  // The headings of a text report lead to the files' previews; a listing's lines do not.
  if (place == LargeDisplayPlace::BelowTheSearchType) {
    FoundFileActions::Attach(
        *display.txbOutput,
        [this](int line, int lineCount, const LineAt& lineAt) {
          return SubjectInReport(host_, *module_, line, lineCount, lineAt);
        },
        *this, host_);
  } else {
    FoundFileActions::Detach(*display.txbOutput);
  }
}

void frmSearchMain::CountChangedFiles() {
  std::optional<ChangedFilesCheck> check = module_->ChangedFilesSinceIndexMade(
      PathFromQString(txbIndexFile->text()), PathFromQString(txbTopFolder->text()));
  // An unchanged check returns here, so repeated calls for the same index and folder start no
  // second count. A check the module doesn't give clears the label and is remembered.
  if (check == changedFilesCounted_) return;
  changedFilesCounted_ = check;
  lblChangedFiles->clear();
  if (!check) return;
  // The check and the result are held through shared pointers, so the thread and the finished
  // handler keep them alive after this method returns.
  auto counted = std::make_shared<const ChangedFilesCheck>(std::move(*check));
  auto changed = std::make_shared<std::int32_t>(0);
  QThread* counting =
      QThread::create([counted, changed] { *changed = tovl::CountChangedFiles(*counted); });
  // The thread is parented to the window and deleted later, once finished has been handled on the
  // window's thread.
  counting->setParent(this);
  connect(counting, &QThread::finished, this, [this, counting, counted, changed] {
    ShowChangedFiles(*counted, *changed);
    counting->deleteLater();
  });
  counting->start(QThread::LowPriority);
}

// A count that ends after the index or the top folder changed no longer matches the latest check
// and is dropped, so the label never shows a stale number.
void frmSearchMain::ShowChangedFiles(const ChangedFilesCheck& counted, std::int32_t changed) {
  if (changedFilesCounted_ == counted) {
    lblChangedFiles->setText(ToQString(ChangedFilesNote(changed)));
  }
}

}  // namespace tovl
