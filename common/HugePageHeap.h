#pragma once
// Memory for a program that fills a large index in memory right after it starts: every fresh
// page costs the system a fault, and a large index touches thousands of them. With the heap on
// huge pages (2 MiB), one fault serves what took 512.
namespace tovl {

// Reserves room for the heap and asks the system to back it with huge pages where it can; large
// blocks are taken from the heap too. Call first thing, before memory is in use; nothing
// changes where the system offers no huge pages.
void PlaceHeapOnHugePages();

}  // namespace tovl
