#pragma once
// The usage texts the command line prints, written from the description of its commands.
#include <string>

#include "cli/Commands.h"

namespace tovl {

// "tovl help": every command with its synopsis and what it does.
std::string UsageText();
// "tovl COMMAND --help": the command's synopsis, what it does and each of its options.
std::string CommandUsage(const CommandDescription& command);
// The command's synopsis as one line: "tovl list --index FILE [--by-folder]".
std::string Synopsis(const CommandDescription& command);
// "tovl (Quorvex File Search) 1.06": the program's name and version.
std::string VersionLine();

// Prints UsageText, or the usage of the command named after "help".
int HelpCommand(ConsoleHost& host, int argc, char** argv);
// Prints VersionLine.
int VersionCommand(ConsoleHost& host, int argc, char** argv);

}  // namespace tovl
