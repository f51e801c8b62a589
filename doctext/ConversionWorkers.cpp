/*
 * Runs an ordered, bounded producer-consumer queue. jobs_ holds the documents in the order added;
 * workers take them in that order by advancing started_, convert them without the lock and store
 * the result in the job, and Next waits for the front job's result. One condition variable is
 * notified on every change, and each waiter checks its own condition again.
 */
#include "doctext/ConversionWorkers.h"

#include <algorithm>

namespace tovl {

ConversionWorkers::ConversionWorkers(int workers, std::size_t ahead, const ConversionBounds& bounds)
    : ahead_(std::max<std::size_t>(ahead, 1)), bounds_(bounds) {
  for (int i = 0; i < std::max(workers, 1); ++i) workers_.emplace_back([this] { Work(); });
}

ConversionWorkers::~ConversionWorkers() {
  Stop();
  for (std::thread& worker : workers_) worker.join();
}

void ConversionWorkers::Add(std::string path, DocumentKind kind) {
  {
    const std::lock_guard lock(mutex_);
    jobs_.push_back(Job{std::move(path), kind, std::nullopt});
  }
  changed_.notify_all();
}

void ConversionWorkers::Finish() {
  {
    const std::lock_guard lock(mutex_);
    finished_ = true;
  }
  changed_.notify_all();
}

void ConversionWorkers::Stop() {
  {
    const std::lock_guard lock(mutex_);
    stop_ = true;
  }
  changed_.notify_all();
}

std::optional<ConversionWorkers::Result> ConversionWorkers::Next() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] {
    return stop_ || (!jobs_.empty() && jobs_.front().result) || (finished_ && jobs_.empty());
  });
  if (stop_ || jobs_.empty()) return std::nullopt;
  std::optional<Result> result = std::move(jobs_.front().result);
  jobs_.pop_front();
  // Popping the front shifts every index down by one, so started_ drops by one too. It cannot
  // underflow, because the front had a result and so had been started.
  --started_;
  lock.unlock();
  // A worker may now be that much less ahead of the reader.
  changed_.notify_all();
  return result;
}

void ConversionWorkers::Work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    // A worker takes a job only while fewer than ahead_ jobs from the front have been started,
    // counting converted ones the reader has not taken yet.
    changed_.wait(lock, [this] {
      return stop_ || (started_ < jobs_.size() && started_ < ahead_) ||
             (finished_ && started_ == jobs_.size());
    });
    // Without stop_, started_ equals jobs_.size() here only after Finish, when no job is left to
    // take.
    if (stop_ || started_ == jobs_.size()) return;
    // The deque keeps its elements in place when the reader pops the front.
    Job& job = jobs_[started_++];
    Result result{job.path, Status(), DocumentText()};
    const DocumentKind kind = job.kind;
    lock.unlock();
    // The conversion runs without the lock; stop_ is atomic so it can be read there. job stays
    // valid because the reader pops only jobs that already have a result.
    result.status = ConvertDocument(kind, result.path, result.text, &stop_, bounds_);
    lock.lock();
    job.result = std::move(result);
    changed_.notify_all();
  }
}

}  // namespace tovl
