#pragma once
// Controls are found by their names in the windows' tables: a control's object name is that
// name ("txbTopFolder", "cmdClear(2)").
#include <QString>
#include <string_view>

namespace tovl {

inline QString ObjectName(std::string_view name) {
  return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

// The control, named.
template <typename Control>
Control* Named(Control* control, std::string_view name) {
  control->setObjectName(ObjectName(name));
  return control;
}

}  // namespace tovl
