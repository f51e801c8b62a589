/*
 * Opens a web address or a file with the program registered for it through ShellOpen. On failure,
 * it shows a box giving the code and a hint chosen by the kind of failure.
 */
#include "windows/weblink.h"

#include <string>

#include "common/StrProc.h"
#include "doctext/FileExtension.h"
#include "windows/QtText.h"
#include "windows/Shell.h"

namespace tovl {

void OpenWebPage(Host& host, std::string_view strTarget) {
  const std::string extension = FileExtension(strTarget);
  // QUrl::fromUserInput turns either an address or a local path into a URL.
  const int result = ShellOpen(QUrl::fromUserInput(ToQString(strTarget)));
  // Results above kShellFailureLimit count as success.
  if (result > kShellFailureLimit) return;
  std::string message = "Error launching web browser, error code =" + Str(result) + ".";
  switch (result) {
    case kShellNoAssociation:
      message += "\r\n\r\nFile extension '" + extension +
                 "' is not associated with any application program.";
      break;
    case kShellOutOfMemory: message += "\r\n\r\nOut of memory."; break;
    case kShellFileNotFound: message += "\r\n\r\nPlease try once more."; break;
    default: break;
  }
  host.MsgBox(message, MsgButtons::OK, MsgIcon::Exclamation, "Cannot launch web browser");
}

}  // namespace tovl
