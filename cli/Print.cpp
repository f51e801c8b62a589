#include "cli/Print.h"

#include <cstdio>
#include <string>

#include "common/Cp1252.h"

namespace tovl {

void Print(std::string_view cp1252Text) {
  const std::string text = Cp1252ToUtf8(cp1252Text);
  std::fwrite(text.data(), 1, text.size(), stdout);
}

}  // namespace tovl
