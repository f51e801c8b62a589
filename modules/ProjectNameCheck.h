#pragma once
#include <string_view>

namespace tovl {

// False, after a warning box naming the first inadmissible character, when the project name
// holds one.
bool CheckProjectName(std::string_view name);

}  // namespace tovl
