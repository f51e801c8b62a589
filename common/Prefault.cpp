/*
 * Takes the pages of a range for writing in one madvise call, where the system offers it.
 */
#include "common/Prefault.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

namespace tovl {

void Prefault(void* data, std::size_t size) {
#ifdef MADV_POPULATE_WRITE
  static const auto pageSize = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
  // madvise needs a page-aligned start, so the address is rounded down: 5000 with 4096-byte pages
  // gives 4096.
  const auto begin = reinterpret_cast<std::uintptr_t>(data) & ~(pageSize - 1);
  const auto end = reinterpret_cast<std::uintptr_t>(data) + size;
  if (size == 0 || end <= begin) return;
  ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_WRITE);
#else
  (void)data;
  (void)size;
#endif
}

}  // namespace tovl
