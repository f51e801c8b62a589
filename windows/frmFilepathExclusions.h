#pragma once
// The larger editor of the index window's excluded file-path fragments: the comma-separated
// list of its text box shown one fragment a line, sorted, and written back cleaned on Confirm.
// Shown modally at the right edge of the index window.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace tovl {

class frmFilepathExclusions : public QDialog {
  Q_OBJECT

 public:
  // indexWindow places the editor; txbExcludedFilepaths is the list it edits. Both outlive it.
  frmFilepathExclusions(QWidget& indexWindow, QLineEdit& txbExcludedFilepaths);

  int exec() override;

  QLabel* const lblExcludeFilepathsContaining;
  QPlainTextEdit* const txbFilepathExclusions;
  QPushButton* const cmdConfirm;
  QPushButton* const cmdCancel;

 private:
  void Form_Activate();
  void cmdConfirm_Click();
  void cmdCancel_Click();

  QWidget& frmIndexWindow;
  QLineEdit& txbExcludedFilepaths;
};

}  // namespace tovl
