#pragma once
// Text written into the HTML report: paths shown and linked, and "<" and ">" kept from
// opening elements of their own.
#include <string>
#include <string_view>

namespace tovl {

// Every "<" and ">" written as "&lt;" and "&gt;".
std::string EscapeAngles(std::string_view text);

// The same, except for the bold marks "<b>" and "</b>" the extract finder put in.
std::string EscapeAnglesKeepingBold(std::string_view text);

// A file path (file-system bytes) as page text: in the code page, a character it lacks as a
// numeric character reference, "<" and ">" escaped.
std::string HtmlPath(std::string_view path);

// The file:// address of a path: its absolute form with every byte other than a letter, a digit,
// "-", ".", "_", "~" and "/" percent-encoded.
std::string FileUrl(std::string_view path);

}  // namespace tovl
