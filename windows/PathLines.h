#pragma once
// The lines of a list box that names paths (included subfolders, excluded files), as the
// program keeps them: the file system's bytes with CR LF between the lines.
#include <QPlainTextEdit>
#include <string>

#include "common/StrProc.h"
#include "windows/QtText.h"

namespace tovl {

inline std::string PathLines(const QPlainTextEdit& box) {
  return ReplaceAll(PathFromQString(box.toPlainText()), "\n", kCrLf);
}

inline QString PathLinesText(const std::string& lines) {
  return PathToQString(ReplaceAll(lines, kCrLf, "\n"));
}

}  // namespace tovl
