/*
 * Finds a forbidden character in a project name.
 */
#include "index/ProjectName.h"

namespace tovl {

char InadmissibleProjectNameCharacter(std::string_view name) {
  // The list's order decides, so "a/b:c" gives ':'.
  for (const char c : kInadmissibleProjectNameCharacters) {
    if (name.find(c) != std::string_view::npos) return c;
  }
  return '\0';
}

}  // namespace tovl
