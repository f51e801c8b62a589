/*
 * A modal dialog that edits, one fragment per line, the comma-separated list held in a line edit
 * of the index window. exec first runs Form_Activate, which colours the dialog, places it against
 * the index window and fills the editor from the line edit. Confirm rewrites the editor's text
 * with native separators and writes it back to the line edit as a list. Cancel leaves the line
 * edit as it was.
 */
#include "windows/frmFilepathExclusions.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "modules/FilepathFragments.h"
#include "windows/FormControls.h"
#include "windows/LauncherColours.h"
#include "windows/QtText.h"
#include "windows/Twips.h"

namespace tovl {
namespace {

// In twips: 5400 by 5600 is 360 by 373 pixels, the right gap is 11 pixels and the top offset is 32
// pixels.
constexpr int kWidth = 5400, kHeight = 5600, kRightGap = 160, kTopOffset = 480;
constexpr int kEditorFontPoints = 10;

// The editor's text as fragments: the person types file-system names, so the text is the
// file system's bytes, not the code page's.
std::string EditorText(const QPlainTextEdit& editor) {
  // The editor's LF line ends become CR LF, the program's own line end, before the text is read as
  // file-system bytes.
  return PathFromQString(editor.toPlainText().replace('\n', "\r\n"));
}

void SetEditorText(QPlainTextEdit& editor, const std::string& text) {
  // The inverse of EditorText: the bytes are decoded and the CRs dropped, so the editor holds LF
  // lines only.
  editor.setPlainText(PathToQString(text).remove('\r'));
}

}  // namespace

frmFilepathExclusions::frmFilepathExclusions(QWidget& indexWindow, QLineEdit& excludedFilepaths)
    : QDialog(&indexWindow),
      lblExcludeFilepathsContaining(new QLabel(this)),
      txbFilepathExclusions(new QPlainTextEdit(this)),
      cmdConfirm(new QPushButton("Confirm", this)),
      cmdCancel(new QPushButton("Cancel", this)),
      frmIndexWindow(indexWindow),
      txbExcludedFilepaths(excludedFilepaths) {
  setObjectName("frmFilepathExclusions");
  lblExcludeFilepathsContaining->setObjectName("lblExcludeFilepathsContaining");
  txbFilepathExclusions->setObjectName("txbFilepathExclusions");
  cmdConfirm->setObjectName("cmdConfirm");
  cmdCancel->setObjectName("cmdCancel");

  setWindowTitle("Filepath exclusions");
  setWindowIcon(QApplication::windowIcon());
  setModal(true);
  lblExcludeFilepathsContaining->setText(
      "Files whose filepaths contain any of the following characters strings are currently "
      "excluded. Strings may be added (one per line) or deleted.");
  lblExcludeFilepathsContaining->setWordWrap(true);
  lblExcludeFilepathsContaining->setBuddy(txbFilepathExclusions);
  txbFilepathExclusions->setAccessibleName("Excluded filepath strings, one per line");
  txbFilepathExclusions->setFont(QFont("Arial", kEditorFontPoints));
  // No wrapping, so each displayed line is one fragment.
  txbFilepathExclusions->setLineWrapMode(QPlainTextEdit::NoWrap);
  txbFilepathExclusions->setTabChangesFocus(true);
  // Neither button is a default button, so Enter never confirms or cancels; a click or Space does.
  cmdConfirm->setAutoDefault(false);
  cmdCancel->setAutoDefault(false);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdConfirm);
  buttons->addWidget(cmdCancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lblExcludeFilepathsContaining);
  // The editor takes all the height the dialog gains.
  layout->addWidget(txbFilepathExclusions, 1);
  layout->addLayout(buttons);
  setTabOrder(txbFilepathExclusions, cmdConfirm);
  setTabOrder(cmdConfirm, cmdCancel);

  connect(cmdConfirm, &QPushButton::clicked, this, &frmFilepathExclusions::cmdConfirm_Click);
  connect(cmdCancel, &QPushButton::clicked, this, &frmFilepathExclusions::cmdCancel_Click);
  resize(TwipsToPixels(kWidth), TwipsToPixels(kHeight));
}

int frmFilepathExclusions::exec() {
  // Runs before every exec, so the editor is filled again from the line edit each time it is shown
  // and any edits left after a Cancel are discarded.
  Form_Activate();
  return QDialog::exec();
}

void frmFilepathExclusions::Form_Activate() {
  SetFormBackColor(*this, LauncherBackColour());
  winId();  // the frame is known once the window is made
  const QRect index = frmIndexWindow.frameGeometry();
  // Aligns the right edges: for an index window at left 100 and 800 wide, with a dialog frame 362
  // wide, x is 100 + 800 - 362 - 11 = 527.
  move(index.left() + index.width() - frameGeometry().width() - TwipsToPixels(kRightGap),
       index.top() + TwipsToPixels(kTopOffset));
  SetEditorText(*txbFilepathExclusions,
                FragmentsAsLines(PathFromQString(txbExcludedFilepaths.text())));
  txbFilepathExclusions->setFocus();
}

void frmFilepathExclusions::cmdConfirm_Click() {
  // The editor is shown with native separators first and then read again on the next line, so what
  // is written back matches what the person last saw.
  SetEditorText(*txbFilepathExclusions, WithNativeSeparators(EditorText(*txbFilepathExclusions)));
  // FragmentsAsList turns the lines back into the line edit's single-line list.
  txbExcludedFilepaths.setText(PathToQString(FragmentsAsList(EditorText(*txbFilepathExclusions))));
  accept();
}

// Rejects without touching the line edit.
void frmFilepathExclusions::cmdCancel_Click() { reject(); }

}  // namespace tovl
