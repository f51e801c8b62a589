#include "cli/Arguments.h"

namespace tovl {

Arguments::Arguments(int argc, char** argv, int first) {
  for (int i = first; i < argc; ++i) args_.emplace_back(argv[i]);
  taken_.assign(args_.size(), false);
}

std::vector<std::string> Arguments::Values(const std::string& name) {
  std::vector<std::string> values;
  for (std::size_t i = 0; i + 1 < args_.size(); ++i) {
    if (!taken_[i] && args_[i] == name) {
      values.push_back(args_[i + 1]);
      taken_[i] = taken_[i + 1] = true;
      ++i;
    }
  }
  return values;
}

std::optional<std::string> Arguments::Value(const std::string& name) {
  std::vector<std::string> values = Values(name);
  if (values.empty()) return std::nullopt;
  return values.back();
}

bool Arguments::Flag(const std::string& name) {
  bool found = false;
  for (std::size_t i = 0; i < args_.size(); ++i) {
    if (!taken_[i] && args_[i] == name) found = taken_[i] = true;
  }
  return found;
}

std::vector<std::string> Arguments::Rest(std::string& error) {
  std::vector<std::string> rest;
  for (std::size_t i = 0; i < args_.size(); ++i) {
    if (taken_[i]) continue;
    if (args_[i].starts_with("--")) {
      error = "unknown or incomplete option \"" + args_[i] + "\"";
      return {};
    }
    rest.push_back(args_[i]);
  }
  return rest;
}

}  // namespace tovl
