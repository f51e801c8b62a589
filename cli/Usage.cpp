/*
 * Builds the help and version texts from the command descriptions. SynopsisParts turns a command
 * into pieces, Wrapped lays pieces into lines of at most kWidth, and OptionLine puts each option's
 * help in a column. UsageText, CommandUsage and Synopsis assemble these pieces, and HelpCommand
 * and VersionCommand print the results.
 */
#include "cli/Usage.h"

#include <cstdio>
#include <vector>

#include "cli/Arguments.h"
#include "cli/Print.h"
#include "common/SpecifySoftware.h"
#include "common/StrProc.h"

namespace tovl {
namespace {

constexpr std::size_t kWidth = 80;
// Where the help of an option begins in a command's usage.
constexpr std::size_t kHelpColumn = 24;

// "--index FILE", "--sort".
std::string NameAndValue(const OptionDescription& option) {
  std::string text(option.name);
  if (TakesValue(option)) text.append(" ").append(Placeholder(option));
  return text;
}

// The parts of a synopsis after "tovl": the command, each option, the plain words.
std::vector<std::string> SynopsisParts(const CommandDescription& command) {
  // The name is the first piece, so on the first line it follows the prefix directly.
  std::vector<std::string> parts{std::string(command.name)};
  for (const OptionDescription& option : command.options) {
    // Required options appear bare and the others in brackets; a repeatable one is followed by
    // "...", as in "[--index FILE]...".
    std::string part = option.required ? NameAndValue(option)
                                       : std::string("[").append(NameAndValue(option)).append("]");
    if (option.repeatable) part += "...";
    parts.push_back(part);
  }
  if (!command.operands.empty()) parts.emplace_back(command.operands);
  return parts;
}

// The pieces joined by blanks into lines of at most kWidth characters where they fit: the first
// line begins with `first`, the others with `indent`; a piece too long for any line has one
// of its own.
std::string Wrapped(const std::vector<std::string>& pieces, const std::string& first,
                    const std::string& indent) {
  std::string text = first;
  // rfind gives npos when `first` has no line end, and npos + 1 wraps to 0; with OptionLine's
  // two-line start, the count begins after its line end.
  std::size_t lineStart = text.rfind('\n') + 1;  // 0 when there is none
  bool lineEmpty = true;
  for (const std::string& piece : pieces) {
    // The first piece on a line is always placed, even when it is too long. Otherwise a piece
    // moves to a new line when the blank and the piece would pass kWidth: at 75 characters, a
    // 5-character piece makes 81 and starts a new line.
    if (!lineEmpty && text.size() - lineStart + 1 + piece.size() > kWidth) {
      text += "\n";
      lineStart = text.size();
      text += indent;
      lineEmpty = true;
    }
    if (!lineEmpty) text += " ";
    text += piece;
    lineEmpty = false;
  }
  return text + "\n";
}

std::vector<std::string> Words(std::string_view text) { return SplitTrimmed(text, " "); }

std::string OptionLine(const std::string& names, std::string_view help) {
  std::string line = "  " + names;
  // Help begins at column 24 with at least two blanks before it: "  --index FILE" is 14 long and
  // gets 10 blanks, while names of 23 characters or more put the help on the next line.
  if (line.size() + 2 > kHelpColumn) {
    line += "\n";
    line.append(kHelpColumn, ' ');
  } else {
    line.append(kHelpColumn - line.size(), ' ');
  }
  return Wrapped(Words(help), line, std::string(kHelpColumn, ' '));
}

}  // namespace

std::string Synopsis(const CommandDescription& command) {
  std::string line = "tovl";
  for (const std::string& part : SynopsisParts(command)) line += " " + part;
  return line;
}

std::string UsageText() {
  std::string text =
      "Usage: tovl COMMAND [OPTIONS]\n"
      "       tovl    (without a command) opens the program's windows; they need a desktop\n"
      "               session\n"
      "\n";
  for (const CommandDescription& command : Commands()) {
    const std::string start = "  tovl ";
    // Continuation lines are indented by the prefix, the name and a blank (12 for "list"), so the
    // options line up under the first option.
    text += Wrapped(SynopsisParts(command), start,
                    std::string(start.size() + command.name.size() + 1, ' '));
    const std::string indent(6, ' ');
    text += Wrapped(Words(command.description), indent, indent);
  }
  text += "\nEvery command takes --help: \"tovl COMMAND --help\" shows its options.\n";
  return text;
}

std::string CommandUsage(const CommandDescription& command) {
  const std::string start = "Usage: tovl ";
  std::string text = Wrapped(SynopsisParts(command), start,
                             std::string(start.size() + command.name.size() + 1, ' '));
  text += Wrapped(Words(command.description), "", "");
  text += "\nOptions:\n";
  for (const OptionDescription& option : command.options) {
    text += OptionLine(NameAndValue(option), option.help);
  }
  text += OptionLine(std::string(kHelpOption), "Show this help and end.");
  return text;
}

std::string VersionLine() { return "tovl (Quorvex File Search) " + VersionText(); }

int HelpCommand(ConsoleHost&, int argc, char** argv) {
  Arguments args(argc, argv);
  std::string error;
  const std::vector<std::string> words = args.Rest(error);
  if (words.empty()) {
    Print(UsageText());
    return 0;
  }
  const CommandDescription* command = FindCommand(words.front());
  if (command == nullptr) {
    std::fprintf(stderr, "tovl help: unknown command \"%s\"\n\n%s", words.front().c_str(),
                 UsageText().c_str());
    return 1;
  }
  Print(CommandUsage(*command));
  return 0;
}

int VersionCommand(ConsoleHost&, int, char**) {
  Print(VersionLine() + "\n");
  return 0;
}

}  // namespace tovl
