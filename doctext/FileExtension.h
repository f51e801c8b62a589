#pragma once
#include <string>
#include <string_view>

namespace tovl {

// The lower-cased text after the last "." of the file name; "" when it has none.
std::string FileExtension(std::string_view path);

}  // namespace tovl
