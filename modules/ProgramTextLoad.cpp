/*
 * Loads the program texts from the program's data folder; any result below 1 is told in a critical
 * box of the host.
 */
#include "modules/ProgramTextLoad.h"

#include <string>

#include "common/Language.h"
#include "common/ProgramFolder.h"

namespace tovl {

bool LoadProgramText(Host& host, std::string_view fileName) {
  const std::string fullPath = ProgramDataFile(fileName);
  const std::int32_t result = LoadProgramTextFile(fullPath);
  if (result >= 1) return true;
  host.MsgBox(ProgramTextLoadMessage(result, fullPath), MsgButtons::OK, MsgIcon::Critical, "");
  return false;
}

}  // namespace tovl
