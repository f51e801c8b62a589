#pragma once
// The command line's large display: it takes the text whole, whatever its length, and holds a
// path marked for the terminal, which is given the path's own bytes.
#include "cli/Print.h"
#include "modules/LargeDisplay.h"

namespace tovl {

class ConsoleDisplay final : public LargeDisplay {
 public:
  ConsoleDisplay() : LargeDisplay(kNoLimit) {}
  std::string PathText(std::string_view path) const override { return MarkedPath(path); }
};

}  // namespace tovl
