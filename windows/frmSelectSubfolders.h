#pragma once
// The subfolder selection window: the first-level subfolders of a folder, one check box each
// with what the subfolder holds, to tick those to be included. The caller sets the inputs and
// shows it modally with exec(); the window reads the disk when it is shown (a note tells the
// progress; Cancel stops it) and, when the person accepts, leaves the ticked names in the outputs.
#include <QDialog>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "modules/Host.h"
#include "modules/SubfolderList.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QScrollBar;

namespace tovl {

class PictureBox;

class frmSelectSubfolders : public QDialog {
  Q_OBJECT

 public:
  // The reading's pace and the boxes are the host's.
  explicit frmSelectSubfolders(Host& host, QWidget* parent = nullptr);

  // Set by the caller. Texts are in the code page, folder names the file system's bytes.
  std::string strCaption;
  std::string strTopFolder;
  std::int16_t intMaxNumCheckboxes = 13;
  std::string strFoldersPassedToSelectFoldersForm;  // one name a line, CR LF between
  bool blnExcludeRecycleBin = true;
  bool blnOmitTotalFilesize = false;
  std::int32_t lngBackColor = -1;  // red + 256 * green + 65536 * blue; -1 for the usual colours
  std::int32_t lngLabelForeColor = 0;

  // Set by the window: the caller clears blnFolderSelectionAccepted before showing it.
  bool blnFolderSelectionAccepted = false;
  std::string strFoldersReturnedFromSelectFoldersForm;  // each ticked name followed by CR LF
  double dblTotalBytesSelected = 0;
  bool blnOver = false;

  PictureBox* const picSubfolders;
  std::vector<QCheckBox*> chkSubfolder;  // one a visible row
  QScrollBar* const vsbScrollBar;
  QLabel* const lblNumSubfolders;
  const std::array<QPushButton*, 2> cmdSelectDeselectAllSubfolders;  // 0 deselects, 1 selects
  QPushButton* const cmdAccept;
  QPushButton* const cmdCancel;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  // The Escape key cancels.
  void reject() override;

 private:
  void Form_Activate();
  void chkSubfolder_Click(int intIndex);
  void vsbScrollBar_Change();
  void cmdSelectDeselectAllSubfolders_Click(int intIndex);
  void cmdAccept_Click();
  void cmdCancel_Click();

  void StartReading();
  void ShowRows();
  void LoadCheckBoxes(int intRows);
  void UnloadCheckBoxes();
  void ShowSummary();
  void SetColours();
  void EnableChoosing(bool blnEnabled);

  Host& host_;
  bool blnActivating = true;
  bool blnCancel = false;
  std::vector<Subfolder> Subfolders;
};

}  // namespace tovl
