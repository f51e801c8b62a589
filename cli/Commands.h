#pragma once
// The command line as it is offered, said once: each command with its options, their values and
// what they do. The option reader (Arguments) reads a command's options by it, and the usage
// texts, the manual page and the shell completion are written from it, so that none of them can
// tell of an option the others lack.
#include <array>
#include <span>
#include <string>
#include <string_view>

namespace tovl {

class ConsoleHost;

// What a shell offers for an option's value or a command's plain word.
enum class Completion {
  Nothing,       // a value nobody can guess: a name, a title, a number
  File,          // any file
  IndexFile,     // an index file, NAME_index.tovl
  SettingsFile,  // a settings file of the index window, *.usri
  Folder,        // a folder
  FolderInTop,   // a folder given by its path within the top folder (--top)
  FileInTop,     // a file given by its path within the top folder (--top)
  Values,        // one of the option's values
  Command,       // the name of a command
};

struct OptionDescription {
  std::string_view name{};         // "--index"
  std::string_view placeholder{};  // what its value is called, "FILE"; empty for a flag
  std::string_view help{};         // what it does: sentences, no line breaks
  Completion completion = Completion::Nothing;
  std::span<const std::string_view> values = {};  // the values it takes, for Completion::Values
  bool required = false;                          // written without brackets in a synopsis
  bool repeatable = false;                        // may be given more than once; each is kept
};

// Whether the option takes a value: it has a placeholder, or a list of values.
bool TakesValue(const OptionDescription& option);
// What its value is called in a synopsis: the placeholder, else its values joined by "|".
std::string Placeholder(const OptionDescription& option);

struct CommandDescription {
  std::string_view name{};                    // "search"
  std::array<std::string_view, 2> aliases{};  // other names it answers to ("--help")
  std::string_view description{};             // what it does: sentences, no line breaks
  std::span<const OptionDescription> options{};
  std::string_view operands{};                          // its plain words, "WORDS...", "[COMMAND]"
  std::span<const Completion> operandCompletions = {};  // by position; the last one repeats
  // Runs the command with the whole command line; its exit status.
  int (*run)(ConsoleHost& host, int argc, char** argv) = nullptr;
  bool loadsIndex = false;  // the index fills fresh memory: the heap goes on huge pages first
};

// The option every command takes, asking for its usage instead of running it.
inline constexpr std::string_view kHelpOption = "--help";

// Every command, in the order the usage text lists them.
std::span<const CommandDescription> Commands();
// The command of that name or alias; nullptr when there is none.
const CommandDescription* FindCommand(std::string_view name);
// The option of the command with that name; nullptr when the command has none.
const OptionDescription* FindOption(const CommandDescription& command, std::string_view name);

}  // namespace tovl
