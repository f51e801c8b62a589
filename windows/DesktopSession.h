#pragma once
// The windows draw on a desktop session: an X or Wayland display, or the platform that
// QT_QPA_PLATFORM names. Without one the toolkit would end the program with a core dump and a
// message of its own; the person is told instead what is missing and that the command line
// works without a display.
#include <QApplication>
#include <memory>

namespace tovl {

// The exit status of the windows program when no desktop session can be reached.
inline constexpr int kNoDesktopStatus = 2;

// The application of the windows, connected to the desktop session. When none is named, tells
// the person on stderr and returns nullptr. When the one named cannot be reached, tells the
// person and ends the program with kNoDesktopStatus.
std::unique_ptr<QApplication> ConnectToDesktop(int& argc, char** argv);

}  // namespace tovl
