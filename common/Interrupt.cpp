/*
 * Keeps the interrupt request in one lock-free atomic flag, set and read with relaxed ordering;
 * nothing here ever clears it.
 */
#include "common/Interrupt.h"

#include <atomic>

namespace tovl {
namespace {

std::atomic<bool> requested{false};
static_assert(std::atomic<bool>::is_always_lock_free, "a signal handler sets the request");

}  // namespace

void RequestInterrupt() { requested.store(true, std::memory_order_relaxed); }

bool InterruptRequested() { return requested.load(std::memory_order_relaxed); }

}  // namespace tovl
