#pragma once
// The host: the one way the module controllers talk to the person using the program; the
// engine below them never does. The windows, the command line and the tests each provide one.
// Every text crossing this interface is Windows-1252 (see common/Cp1252.h), a path inside one
// in the form PathText gives; a host converts where a person reads it. A host is the pace of
// the modules' long operations: its DoEvents lets the window breathe.
#include <string>
#include <string_view>

#include "common/Pace.h"
#include "modules/LargeDisplay.h"

namespace tovl {

enum class MsgButtons { OK, OKCancel, YesNo };
enum class MsgIcon { None, Information, Exclamation, Critical, Question };
enum class MsgAnswer { OK, Cancel, Yes, No };

class Host : public Pace {
 public:
  // A message box: the text, its buttons and icon, its title; returns the button chosen.
  virtual MsgAnswer MsgBox(std::string_view text, MsgButtons buttons, MsgIcon icon,
                           std::string_view title) = 0;

  // The large display window's text.
  virtual LargeDisplay& Display() = 0;
  // A path inside a text of this host (a box, the results box, the large display): in the form
  // its large display holds one.
  std::string PathText(std::string_view path) { return Display().PathText(path); }

  // Opens a file with the program the system associates with it (a finished report); a host
  // that can tells the person when this fails.
  virtual void OpenFileWithProgram(const std::string& path) = 0;
};

}  // namespace tovl
