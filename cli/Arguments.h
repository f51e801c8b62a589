#pragma once
// The options of one command, read as its description declares them (cli/Commands.h), the way
// GNU programs read theirs: "--name VALUE" or "--name=VALUE", "--flag", plain words anywhere
// between them, "--" before words that are no options, and "--help".
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "cli/Commands.h"

namespace tovl {

// A command asked for an option its description does not declare, or as a flag when it takes a
// value or the other way round, or left a declared one unread: the code and the description of
// the command line have drifted apart.
class UndeclaredOption : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

class Arguments {
 public:
  // The command line's options from argv[2] on, for the command argv[1] names.
  Arguments(int argc, char** argv);

  // Whether --help was given.
  bool HelpAsked() const { return helpAsked_; }
  // Why the options cannot be read: an unknown option, or one without its value, or a value
  // given to a flag; empty when they can.
  const std::string& Refusal() const { return refusal_; }
  // The plain words.
  const std::vector<std::string>& Words() const { return words_; }

  // The value of "--name" (the last one given); nullopt when absent.
  std::optional<std::string> Value(std::string_view name);
  // Every value of "--name", in the order given.
  std::vector<std::string> Values(std::string_view name);
  // Whether "--name" was given.
  bool Flag(std::string_view name);
  // The plain words, once every option the command declares has been read; the refusal, if
  // any, goes into `error`.
  std::vector<std::string> Rest(std::string& error);

 private:
  struct Given {
    const OptionDescription* option;
    std::string value;
  };

  const OptionDescription& Asked(std::string_view name, bool withValue);

  const CommandDescription* command_;
  std::vector<Given> given_;
  std::vector<std::string> words_;
  std::vector<const OptionDescription*> read_;
  std::string refusal_;
  bool helpAsked_ = false;
};

}  // namespace tovl
