#pragma once
#include <string_view>

namespace tovl {

// The characters a project name may not hold, in the order the check names them.
inline constexpr std::string_view kInadmissibleProjectNameCharacters = ":\\/,<>'&\"";

// The first character of kInadmissibleProjectNameCharacters that the name holds, or '\0'.
char InadmissibleProjectNameCharacter(std::string_view name);

}  // namespace tovl
