#pragma once
// The common file dialog of a window: opening or saving one file. Tests put an answerer in the
// person's place.
#include <functional>
#include <string>

class QWidget;

namespace tovl {

struct FileDialogRequest {
  bool save = false;         // a save dialog, asking before it overwrites; otherwise an open one
  std::string title;         // Windows-1252
  std::string filter;        // "Settings file (*.usrs)"; empty for every file
  std::string folder;        // where it opens (the file system's bytes); empty for the last one
  std::string proposedName;  // the file name offered for saving
};

// The chosen file's path in the file system's bytes, or "" when the person cancels.
std::string ShowFileDialog(QWidget* owner, const FileDialogRequest& request);

using FileDialogAnswerer = std::function<std::string(const FileDialogRequest&)>;
// Puts an answerer in the person's place (tests); an empty one brings the dialog back.
void SetFileDialogAnswerer(FileDialogAnswerer answerer);

}  // namespace tovl
