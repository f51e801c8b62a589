#pragma once
// What the commands print: the program's texts, which are Windows-1252, as UTF-8 on stdout.
#include <string_view>

namespace tovl {

void Print(std::string_view cp1252Text);

}  // namespace tovl
