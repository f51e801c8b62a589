/*
 * Wraps ZipArchive so that all the parts read through one DocumentArchive share one running total,
 * inflated_, which is checked against maxInflated_ before and after each read. Failures are
 * reported with the document codes.
 */
#include "doctext/DocumentArchive.h"

#include "doctext/DocumentText.h"

namespace tovl {
namespace {

Status TooLarge(std::uint64_t maxInflated) {
  return Status(kDocumentTooLarge, "The document's parts inflate to more than " +
                                       std::to_string(maxInflated) + " bytes.");
}

}  // namespace

Status DocumentArchive::Open(const std::string& path) {
  if (const Status opened = archive_.Open(path); !opened.Ok()) {
    return Status(kDocumentUnreadable, opened.Text());
  }
  return {};
}

bool DocumentArchive::Holds(std::string_view name) {
  return archive_.RecordedSize(name).has_value();
}

Status DocumentArchive::Read(std::string_view name, std::string& data) {
  const std::string quoted = std::string("\"").append(name).append("\"");
  const std::optional<std::uint64_t> recorded = archive_.RecordedSize(name);
  if (!recorded) return Status(kDocumentUnreadable, "The document has no part " + quoted + ".");
  // inflated_ never passes maxInflated_, because a read that would pass it returns before it is
  // counted, so this subtraction does not wrap.
  const std::uint64_t left = maxInflated_ - inflated_;
  if (*recorded > left) return TooLarge(maxInflated_);
  // One byte more than is left tells a part that passes the bound from one that meets it.
  const Status read = archive_.ReadEntry(name, left + 1, data);
  // The recorded size may understate the data, so the actual size is checked too: with 10 bytes
  // left, a read capped at 11 that yields 11 bytes is too large.
  if (data.size() > left) return TooLarge(maxInflated_);
  // The bytes of a damaged part are counted before its failure is reported.
  inflated_ += data.size();
  if (!read.Ok()) {
    return Status(kDocumentUnreadable, "The part " + quoted + " is damaged: " + read.Text());
  }
  return {};
}

}  // namespace tovl
