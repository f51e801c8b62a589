#include "common/HugePageHeap.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

namespace tovl {

void PlaceHeapOnHugePages() {
#ifdef MADV_HUGEPAGE
  constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;
  // Address space only: pages are taken as they are first written.
  constexpr int kHeapReserve = 256 << 20;
  ::mallopt(M_MMAP_THRESHOLD, kHeapReserve);
  ::mallopt(M_TOP_PAD, kHeapReserve);
  ::mallopt(M_TRIM_THRESHOLD, kHeapReserve);
  // A block beyond the heap's first pad makes it grow by the reserve now.
  void* probe = std::malloc(kHugePage);
  const auto from = (reinterpret_cast<std::uintptr_t>(probe) + kHugePage - 1) & ~(kHugePage - 1);
  const auto to = reinterpret_cast<std::uintptr_t>(::sbrk(0)) & ~(kHugePage - 1);
  // Only where the probe came from the heap's own range (the heap may live elsewhere).
  if (probe != nullptr && reinterpret_cast<std::uintptr_t>(probe) < to && from < to) {
    ::madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
  }
  std::free(probe);
#endif
}

}  // namespace tovl
