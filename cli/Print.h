#pragma once
// What the commands print: the program's texts, which are Windows-1252, as UTF-8 on stdout.
// Control characters, which could recolour or retitle a terminal, are shown escaped ("\x1b"):
// a file name holding one is printed visibly, never obeyed.
#include <string>
#include <string_view>

namespace tovl {

// A text of the program for the terminal: UTF-8, control characters escaped, line ends (LF and
// CR LF) and tabs kept.
std::string TerminalText(std::string_view cp1252Text);
void Print(std::string_view cp1252Text);

// A path as the file system holds it (its own bytes, UTF-8 here) for the terminal: every control
// character escaped, line ends and tabs included.
void PrintPath(std::string_view path);

}  // namespace tovl
