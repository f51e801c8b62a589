#pragma once
#include <string_view>

#include "modules/Host.h"

namespace tovl {

// Opens strTarget, a web address or a file path (Windows-1252), with the program registered for
// it, usually the web browser. A failure is told in a "Cannot launch web browser" box of the
// host.
void OpenWebPage(Host& host, std::string_view strTarget);

}  // namespace tovl
