/*
 * Shows a one-file open or save dialog built from a FileDialogRequest and returns the chosen path
 * in file-system bytes. Once SetFileDialogAnswerer stores a non-empty answerer, every later
 * ShowFileDialog hands the request to it and shows no dialog, until an empty answerer is stored
 * again.
 */
#include "windows/CommonDialog.h"

#include <QFileDialog>

#include "windows/QtText.h"

namespace tovl {
namespace {

// A function-local static, built on first use and empty until SetFileDialogAnswerer fills it; the
// answerer is shared by every window.
FileDialogAnswerer& Answerer() {
  static FileDialogAnswerer answerer;
  return answerer;
}

}  // namespace

std::string ShowFileDialog(QWidget* owner, const FileDialogRequest& request) {
  // The answerer's string is returned as it comes, so it must follow the same rule: a path in
  // file-system bytes, or "" for a cancel.
  if (Answerer()) return Answerer()(request);
  QFileDialog dialog(owner, ToQString(request.title));
  if (!request.folder.empty()) dialog.setDirectory(PathToQString(request.folder));
  if (!request.filter.empty()) dialog.setNameFilter(ToQString(request.filter));
  if (request.save) {
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    if (!request.proposedName.empty()) dialog.selectFile(PathToQString(request.proposedName));
  } else {
    dialog.setFileMode(QFileDialog::ExistingFile);
  }
  // A rejected or closed dialog, or one with nothing selected, gives "".
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return PathFromQString(dialog.selectedFiles().constFirst());
}

void SetFileDialogAnswerer(FileDialogAnswerer answerer) { Answerer() = std::move(answerer); }

}  // namespace tovl
