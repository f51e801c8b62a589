#pragma once
// Converts documents ahead of their reader on worker threads and hands the results back in the
// order the documents were added, so that what the reader makes of them does not depend on how
// many workers there are or which of them finished first. A worker never gets more than `ahead`
// documents in front of the reader, which bounds the memory the converted texts take.
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "common/Status.h"
#include "doctext/DocumentKind.h"
#include "doctext/DocumentText.h"

namespace tovl {

class ConversionWorkers {
 public:
  struct Result {
    std::string path;
    Status status;  // the converter's
    DocumentText text;
  };

  // Starts `workers` threads (at least one).
  explicit ConversionWorkers(int workers, std::size_t ahead = 4,
                             const ConversionBounds& bounds = {});
  // Stops (as Stop does) and waits for the workers.
  ~ConversionWorkers();
  ConversionWorkers(const ConversionWorkers&) = delete;
  ConversionWorkers& operator=(const ConversionWorkers&) = delete;

  // Adds a document of a kind that is converted.
  void Add(std::string path, DocumentKind kind);
  // No document is added after this one.
  void Finish();

  // The result of the next document in the order added, waiting for it; nullopt once every
  // document added before Finish has been handed back, or after Stop.
  std::optional<Result> Next();

  // Ends the conversions under way as soon as they can end and hands back nothing more; may be
  // called from any thread.
  void Stop();

 private:
  struct Job {
    std::string path;
    DocumentKind kind;
    std::optional<Result> result;  // set when converted
  };

  void Work();

  const std::size_t ahead_;
  const ConversionBounds bounds_;
  std::atomic<bool> stop_ = false;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Job> jobs_;     // from the next one to hand back on
  std::size_t started_ = 0;  // of jobs_, those a worker has taken
  bool finished_ = false;
  std::vector<std::thread> workers_;
};

}  // namespace tovl
