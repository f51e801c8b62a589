/*
 * Publish and End change the shared Seen under the mutex, then wake one waiter; WaitBeyond sleeps
 * until the text outgrows what the caller knows or has ended, and returns that state.
 */
#include "common/GrowingText.h"

namespace tovl {

void GrowingText::Publish(const char* bytes, std::size_t size, std::size_t bound) {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    seen_.text = std::string_view(bytes, size);
    seen_.bound = bound;
  }
  changed_.notify_one();
}

void GrowingText::End() {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    seen_.ended = true;
  }
  changed_.notify_one();
}

GrowingText::Seen GrowingText::WaitBeyond(std::size_t known) {
  std::unique_lock<std::mutex> lock(mutex_);
  changed_.wait(lock, [&] { return seen_.ended || seen_.text.size() > known; });
  return seen_;
}

}  // namespace tovl
