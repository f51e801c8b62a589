#pragma once
#include <QIcon>

namespace tovl {

// The program's icon, drawn from its SVG at whatever size a window or the desktop asks for.
QIcon ProgramIcon();

}  // namespace tovl
