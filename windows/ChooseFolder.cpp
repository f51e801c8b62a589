/*
 * Picks one folder in a modal, folders-only dialog that starts in the home folder, giving its path
 * in file-system bytes, or "" when cancelled.
 */
#include "windows/ChooseFolder.h"

#include <QDir>
#include <QFileDialog>

#include "windows/QtText.h"

namespace tovl {

std::string ChooseFolder(QWidget* owner, std::string_view strTitle, bool blnNewStyle) {
  QFileDialog dialog(owner, ToQString(strTitle), QDir::homePath());
  dialog.setFileMode(QFileDialog::Directory);
  dialog.setOption(QFileDialog::ShowDirsOnly);
  // ReadOnly, which keeps the dialog from making new folders, is set only when the new style is
  // not asked for.
  dialog.setOption(QFileDialog::ReadOnly, !blnNewStyle);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return PathFromQString(dialog.selectedFiles().constFirst());
}

}  // namespace tovl
