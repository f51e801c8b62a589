#pragma once
// The launcher's colours, which the windows that take the launcher's look share.
#include <QColor>

namespace tovl {

// The launcher's background, given to its labels, frames, check boxes and option buttons too.
inline QColor LauncherBackColour() { return QColor(236, 240, 246); }
// The colour of a label that opens a web address when clicked.
inline QColor LinkColour() { return QColor(0, 0, 255); }

}  // namespace tovl
