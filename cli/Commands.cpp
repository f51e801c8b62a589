/*
 * Holds the table of every command: its name, aliases, description, options, operands and the
 * function that runs it, along with lookups over that table. All of it is constexpr, so Joined
 * builds the index command's options from the list-files ones at compile time. The same option
 * descriptions drive both the parsing in Arguments and the bash completion script. An option takes
 * a value exactly when it has a placeholder or a list of allowed values; otherwise it is a flag.
 * The order of kCommands is the order Commands() yields, so it is also the order of the completion
 * script's case branches.
 */
#include "cli/Commands.h"

#include "cli/DesktopEntry.h"
#include "cli/IndexCommands.h"
#include "cli/SearchCommands.h"
#include "cli/Usage.h"
#include "cli/WatchCommand.h"

namespace tovl {
namespace {

// Concatenates two option arrays at compile time, into a value-initialized array that is then
// overwritten; e.g. the 12 project options plus --yes give 13 for index.
template <std::size_t N, std::size_t M>
constexpr std::array<OptionDescription, N + M> Joined(
    const std::array<OptionDescription, N>& first, const std::array<OptionDescription, M>& then) {
  std::array<OptionDescription, N + M> joined{};
  for (std::size_t i = 0; i < N; ++i) joined[i] = first[i];
  for (std::size_t i = 0; i < M; ++i) joined[N + i] = then[i];
  return joined;
}

// The project of an index run, as the index window holds it: saved by the window, or given
// field by field, or both.
constexpr std::array kProjectOptions{
    OptionDescription{.name = "--settings",
                      .placeholder = "FILE",
                      .help = "Run the project saved by the index window in this settings file "
                              "(.usri), loaded as the window loads it. The options given besides "
                              "it take the place of its fields; the maximum file size is not "
                              "saved in it.",
                      .completion = Completion::SettingsFile},
    OptionDescription{.name = "--project",
                      .placeholder = "NAME",
                      .help = "The project's name: the index is written as NAME_index.tovl and "
                              "NAME_data.tovl."},
    OptionDescription{.name = "--title",
                      .placeholder = "TEXT",
                      .help = "The index's title, which the search shows."},
    OptionDescription{.name = "--top",
                      .placeholder = "DIR",
                      .help = "The top folder of the documents to index.",
                      .completion = Completion::Folder},
    OptionDescription{.name = "--out",
                      .placeholder = "DIR",
                      .help = "The folder the index is written into.",
                      .completion = Completion::Folder},
    OptionDescription{.name = "--include",
                      .placeholder = "SUBDIR",
                      .help = "Index the files of this subfolder of the top folder, given by its "
                              "path within the top folder. Without it only the files in the top "
                              "folder itself are indexed.",
                      .completion = Completion::FolderInTop,
                      .repeatable = true},
    OptionDescription{.name = "--include-subfolders",
                      .help = "Index the subfolders of the included subfolders too."},
    OptionDescription{.name = "--exclude-top-files",
                      .help = "Leave out the files lying in the top folder itself."},
    OptionDescription{.name = "--exclude-file",
                      .placeholder = "RELPATH",
                      .help = "Leave out this file, given by its path within the top folder.",
                      .completion = Completion::FileInTop,
                      .repeatable = true},
    OptionDescription{.name = "--exclude-paths",
                      .placeholder = "\"FRAG,FRAG,...\"",
                      .help = "Leave out every file whose path holds one of these fragments, "
                              "separated by commas."},
    OptionDescription{.name = "--min-size",
                      .placeholder = "BYTES",
                      .help = "Leave out files smaller than this; 400 when not given, 0 for no "
                              "limit."},
    OptionDescription{.name = "--max-size-kb",
                      .placeholder = "KB",
                      .help = "Leave out files larger than this many kilobytes; 4000 when not "
                              "given, 0 for no limit."},
};

// index takes every project option plus --yes, while list-files takes kProjectOptions alone, so
// their options stay in step. Because Rest throws for any declared option left unread, the
// list-files command must read every project option too.
constexpr std::array kIndexOptions = Joined(
    kProjectOptions,
    std::array{OptionDescription{
        .name = "--yes",
        .help = "Answer yes to the run's questions, such as whether to overwrite an existing "
                "index."}});

// With a values list and no placeholder, an option still takes a value, and Placeholder shows the
// choices joined, e.g. "any|all|phrase".
constexpr std::array<std::string_view, 3> kSearchTypes{"any", "all", "phrase"};
constexpr std::array<std::string_view, 3> kReportKinds{"none", "text", "html"};
// The sizes are listed one by one so that completion can offer each of them.
constexpr std::array<std::string_view, 9> kExtractSizes{"1", "2", "3", "4", "5",
                                                        "6", "7", "8", "9"};

// --type, --report and --extract-size take a value through their values lists; --sort and the
// options after --extract-size are flags.
constexpr std::array kSearchOptions{
    OptionDescription{.name = "--index",
                      .placeholder = "FILE",
                      .help = "The index file to search, NAME_index.tovl.",
                      .completion = Completion::IndexFile,
                      .required = true},
    OptionDescription{.name = "--top",
                      .placeholder = "DIR",
                      .help = "The folder that holds the indexed files now.",
                      .completion = Completion::Folder,
                      .required = true},
    OptionDescription{.name = "--type",
                      .help = "Find the files holding any of the words, all of them, or the "
                              "words as an exact phrase; all when not given.",
                      .completion = Completion::Values,
                      .values = kSearchTypes},
    OptionDescription{.name = "--single",
                      .placeholder = "FILE",
                      .help = "Search only this indexed file, given by its path within the top "
                              "folder or in full.",
                      .completion = Completion::FileInTop},
    OptionDescription{.name = "--sort",
                      .help = "List the files found by how often the words occur in them."},
    OptionDescription{.name = "--report",
                      .help = "After the files found, print the text report, or write the HTML "
                              "report and print its path; none when not given.",
                      .completion = Completion::Values,
                      .values = kReportKinds},
    OptionDescription{.name = "--max-extracts",
                      .placeholder = "N",
                      .help = "Report at most N extracts of a file; no limit when not given."},
    OptionDescription{.name = "--extract-size",
                      .placeholder = "1..9",
                      .help = "The size of the extracts in the report; 5 when not given.",
                      .completion = Completion::Values,
                      .values = kExtractSizes},
    OptionDescription{.name = "--no-descriptions",
                      .help = "Leave the files' descriptions out of the report."},
    OptionDescription{.name = "--paths", .help = "Show each file's full path in the HTML report."},
    OptionDescription{.name = "--open",
                      .help = "Open the HTML report in the web browser once it is written."},
};

// --by-folder is a flag; --index takes a file.
constexpr std::array kListOptions{
    OptionDescription{.name = "--index",
                      .placeholder = "FILE",
                      .help = "The index file whose files are listed, NAME_index.tovl.",
                      .completion = Completion::IndexFile,
                      .required = true},
    OptionDescription{.name = "--by-folder",
                      .help = "List the files folder by folder, in the order they were indexed, "
                              "instead of alphabetically."},
};

// Only --log has a completion kind (a file); the three numeric options have none.
constexpr std::array kWatchOptions{
    OptionDescription{.name = "--settle",
                      .placeholder = "SECONDS",
                      .help = "Run a project again once its folders have had no change for this "
                              "long; 3 when not given."},
    OptionDescription{.name = "--least-interval",
                      .placeholder = "SECONDS",
                      .help = "Run a project at most once in this many seconds; 30 when not "
                              "given."},
    OptionDescription{.name = "--every",
                      .placeholder = "MINUTES",
                      .help = "When the system's limit of inotify watches leaves folders of a "
                              "project unwatched, run it again every MINUTES minutes instead; 10 "
                              "when not given."},
    OptionDescription{.name = "--log",
                      .placeholder = "FILE",
                      .help = "Append the lines and the errors to FILE, each with its time, "
                              "instead of printing them, keeping its last 1000 lines.",
                      .completion = Completion::File},
};

// Both options are flags; the settings files are given as operands instead.
constexpr std::array kInstallDesktopOptions{
    OptionDescription{.name = "--watch",
                      .help = "Also start tovl watch with the projects saved in the settings "
                              "files FILE.usri... at each login of the desktop session: writes "
                              "the autostart entry tovl-watch.desktop under $XDG_CONFIG_HOME "
                              "(else ~/.config) in autostart/. Its lines go to watch.log in the "
                              "program's data folder, TOVL under $XDG_DATA_HOME (else "
                              "~/.local/share)."},
    OptionDescription{
        .name = "--no-watch",
        .help =
            "Remove the autostart entry --watch wrote: tovl watch is no longer "
            "started with the desktop session. Given with --watch, the new entry takes its place."},
};

// The completion script uses the last kind again for every later place, so this single entry
// covers FILE.usri...; expand's two entries complete its two places separately.
constexpr std::array kWatchOperands{Completion::SettingsFile};
constexpr std::array kExpandOperands{Completion::IndexFile, Completion::File};
// Completes help's operand as a command name.
constexpr std::array kHelpOperands{Completion::Command};

// Adapters for commands whose functions do not have the (ConsoleHost&, int, char**) form that run
// takes; RunExpand does not use the host.
int RunExpand(ConsoleHost&, int argc, char** argv) { return ExpandCommand(argc, argv); }
int RunInstallDesktop(ConsoleHost& host, int argc, char** argv) {
  return InstallDesktopCommand(host, argc, argv);
}

// "--help", "-h" and "--version" are aliases, so FindCommand maps them, given as the first word,
// to help and version. Only search and list set loadsIndex.
constexpr std::array kCommands{
    CommandDescription{
        .name = "index",
        .description = "Build NAME_index.tovl and NAME_data.tovl in DIR from the files under "
                       "the top folder, for the project given by --project, --title, --top and "
                       "--out or saved in a settings file (--settings). Only a completed index "
                       "replaces an earlier one; an interrupt (Ctrl-C) or a termination signal "
                       "ends the run and leaves the earlier index as it was. It reads plain text, "
                       "HTML and other markup, mail files, RTF, and DOCX, PDF, OpenDocument "
                       "(text, spreadsheet, presentation) and EPUB documents; a PDF, "
                       "OpenDocument or EPUB document that cannot be read is indexed without "
                       "words and named, with the reason, on stderr at the end.",
        .options = kIndexOptions,
        .run = IndexCommand},
    CommandDescription{.name = "list-files",
                       .description =
                           "List the files an index run with the same options would read. It takes "
                           "the options of index but --yes and needs only those that choose the "
                           "files, so an index command can be tried first with list-files in its "
                           "place.",
                       .options = kProjectOptions,
                       .run = ListFilesCommand},
    CommandDescription{
        .name = "watch",
        .description = "Keep the index of each project saved by the index window current: "
                       "watch the folders a run reads (inotify) and, once a change has settled, "
                       "run the project again as index --yes --settings does, at a low "
                       "priority, printing one line for each run. The earlier index stays in "
                       "place until the new one is complete. Runs each project once at the "
                       "start; an interrupt (Ctrl-C) or a termination signal ends it, and a run "
                       "in progress as index ends.",
        .options = kWatchOptions,
        .operands = "FILE.usri...",
        .operandCompletions = kWatchOperands,
        .run = WatchCommand},
    CommandDescription{.name = "expand",
                       .description =
                           "Write the uncompressed text of an index file into a new or plain file, "
                           "or into a pipe or a terminal (/dev/stdout).",
                       .operands = "INDEX_FILE OUT_FILE",
                       .operandCompletions = kExpandOperands,
                       .run = RunExpand},
    CommandDescription{.name = "search",
                       .description =
                           "Search an index: the files found, then the report when asked for. A "
                           "word ending in * stands for every indexed word that begins with it "
                           "(with --type any).",
                       .options = kSearchOptions,
                       .operands = "WORDS...",
                       .run = SearchCommand,
                       .loadsIndex = true},
    CommandDescription{.name = "list",
                       .description =
                           "List the files an index holds, alphabetically or in the order they "
                           "were indexed.",
                       .options = kListOptions,
                       .run = ListCommand,
                       .loadsIndex = true},
    CommandDescription{.name = "install-desktop",
                       .description =
                           "Add the program to the desktop's menu of the person running it: writes "
                           "tovl.desktop and the program's icon under $XDG_DATA_HOME (else "
                           "~/.local/share). An installed package has done so for everyone.",
                       .options = kInstallDesktopOptions,
                       .operands = "[FILE.usri...]",
                       .operandCompletions = kWatchOperands,
                       .run = RunInstallDesktop},
    CommandDescription{.name = "help",
                       .aliases = {"--help", "-h"},
                       .description = "Show this text, or the usage and options of COMMAND.",
                       .operands = "[COMMAND]",
                       .operandCompletions = kHelpOperands,
                       .run = HelpCommand},
    CommandDescription{.name = "version",
                       .aliases = {"--version"},
                       .description = "Show the program's name and version.",
                       .run = VersionCommand},
};

}  // namespace

// E.g. --sort has neither a placeholder nor values, so it is a flag; --type has values, so it
// takes one.
bool TakesValue(const OptionDescription& option) {
  return !option.placeholder.empty() || !option.values.empty();
}

// The placeholder is preferred; otherwise the values are joined by "|", e.g. "none|text|html". A
// flag gives an empty string.
std::string Placeholder(const OptionDescription& option) {
  if (!option.placeholder.empty()) return std::string(option.placeholder);
  std::string joined;
  for (const std::string_view value : option.values) {
    if (!joined.empty()) joined += '|';
    joined += value;
  }
  return joined;
}

// A view of the static table, valid for the whole run of the program.
std::span<const CommandDescription> Commands() { return kCommands; }

// The name is compared first, then the aliases. Empty alias entries are skipped, so an empty first
// argument matches no command.
const CommandDescription* FindCommand(std::string_view name) {
  for (const CommandDescription& command : kCommands) {
    if (command.name == name) return &command;
    for (const std::string_view alias : command.aliases) {
      if (!alias.empty() && alias == name) return &command;
    }
  }
  return nullptr;
}

// Matching is exact, with no prefixes: "--to" is unknown. The pointer returned points into the
// table, and Arguments relies on that pointer's identity to match the options it was given and the
// ones it has read.
const OptionDescription* FindOption(const CommandDescription& command, std::string_view name) {
  for (const OptionDescription& option : command.options) {
    if (option.name == name) return &option;
  }
  return nullptr;
}

}  // namespace tovl
