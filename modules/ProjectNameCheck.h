#pragma once
#include <string_view>

namespace tovl {

class Host;

// False, after a warning box of the host naming the first inadmissible character, when the
// project name holds one.
bool CheckProjectName(Host& host, std::string_view name);

}  // namespace tovl
