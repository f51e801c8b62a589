/*
 * Builds the icon from the SVG stored in the program's compiled-in Qt resources.
 */
#include "windows/ProgramIcon.h"

namespace tovl {

QIcon ProgramIcon() { return QIcon(":/tovl.svg"); }

}  // namespace tovl
