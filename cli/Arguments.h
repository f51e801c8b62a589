#pragma once
// A small reader of command-line options: "--name value", "--flag", and plain words.
#include <optional>
#include <string>
#include <vector>

namespace tovl {

class Arguments {
 public:
  Arguments(int argc, char** argv, int first);

  // Takes "--name VALUE" (the last one given); nullopt when absent.
  std::optional<std::string> Value(const std::string& name);
  // Takes every "--name VALUE".
  std::vector<std::string> Values(const std::string& name);
  // Takes "--name".
  bool Flag(const std::string& name);
  // What is left once every option is taken: the plain words. An unknown option left over is
  // reported as an error.
  std::vector<std::string> Rest(std::string& error);

 private:
  std::vector<std::string> args_;
  std::vector<bool> taken_;
};

}  // namespace tovl
