/*
 * Gives the lower-cased extension of a path's last component.
 */
#include "doctext/FileExtension.h"

#include "common/CharClasses.h"

namespace tovl {

std::string FileExtension(std::string_view path) {
  // With no "/", rfind gives npos, and npos + 1 wraps to 0, so the whole path is the name.
  const std::string_view name = path.substr(path.rfind('/') + 1);
  const std::size_t dot = name.rfind('.');
  return dot == std::string_view::npos ? std::string() : LowerCase(name.substr(dot + 1));
}

}  // namespace tovl
