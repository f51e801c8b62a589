/*
 * Sends open requests through one replaceable opener, by default the desktop services, which
 * returns a number instead of a bool. OpenFileWithProgram treats a number above kShellFailureLimit
 * as success and can report a failure in a host message box. OpenContainingFolder opens the path
 * cut after its last slash.
 */
#include "windows/Shell.h"

#include <QDesktopServices>
#include <QFileInfo>

#include "common/Cp1252.h"
#include "windows/QtText.h"

namespace tovl {
namespace {

int DesktopOpen(const QUrl& url) {
  // openUrl only reports true or false, so a missing local file is checked first to get its own
  // answer.
  if (url.isLocalFile() && !QFileInfo::exists(url.toLocalFile())) return kShellFileNotFound;
  return QDesktopServices::openUrl(url) ? kShellAccepted : kShellNoAssociation;
}

ShellOpener& OpenerInForce() {
  // A function-local static shared by ShellOpen and SetShellOpener, set to the desktop opener on
  // first use.
  static ShellOpener opener = DesktopOpen;
  return opener;
}

}  // namespace

int ShellOpen(const QUrl& url) { return OpenerInForce()(url); }

void SetShellOpener(ShellOpener opener) {
  OpenerInForce() = opener ? std::move(opener) : DesktopOpen;
}

bool OpenFileWithProgram(Host& host, const std::string& strFile, bool blnShowError, bool blnHint) {
  if (ShellOpen(QUrl::fromLocalFile(PathToQString(strFile))) > kShellFailureLimit) return true;
  if (blnShowError) {
    // The path is turned into the code page the message box text uses.
    std::string message = "Error when opening file " + Utf8ToCp1252(strFile) + ".";
    if (blnHint) message += "\r\nPerhaps the file extension has no association.";
    host.MsgBox(message, MsgButtons::OK, MsgIcon::Exclamation, "Error");
  }
  return false;
}

bool OpenContainingFolder(Host& host, const std::string& strFile) {
  // For "/a/b.txt" this opens "/a/". A path with no '/' makes rfind return npos; npos plus one
  // wraps to 0, so the target is the empty string.
  return OpenFileWithProgram(host, strFile.substr(0, strFile.rfind('/') + 1), true, false);
}

}  // namespace tovl
