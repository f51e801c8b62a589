/*
 * Finds an inadmissible character in a project name and, when there is one, names it in a warning
 * box of the host.
 */
#include "modules/ProjectNameCheck.h"

#include <string>

#include "index/ProjectName.h"
#include "modules/Host.h"

namespace tovl {

bool CheckProjectName(Host& host, std::string_view name) {
  const char inadmissible = InadmissibleProjectNameCharacter(name);
  if (inadmissible == '\0') return true;
  host.MsgBox(
      "The project name contains an inadmissible character: " + std::string(1, inadmissible),
      MsgButtons::OK, MsgIcon::Exclamation, "Project name");
  return false;
}

}  // namespace tovl
