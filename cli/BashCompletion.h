#pragma once
// The completion of tovl's command line in bash, written from the description of the commands
// (cli/Commands.h): commands, options, the values an option takes, and files and folders where
// an option or a plain word names one.
#include <string>

namespace tovl {

// A script for bash to read, defining the function _tovl and naming it as the completion of tovl.
std::string BashCompletion();

}  // namespace tovl
