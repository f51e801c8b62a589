#pragma once
// What the commands print: the program's texts, which are Windows-1252, as UTF-8 on stdout, and
// paths as the file system holds them. Control characters, which could recolour or retitle a
// terminal, are shown escaped ("\x1b"): a file name holding one is printed visibly, never
// obeyed; so are the bytes of a path that are not UTF-8 ("\xe9").
#include <string>
#include <string_view>

namespace tovl {

// A path inside a text bound for the terminal: the code page's characters where the path has
// them; each run of what the code page lacks (characters outside it, bytes that are not UTF-8)
// kept as its bytes between the marks SO and SI, which TerminalText prints as those bytes.
std::string MarkedPath(std::string_view path);

// A text of the program for the terminal: UTF-8, control characters escaped, line ends (LF and
// CR LF) and tabs kept; the runs of a marked path as the path's bytes.
std::string TerminalText(std::string_view cp1252Text);
void Print(std::string_view cp1252Text);

// A path as the file system holds it (its own bytes, UTF-8 here) for the terminal: every
// control character escaped, line ends and tabs included, and every byte that is not UTF-8.
void PrintPath(std::string_view path);

// Flushes stdout: 0 when all that was printed reached its place, otherwise the error of the
// first write that failed. A reader that closed its pipe ends the program at the write that
// finds it so, quietly, by SIGPIPE, as any program that writes on is ended: even when the
// program's parent left that signal ignored or blocked.
int FinishOutput();

}  // namespace tovl
