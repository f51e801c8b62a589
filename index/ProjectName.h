#pragma once
#include <string_view>

namespace tovl {

// The characters a project name may not hold, in the order the check names them.
inline constexpr std::string_view kInadmissibleProjectNameCharacters = ":\\/,<>'&\"";

// False, after a warning box naming the first inadmissible character, when the name holds one.
bool CheckProjectName(std::string_view name);

}  // namespace tovl
