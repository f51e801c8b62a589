#pragma once
// A request from outside the program to stop what it is doing: the command line turns an
// interrupt or termination signal into it. The console's views read it as the Quit button;
// work that never asks them (compressing, expanding) looks at it between its blocks.
namespace tovl {

// Safe to call from a signal handler.
void RequestInterrupt();
bool InterruptRequested();

}  // namespace tovl
