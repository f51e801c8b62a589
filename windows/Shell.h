#pragma once
// Handing a target to the desktop, which opens it with the program registered for it.
#include <QUrl>
#include <functional>
#include <string>

#include "modules/Host.h"

namespace tovl {

// What the desktop answers: above kShellFailureLimit the request was accepted; otherwise why not.
inline constexpr int kShellFileNotFound = 2;
inline constexpr int kShellOutOfMemory = 8;
inline constexpr int kShellNoAssociation = 31;
inline constexpr int kShellFailureLimit = 32;
inline constexpr int kShellAccepted = 33;

using ShellOpener = std::function<int(const QUrl&)>;

// Opens url with the opener in force. The desktop's own answers kShellFileNotFound for a local
// file that does not exist and kShellNoAssociation when nothing would open the target.
int ShellOpen(const QUrl& url);
// Puts another opener in force (tests); an empty one restores the desktop's.
void SetShellOpener(ShellOpener opener);

// Opens the file at strFile (the file system's bytes) with the program registered for its type;
// true when the desktop accepted. On failure with blnShowError an "Error" box of the host names
// the file, with blnHint adding that its extension may have no program.
bool OpenFileWithProgram(Host& host, const std::string& strFile, bool blnShowError, bool blnHint);

// Opens the folder that holds the file at strFile, as OpenFileWithProgram opens a file; an
// "Error" box of the host names the folder when the desktop refused.
bool OpenContainingFolder(Host& host, const std::string& strFile);

}  // namespace tovl
