// The habits of GNU programs the command line keeps: --version and --help everywhere, and an
// unknown option that names itself; and every command reading exactly the options its
// description declares, which the usage, the manual page and the completion are written from.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "RunProgram.h"
#include "ScopedEnv.h"
#include "TempFolder.h"
#include "cli/Commands.h"
#include "cli/Usage.h"
#include "common/SpecifySoftware.h"
#include "modules/IndexSettings.h"

namespace tovl {
namespace {

TEST(CommandLineConventions, VersionAndHelpPrintOnStandardOutputAndEndWith0) {
  struct Case {
    std::string arguments;
    std::string out;
  };
  const std::string version = "tovl (Quorvex File Search) " + VersionText() + "\n";
  const std::vector<Case> cases = {
      {"--version", version},
      {"version", version},
      {"--help", UsageText()},
      {"-h", UsageText()},
      {"help", UsageText()},
      {"help search", CommandUsage(*FindCommand("search"))},
      {"--help list", CommandUsage(*FindCommand("list"))},
      {"search --help", CommandUsage(*FindCommand("search"))},
      {"index --project p --help --top /nowhere", CommandUsage(*FindCommand("index"))},
      {"expand --help", CommandUsage(*FindCommand("expand"))},
      {"install-desktop --help", CommandUsage(*FindCommand("install-desktop"))},
      {"version --help", CommandUsage(*FindCommand("version"))},
  };
  TempFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments);
    const Finished run =
        RunProgram(folder, "env -u DISPLAY -u WAYLAND_DISPLAY " + kTovl + " " + c.arguments);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, "");
  }
}

TEST(CommandLineConventions, ACommandsUsageShowsEachOfItsOptions) {
  const std::string usage = CommandUsage(*FindCommand("search"));
  EXPECT_TRUE(
      usage.starts_with("Usage: tovl search --index FILE --top DIR [--type any|all|phrase]\n"))
      << usage;
  EXPECT_NE(usage.find("\n  --type any|all|phrase\n                        Find the files"),
            std::string::npos)
      << usage;
  EXPECT_NE(usage.find("\n  --help                Show this help and end.\n"), std::string::npos)
      << usage;
}

// What cannot be read is named, with where to look; nothing runs.
TEST(CommandLineConventions, WhatCannotBeReadIsNamedWithAPointerToHelp) {
  struct Case {
    std::string arguments;
    std::string err;
  };
  const std::vector<Case> cases = {
      {"search --index x_index.tovl --bogus garden",
       "tovl search: unknown or incomplete option \"--bogus\"\n"
       "Try \"tovl search --help\" for more information.\n"},
      {"search garden --index",
       "tovl search: unknown or incomplete option \"--index\"\n"
       "Try \"tovl search --help\" for more information.\n"},
      {"list --by-folder=yes --index x_index.tovl",
       "tovl list: unknown or incomplete option \"--by-folder=yes\"\n"
       "Try \"tovl list --help\" for more information.\n"},
      {"list-files --yes --top /nowhere",
       "tovl list-files: unknown or incomplete option \"--yes\"\n"
       "Try \"tovl list-files --help\" for more information.\n"},
      {"index --project p stray",
       "tovl index: unexpected word \"stray\"\nTry \"tovl index --help\" for more information.\n"},
      {"version 2",
       "tovl version: unexpected word \"2\"\nTry \"tovl version --help\" for more information.\n"},
      {"help nothing", "tovl help: unknown command \"nothing\"\n\n" + UsageText()},
      {"--nothing", "tovl: unknown command \"--nothing\"\n\n" + UsageText()},
  };
  TempFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments);
    const Finished run = RunProgram(folder, kTovl + " " + c.arguments);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, c.err);
  }
}

// A value for an option, as a person would give it: the first of its values, a folder that is
// there, an index file's name, a small number.
std::string SampleValue(const OptionDescription& option, const TempFolder& folder) {
  switch (option.completion) {
    case Completion::Values: return std::string(option.values.front());
    case Completion::Folder: return folder.Path() + "docs";
    case Completion::FolderInTop: return "sub";
    case Completion::IndexFile: return folder.Path() + "none_index.tovl";
    case Completion::SettingsFile: return folder.Path() + "saved.usri";
    case Completion::File:
    case Completion::FileInTop: return "sub/a.txt";
    case Completion::Command:
    case Completion::Nothing: break;
  }
  return "1";
}

// The command lines that give a command every option it declares: one with the first value of
// each value list, then one for each further value.
std::vector<std::vector<std::string>> EveryOptionGiven(const CommandDescription& command,
                                                       const TempFolder& folder) {
  std::vector<std::string> all{std::string(command.name)};
  for (const OptionDescription& option : command.options) {
    all.emplace_back(option.name);
    if (TakesValue(option)) all.push_back(SampleValue(option, folder));
  }
  if (!command.operands.empty()) {
    const bool settingsFiles = command.operandCompletions.size() == 1 &&
                               command.operandCompletions.front() == Completion::SettingsFile;
    all.push_back(settingsFiles ? folder.Path() + "saved.usri" : "garden");
  }
  std::vector<std::vector<std::string>> lines{all};
  for (const OptionDescription& option : command.options) {
    const std::size_t value = std::find(all.begin(), all.end(), option.name) - all.begin() + 1;
    for (std::size_t i = 1; i < option.values.size(); ++i) {
      lines.push_back(all);
      lines.back()[value] = option.values[i];
    }
  }
  return lines;
}

// Each command runs with every option its description declares, each value of a value list in
// turn: its code reads each of them and no other (a drift ends the program with status 70 and
// an internal error), and takes what it was given.
TEST(CommandLineConventions, EveryCommandReadsExactlyTheOptionsItDeclares) {
  TempFolder folder;
  folder.Write("docs/sub/a.txt", "An old garden wall.\r\n");
  IndexProject saved;
  saved.txbOutputFolder = folder.Path();
  ASSERT_TRUE(SaveIndexSettings(folder.Path() + "saved.usri", saved).Ok());
  const ScopedEnv dataHome("XDG_DATA_HOME", folder.Path() + "data");
  const ScopedEnv configHome("XDG_CONFIG_HOME", folder.Path() + "config");
  for (const CommandDescription& command : Commands()) {
    if (command.options.empty()) continue;
    for (const std::vector<std::string>& line : EveryOptionGiven(command, folder)) {
      std::string arguments;
      for (const std::string& argument : line) arguments += " '" + argument + "'";
      SCOPED_TRACE(arguments);
      // tovl watch goes on until it is interrupted.
      const std::string until = command.name == "watch" ? "timeout -s INT 1 " : "";
      const Finished run = RunProgram(folder, until + kTovl + arguments);
      EXPECT_TRUE(run.exited);
      EXPECT_NE(run.status, 70) << run.err;
      EXPECT_EQ(run.err.find("internal error"), std::string::npos) << run.err;
      EXPECT_EQ(run.err.find("tovl " + std::string(command.name) + ":"), std::string::npos)
          << run.err;
    }
  }
}

}  // namespace
}  // namespace tovl
