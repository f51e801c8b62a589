#include "index/ProjectName.h"

#include <string>

#include "common/Host.h"

namespace tovl {

bool CheckProjectName(std::string_view name) {
  for (const char c : kInadmissibleProjectNameCharacters) {
    if (name.find(c) != std::string_view::npos) {
      MsgBox("The project name contains an inadmissible character: " + std::string(1, c),
             MsgButtons::OK, MsgIcon::Exclamation, "Project name");
      return false;
    }
  }
  return true;
}

}  // namespace tovl
