/*
 * Builds the tovl(1) manual page as one roff string. The fixed sections are written inline, and
 * each command from Commands() gets its own subsection, with a synopsis line and one tagged
 * paragraph per option. Every piece of text taken from the command descriptions passes through
 * Roff, directly or through Bold and Italic, so backslashes, hyphens and leading dots in it cannot
 * be read as roff syntax. The data folder the caller gives is spliced into each path the page
 * names under it.
 */
#include "cli/ManualPage.h"

#include <ostream>
#include <sstream>

#include "cli/Commands.h"
#include "common/SpecifySoftware.h"

namespace tovl {
namespace {

// Text as roff prints it: a backslash and a hyphen escaped (so that an option pastes as it
// reads), and a line protected from being read as a request.
std::string Roff(std::string_view text) {
  // Escapes one character at a time. For example, "--top" becomes "\-\-top" and "a\b" becomes
  // "a\eb"; \e is roff's printable backslash and \- a plain minus, which roff neither hyphenates
  // nor turns into a dash.
  std::string escaped;
  for (const char c : text) {
    if (c == '\\') escaped += "\\e";
    else if (c == '-') escaped += "\\-";
    else escaped += c;
  }
  // Only the start of the whole string is checked, because roff reads a line as a request only
  // when its first character is a dot or an apostrophe. The zero-width \& in front turns the line
  // back into text. This matters where the result begins an output line, as the description and
  // help do in WriteCommand; mid-line, the \& prints nothing.
  if (escaped.starts_with('.') || escaped.starts_with('\'')) escaped.insert(0, "\\&");
  return escaped;
}

// Wraps already escaped text in a font change, and always returns to roman (\fR) afterwards rather
// than to the font in use before. For example, Bold("tovl") gives "\fBtovl\fR".
std::string Font(std::string_view font, std::string_view text) {
  std::string marked = "\\f";
  marked.append(font).append(Roff(text)).append("\\fR");
  return marked;
}
std::string Bold(std::string_view text) { return Font("B", text); }
std::string Italic(std::string_view text) { return Font("I", text); }

// "--index FILE" in bold and italics, held together on one line.
std::string NameAndValue(const OptionDescription& option) {
  std::string text = Bold(option.name);
  if (TakesValue(option)) text.append("\\ ").append(Italic(Placeholder(option)));
  return text;
}

// Writes one synopsis line: the program and command names in bold, then each option in the order
// the description lists it, with required options bare and the others in brackets.
void WriteSynopsis(std::ostream& page, const CommandDescription& command) {
  page << Bold("tovl") << ' ' << Bold(command.name);
  for (const OptionDescription& option : command.options) {
    if (option.required) page << ' ' << NameAndValue(option);
    else page << " [" << NameAndValue(option) << ']';
    // The ellipsis comes after the closing bracket, so an optional repeatable option reads as
    // "[--include DIR]..."; a zero-width \& is placed before the dots.
    if (option.repeatable) page << "\\&...";
  }
  // All operands are printed as a single italic string after every option.
  if (!command.operands.empty()) page << ' ' << Italic(command.operands);
  page << '\n';
}

void WriteCommand(std::ostream& page, const CommandDescription& command) {
  // The .SS title is quoted so that a command name stays one argument. .nh and ".ad l" turn off
  // hyphenation and justification for the synopsis, so option names are neither split nor spaced
  // out. The .ad and .hy after the synopsis turn adjustment and hyphenation back on for the
  // description.
  page << ".SS \"tovl " << Roff(command.name) << "\"\n.PP\n.nh\n.ad l\n";
  WriteSynopsis(page, command);
  page << ".ad\n.hy\n.PP\n" << Roff(command.description) << '\n';
  for (const OptionDescription& option : command.options) {
    // .TP makes the next line (the option and its placeholder) the tag and the help text its
    // indented body.
    page << ".TP\n" << NameAndValue(option) << '\n' << Roff(option.help) << '\n';
  }
}

}  // namespace

std::string ManualPage(std::string_view dataFolder) {
  // Copied into a std::string so that it can be joined with + to the manual and data-file paths
  // further down.
  const std::string data(dataFolder);
  std::ostringstream page;
  // The fixed text bypasses Roff, so its hyphens and backslashes are escaped by hand
  // ("tovl\-desktop", "\-\-project", "\e" at the end of an example line). Only the pieces passed
  // to Bold, Italic or Roff are escaped by code. Any fixed line added here must be escaped the
  // same way.
  page << ".\\\" The manual page of tovl, written by its build from the description of its "
          "commands.\n"
       << ".TH TOVL 1 \"\" \"tovl " << VersionText() << "\" \"User Commands\"\n"
       << ".SH NAME\n"
       << "tovl, tovl\\-desktop \\- index a folder tree of documents and search it\n"
       << ".SH SYNOPSIS\n"
       << Bold("tovl") << ' ' << Italic("COMMAND") << " [" << Italic("OPTIONS") << "]\n"
       << ".br\n"
       << Bold("tovl") << "\n"
       << ".br\n"
       << Bold("tovl-desktop") << "\n"
       << ".SH DESCRIPTION\n"
       << "TOVL indexes a folder tree of documents and searches it.\n"
       << "An index run turns a project (a top folder, the subfolders to include, files and path\n"
       << "fragments to exclude, size limits) into an index file and a data file.\n"
       << "A search loads an index, finds the files holding any of the search words, all of them "
          "or\n"
       << "an exact phrase, and reports extracts around every occurrence, as text or as an HTML "
          "page\n"
       << "opened in the web browser.\n"
       << ".PP\n"
       << "Plain text with any line\\-end convention, HTML and other markup, mail files, RTF read "
          "as\n"
       << "text, DOCX documents, and PDF, OpenDocument and EPUB documents are indexed; the last\n"
       << "are recognised by name and signature and read through their converted text.\n"
       << "Words are runs of letters and digits of the Windows\\-1252 code page, lower\\-cased;\n"
       << "accented letters are letters of their own.\n"
       << ".PP\n"
       << "Without a command,\n"
       << Bold("tovl") << "\nopens the program's windows, the program\n"
       << Bold("tovl-desktop")
       << ",\nwhich can be started directly as well: a launcher that calls up\n"
       << "the index module and the search module.\n"
       << "The windows need a desktop session; the commands below work without one and run the "
          "same\n"
       << "code the windows call.\n"
       << "The user manual shows the windows and how to use them:\n"
       << Italic(data + "/manual/index.html") << ".\n"
       << ".PP\n"
       << "An option that takes a value is given as\n"
       << Bold("--name") << "\\ " << Italic("VALUE") << "\nor as\n"
       << Bold("--name=") << Italic("VALUE") << ";\n"
       << "options and plain words may come in any order, and\n"
       << Bold("--") << "\nends the options.\n"
       << "Messages go to the standard error as\n"
       << Italic("Title: text") << ".\n"
       << ".SH COMMANDS\n";
  // Each command becomes one subsection under COMMANDS, in the order Commands() returns them.
  for (const CommandDescription& command : Commands()) WriteCommand(page, command);
  // This section covers only the options every command shares; each command's own options are in
  // its subsection above.
  page << ".SH OPTIONS\n"
       << "Every command takes\n"
       << Bold(kHelpOption) << ",\n"
       << "which shows its usage and options instead of running it.\n"
       << ".TP\n"
       << Bold("--help") << ", " << Bold("-h") << "\nThe same as\n"
       << Bold("tovl help") << ".\n"
       << ".TP\n"
       << Bold("--version") << "\nThe same as\n"
       << Bold("tovl version") << ".\n"
       << ".SH \"EXIT STATUS\"\n"
       << ".TP\n.B 0\n"
       << "The command did its work; for\n"
       << Bold("search") << ",\n"
       << "the search ran, whether it found files or not.\n"
       << ".TP\n.B 1\n"
       << "The input was refused (an unknown command or option, a missing or wrong value), the "
          "work\n"
       << "failed or was stopped, a report could not be written, or the output could not be "
          "written\n"
       << "(a full disk);\n"
       << Bold("index") << "\nends with 0 only for a completed index.\n"
       << ".TP\n.B 2\n"
       << "The index could not be loaded\n(" << Bold("search") << ", " << Bold("list") << ")\n"
       << "or expanded\n(" << Bold("expand") << ");\n"
       << "without a command, there is no desktop session for the windows.\n"
       << ".SH ENVIRONMENT\n"
       << ".TP\n"
       << Bold("XDG_DATA_HOME") << ", " << Bold("HOME") << "\n"
       << "The program's data folder is\n"
       << Italic("$XDG_DATA_HOME/TOVL") << ",\nelse\n"
       << Italic("$HOME/.local/share/TOVL") << ".\n"
       << ".TP\n"
       << Bold("DISPLAY") << ", " << Bold("WAYLAND_DISPLAY") << "\n"
       << "The desktop session the windows open on.\n"
       << ".TP\n"
       << Bold("TMPDIR") << "\n"
       << "The folder for temporary files, such as the expanded copy of an index being loaded\n"
       << "(" << Italic("/tmp") << " when not set).\n"
       << ".SH FILES\n"
       << ".TP\n"
       << Italic("NAME_index.tovl") << ", " << Italic("NAME_data.tovl") << "\n"
       << "The index file and the data file of the project NAME.\n"
       << ".TP\n"
       << Italic("$XDG_DATA_HOME/TOVL/tovl.htm") << "\n"
       << "The HTML report of the last search that wrote one.\n"
       << ".TP\n"
       << Italic("$XDG_DATA_HOME/TOVL/dweni.usri") << ", " << Italic("dwens.usrs") << "\n"
       << "The settings the index window and the search window keep for their next run.\n"
       << ".TP\n"
       << Italic(data + "/tovl.dat") << "\n"
       << "The program's texts: its messages and captions.\n"
       << ".TP\n"
       << Italic(data + "/cwds.txt") << "\n"
       << "The common words, which count only once in a file.\n"
       << ".TP\n"
       << Italic(data + "/manual/") << "\n"
       << "The user manual.\n"
       << ".PP\n"
       << "A program built from its source looks for its data files and its manual in its own\n"
       << "folder.\n"
       << ".SH EXAMPLES\n"
       << "Index the subfolder\n"
       << Italic("letters") << "\nof\n"
       << Italic("~/Documents") << "\nwith all its subfolders, then search the index:\n"
       << ".PP\n.nf\n.RS\n"
       << "tovl index \\-\\-project docs \\-\\-title \"My documents\" \\-\\-top ~/Documents \\e\n"
       << "           \\-\\-out ~/idx \\-\\-include letters \\-\\-include\\-subfolders\n"
       << "tovl search \\-\\-index ~/idx/docs_index.tovl \\-\\-top ~/Documents \\e\n"
       << "            \\-\\-type all old garden\n"
       << ".RE\n.fi\n"
       << ".PP\n"
       << "Every word beginning with\n"
       << Italic("gard") << ",\nwith the text report:\n"
       << ".PP\n.nf\n.RS\n"
       << "tovl search \\-\\-index ~/idx/docs_index.tovl \\-\\-top ~/Documents \\e\n"
       << "            \\-\\-type any \\-\\-report text gard*\n"
       << ".RE\n.fi\n"
       << ".PP\n"
       << "The files of the index, folder by folder:\n"
       << ".PP\n.nf\n.RS\n"
       << "tovl list \\-\\-index ~/idx/docs_index.tovl \\-\\-by\\-folder\n"
       << ".RE\n.fi\n"
       << ".SH \"SEE ALSO\"\n"
       << "The user manual,\n"
       << Italic(data + "/manual/index.html") << ".\n";
  return page.str();
}

}  // namespace tovl
