/*
 * Keeps the current host set by SetCurrentHost, to which the free MsgBox forwards; NoHost writes a
 * message and aborts the process.
 */
#include "modules/Host.h"

#include <cstdio>
#include <cstdlib>

namespace tovl {
namespace host_detail {

Host* currentHost = nullptr;

void NoHost() {
  std::fputs("tovl: no host set\n", stderr);
  std::abort();
}

}  // namespace host_detail

void SetCurrentHost(Host* host) { host_detail::currentHost = host; }

MsgAnswer MsgBox(std::string_view text, MsgButtons buttons, MsgIcon icon, std::string_view title) {
  return CurrentHost().MsgBox(text, buttons, icon, title);
}

}  // namespace tovl
