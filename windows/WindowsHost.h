#pragma once
// The host of the desktop program, for the windows that use its shared windows.
#include "windows/QtHost.h"

namespace tovl {

inline QtHost& WindowsHost() { return dynamic_cast<QtHost&>(CurrentHost()); }

}  // namespace tovl
