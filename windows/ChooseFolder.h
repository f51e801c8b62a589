#pragma once
#include <string>
#include <string_view>

class QWidget;

namespace tovl {

// The folder browser, over owner, titled strTitle (Windows-1252): the chosen folder's path in
// the file system's bytes, or "" when the person cancels. The new style also offers to make a
// new folder.
std::string ChooseFolder(QWidget* owner, std::string_view strTitle, bool blnNewStyle);

}  // namespace tovl
