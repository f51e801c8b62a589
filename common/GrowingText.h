#pragma once
// A text that one thread writes while another reads it: the writer fills one block of memory
// from its start and tells how far it has come; the reader waits for more. What has been told
// is never changed again.
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string_view>

namespace tovl {

class GrowingText {
 public:
  struct Seen {
    std::string_view text;  // all that is written so far
    std::size_t bound = 0;  // a size the text never passes
    bool ended = false;     // nothing more will come
  };

  // The writer: `size` bytes from `bytes` on are written (the same block every time, which
  // holds `bound` bytes at most).
  void Publish(const char* bytes, std::size_t size, std::size_t bound);
  // The writer is done, whatever it wrote.
  void End();

  // The reader: waits until more than `known` bytes are written or the writing has ended.
  Seen WaitBeyond(std::size_t known);

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  Seen seen_;
};

}  // namespace tovl
