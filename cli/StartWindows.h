#pragma once

namespace tovl {

// The windows program, beside this one. The command line never loads the window toolkit: it
// hands the process over to that program instead.
inline constexpr const char* kWindowsProgram = "tovl-desktop";

// Replaces this process with the windows program; returns only when that cannot be started,
// with the exit status to end with (the person has been told why).
int StartWindows();

}  // namespace tovl
