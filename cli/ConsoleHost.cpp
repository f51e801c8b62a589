#include "cli/ConsoleHost.h"

#include <cstdio>
#include <string>

#include "common/Cp1252.h"

namespace tovl {

MsgAnswer ConsoleHost::MsgBox(std::string_view text, MsgButtons buttons, MsgIcon,
                              std::string_view title) {
  std::string line = Cp1252ToUtf8(title);
  line += ": ";
  line += Cp1252ToUtf8(text);
  line += '\n';
  std::fputs(line.c_str(), stderr);
  switch (buttons) {
    case MsgButtons::OK: return MsgAnswer::OK;
    case MsgButtons::OKCancel: return answerYes_ ? MsgAnswer::OK : MsgAnswer::Cancel;
    case MsgButtons::YesNo: return answerYes_ ? MsgAnswer::Yes : MsgAnswer::No;
  }
  return MsgAnswer::OK;
}

}  // namespace tovl
