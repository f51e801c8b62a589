/*
 * Reads a command line against its command's description, then lets the command ask for each
 * option by name. Mistakes by the person typing the command (an unknown option, a missing value, a
 * value given to a flag) are kept as a refusal message: only the first is kept, and it is reported
 * by Rest. Mismatches between the code and the description throw UndeclaredOption instead. Every
 * read is recorded, and Rest, which is meant to be called after the reads, throws if a declared
 * option was never read.
 */
#include "cli/Arguments.h"

#include <algorithm>

namespace tovl {

// argv[1] picks the command, and the options start at argv[2]. An unknown command leaves command_
// null, which refuses every option.
Arguments::Arguments(int argc, char** argv) : command_(argc > 1 ? FindCommand(argv[1]) : nullptr) {
  bool optionsEnded = false;
  for (int i = 2; i < argc; ++i) {
    const std::string_view argument = argv[i];
    // After "--", and for any argument not starting with "--", the argument is a plain word; e.g.
    // "-x" is kept as a word.
    if (optionsEnded || !argument.starts_with("--")) {
      words_.emplace_back(argument);
      continue;
    }
    if (argument == "--") {
      optionsEnded = true;
      continue;
    }
    if (argument == kHelpOption) {
      helpAsked_ = true;
      continue;
    }
    const std::size_t equals = argument.find('=');
    const std::string_view name = argument.substr(0, equals);
    const OptionDescription* option = command_ ? FindOption(*command_, name) : nullptr;
    const bool valueJoined = equals != std::string_view::npos;
    // A value-taking option given last with no "=" has no value to take and is refused; "--top="
    // is accepted, with an empty value.
    const bool valueMissing = option && TakesValue(*option) && !valueJoined && i + 1 == argc;
    const bool valueUnwanted = option && !TakesValue(*option) && valueJoined;
    if (option == nullptr || valueMissing || valueUnwanted) {
      // Only the first problem is kept; scanning goes on so that the words and later options are
      // still collected.
      if (refusal_.empty())
        refusal_ = "unknown or incomplete option \"" + std::string(argument) + "\"";
      continue;
    }
    std::string value;
    if (valueJoined) value = argument.substr(equals + 1);
    else if (TakesValue(*option)) value = argv[++i];
    given_.push_back({option, std::move(value)});
  }
}

const OptionDescription& Arguments::Asked(std::string_view name, bool withValue) {
  const OptionDescription* option = command_ ? FindOption(*command_, name) : nullptr;
  const std::string command = command_ ? std::string(command_->name) : std::string("?");
  if (option == nullptr) {
    throw UndeclaredOption("tovl " + command + " reads " + std::string(name) +
                           ", which its description lacks");
  }
  if (TakesValue(*option) != withValue) {
    throw UndeclaredOption("tovl " + command + " reads " + std::string(name) + " as " +
                           (withValue ? "taking a value" : "a flag") + ", unlike its description");
  }
  // Recording the read is what lets Rest check that every declared option was asked for.
  read_.push_back(option);
  return *option;
}

std::vector<std::string> Arguments::Values(std::string_view name) {
  const OptionDescription& option = Asked(name, true);
  std::vector<std::string> values;
  for (const Given& given : given_) {
    if (given.option == &option) values.push_back(given.value);
  }
  return values;
}

std::optional<std::string> Arguments::Value(std::string_view name) {
  std::vector<std::string> values = Values(name);
  if (values.empty()) return std::nullopt;
  // When an option is given more than once, the last value given wins.
  return std::move(values.back());
}

bool Arguments::Flag(std::string_view name) {
  const OptionDescription& option = Asked(name, false);
  return std::any_of(given_.begin(), given_.end(),
                     [&](const Given& given) { return given.option == &option; });
}

// Every declared option must have been read before this call, or it throws; the refusal is only
// reported after that check.
std::vector<std::string> Arguments::Rest(std::string& error) {
  if (command_ != nullptr) {
    for (const OptionDescription& option : command_->options) {
      if (std::find(read_.begin(), read_.end(), &option) == read_.end()) {
        throw UndeclaredOption("tovl " + std::string(command_->name) + " never reads " +
                               std::string(option.name) + ", which its description declares");
      }
    }
  }
  if (!refusal_.empty()) {
    error = refusal_;
    return {};
  }
  return words_;
}

}  // namespace tovl
