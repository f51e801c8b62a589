#pragma once
// Where the program's text meets the widgets. Text inside the program is Windows-1252 with CR LF
// line ends; widgets hold Unicode with LF line ends. Paths are the file system's own bytes.
#include <QString>
#include <string>
#include <string_view>

namespace tovl {

// Windows-1252 text as the widgets show it: every CR is dropped, so CR LF becomes LF.
QString ToQString(std::string_view text);

// Text from a widget as Windows-1252: line ends become CR LF, a character the code page lacks "?".
std::string FromQString(const QString& text);

QString PathToQString(const std::string& path);
std::string PathFromQString(const QString& path);

}  // namespace tovl
