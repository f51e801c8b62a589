#pragma once
// SIGINT and SIGTERM ask the running command to quit, as the windows' Quit button does: the
// first one sets the interrupt request that the console's views read as the Quit button, so
// that the command ends at its next look and removes what it has not finished writing; a
// second one ends the program at once.
#include <string_view>

namespace tovl {

void TreatSignalsAsQuit();

// For the tests: when the environment's TOVL_TEST_SIGNAL_AT holds "N TEXT", the signal N is
// raised as the console's index view is given the text TEXT, a point the test chooses in the
// work's course.
void RaiseTestSignalAt(std::string_view text);

}  // namespace tovl
