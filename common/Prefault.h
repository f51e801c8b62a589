#pragma once
// Large arrays filled right after they are made (a loaded lexicon) have their pages taken from
// the system in one call instead of one page at a time as they are first written.
#include <cstddef>

namespace tovl {

// Asks for the pages under [data, data + size) now; nothing happens where the system cannot.
void Prefault(void* data, std::size_t size);

}  // namespace tovl
