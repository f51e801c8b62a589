// The usage, the manual page and the bash completion are written from one description of the
// commands: each of them tells of every command and every option the option reader takes.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "cli/BashCompletion.h"
#include "cli/Commands.h"
#include "cli/ManualPage.h"
#include "cli/Usage.h"

namespace tovl {
namespace {

// The text from `start` up to the next `end` after it ("" when `start` is not there).
std::string Between(const std::string& text, const std::string& start, const std::string& end) {
  // When `start` is absent the result is "", which the EXPECT_NE checks below report as a missing
  // command.
  const std::size_t from = text.find(start);
  if (from == std::string::npos) return "";
  // The search for `end` starts after `start`, because `end` may be a prefix of `start`: the
  // synopsis start "\n  tovl search " begins with the end "\n  tovl ". When no `end` follows, find
  // yields npos and substr keeps everything to the end of the text.
  return text.substr(from, text.find(end, from + start.size()) - from);
}

// A name as the manual page writes it: "\-\-index".
std::string InRoff(std::string_view name) {
  std::string roff;
  // Each '-' becomes "\-" and every other character is copied, so "--index" becomes "\-\-index".
  for (const char c : name) roff += c == '-' ? std::string("\\-") : std::string(1, c);
  return roff;
}

TEST(CommandDescription, TheUsageTheManualPageAndTheCompletionTellOfEveryOption) {
  const std::string usage = UsageText();
  const std::string page = ManualPage("/usr/share/tovl");
  const std::string completion = BashCompletion();
  for (const CommandDescription& command : Commands()) {
    const std::string name(command.name);
    SCOPED_TRACE(name);
    const std::string help = CommandUsage(command);
    const bool bare = command.options.empty() && command.operands.empty();
    // A command with no options and no operands ends its synopsis line right after its name, so
    // the start ends in "\n" rather than a blank.
    const std::string synopsis =
        Between(usage, "\n  tovl " + name + (bare ? "\n" : " "), "\n  tovl ");
    // The section runs up to the next roff ".S" macro, which is the next subsection or section
    // heading.
    const std::string section = Between(page, ".SS \"tovl " + InRoff(name) + "\"\n", ".S");
    const std::string completed = Between(completion, name + ")\n", " esac ;;\n");
    EXPECT_NE(synopsis, "");
    EXPECT_NE(section, "");
    EXPECT_NE(completed, "");
    std::string commandNames = " ";
    // substr(12) drops the 12 characters of "compgen -W '". The blanks added at both ends let find
    // match whole words only.
    commandNames.append(Between(completion, "compgen -W '", "'").substr(12)).append(" ");
    EXPECT_NE(commandNames.find(" " + name + " "), std::string::npos) << commandNames;
    std::string options = " ";
    // substr(9) drops "options='". Every list must hold --help, though commands never declare it.
    options.append(Between(completed, "options='", "'\n").substr(9)).append(" ");
    EXPECT_NE(options.find(" --help "), std::string::npos) << options;
    for (const OptionDescription& option : command.options) {
      const std::string optionName(option.name);
      SCOPED_TRACE(optionName);
      std::string given = optionName;
      if (TakesValue(option)) given.append(" ").append(Placeholder(option));
      EXPECT_NE(synopsis.find(given), std::string::npos);
      EXPECT_NE(help.find("\n  " + optionName), std::string::npos);
      EXPECT_NE(section.find(".TP\n\\fB" + InRoff(option.name) + "\\fR"), std::string::npos);
      EXPECT_NE(options.find(" " + optionName + " "), std::string::npos) << options;
      if (!option.values.empty()) {
        std::string values;
        // The values are joined with single blanks, so values x and y give "x y".
        for (const std::string_view value : option.values) {
          if (!values.empty()) values += ' ';
          values += value;
        }
        EXPECT_NE(completed.find(optionName + ") kind=values values='" + values + "'"),
                  std::string::npos)
            << completed;
      }
    }
  }
}

TEST(CommandDescription, NamesAreWellFormedAndUnique) {
  std::set<std::string_view> commandNames;
  for (const CommandDescription& command : Commands()) {
    SCOPED_TRACE(command.name);
    // insert().second is false for a duplicate name.
    EXPECT_TRUE(commandNames.insert(command.name).second);
    EXPECT_FALSE(command.description.empty());
    EXPECT_NE(command.run, nullptr);
    // FindCommand must return this very entry, not an equal one.
    EXPECT_EQ(FindCommand(command.name), &command);
    std::set<std::string_view> optionNames;
    for (const OptionDescription& option : command.options) {
      SCOPED_TRACE(option.name);
      EXPECT_TRUE(option.name.starts_with("--"));
      EXPECT_EQ(option.name.find_first_of("= "), std::string_view::npos);
      EXPECT_NE(option.name, kHelpOption);
      EXPECT_TRUE(optionNames.insert(option.name).second);
      EXPECT_FALSE(option.help.empty());
      // A Values completion and a non-empty value list go together, one never without the other.
      EXPECT_EQ(option.completion == Completion::Values, !option.values.empty());
      EXPECT_EQ(FindOption(command, option.name), &option);
    }
  }
}

}  // namespace
}  // namespace tovl
