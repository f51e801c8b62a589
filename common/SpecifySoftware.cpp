/*
 * Builds the displayed version text from the build's version string, and reads it back as a
 * number.
 */
#include "common/SpecifySoftware.h"

#include <cmath>

#include "common/StrProc.h"

namespace tovl {

std::string VersionText(std::string_view version) {
  const std::size_t majorEnd = version.find('.');
  const std::string_view major = version.substr(0, majorEnd);
  const std::string_view rest =
      majorEnd == std::string_view::npos ? std::string_view() : version.substr(majorEnd + 1);
  const std::string_view minor = rest.substr(0, rest.find('.'));
  // A version with no minor part gets "0": "7" gives "7.06".
  return std::string(major) + "." + std::string(minor.empty() ? "0" : minor) + "6";
}

std::string VersionText() { return VersionText(TOVL_VERSION); }

int VersionTimes100() { return static_cast<int>(std::lround(Val(VersionText()) * 100)); }

}  // namespace tovl
