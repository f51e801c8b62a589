#include "common/HugePageHeap.h"

#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace tovl {

void PlaceHeapOnHugePages() {
#if defined(__GLIBC__) && defined(MADV_HUGEPAGE)
  constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;
  // Address space only: pages are taken as they are first written.
  constexpr int kHeapReserve = 256 << 20;
  constexpr int kDefaultPad = 128 << 10;
  // Under a tight limit of address space the reserve would take what the work needs.
  rlimit limit{};
  if (::getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
      limit.rlim_cur < 4 * rlim_t{kHeapReserve}) {
    return;
  }
  // Large blocks are taken from the heap too, and the heap keeps its room when they are freed.
  ::mallopt(M_MMAP_THRESHOLD, kHeapReserve);
  ::mallopt(M_TRIM_THRESHOLD, 2 * kHeapReserve);
  // A block beyond the heap's first pad makes it grow by the reserve now, once.
  ::mallopt(M_TOP_PAD, kHeapReserve);
  void* probe = std::malloc(kHugePage);
  ::mallopt(M_TOP_PAD, kDefaultPad);
  const auto at = reinterpret_cast<std::uintptr_t>(probe);
  const auto from = (at + kHugePage - 1) & ~(kHugePage - 1);
  const auto to = reinterpret_cast<std::uintptr_t>(::sbrk(0)) & ~(kHugePage - 1);
  // Only where the probe came from the heap's own range (the heap may live elsewhere).
  const bool placed = probe != nullptr && at < to && from < to &&
                      ::madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE) == 0;
  if (!placed) {
    ::mallopt(M_MMAP_THRESHOLD, kDefaultPad);
    ::mallopt(M_TRIM_THRESHOLD, 2 * kDefaultPad);
  }
  std::free(probe);
#endif
}

}  // namespace tovl
