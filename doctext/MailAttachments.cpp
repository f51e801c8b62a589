/*
 * Recognizes the line that announces a mail file's base64 attachments, comparing it character by
 * character through LowerCaseChar and skipping spaces.
 */
#include "doctext/MailAttachments.h"

#include <cstddef>

#include "common/CharClasses.h"

namespace tovl {

bool AnnouncesAttachments(std::string_view line) {
  constexpr std::string_view kAnnouncement = "content-transfer-encoding:base64";
  if (line.empty() || LowerCaseChar(line[0]) != 'c') return false;
  std::size_t matched = 0;
  for (const char c : line) {
    if (c == ' ') continue;
    // A character after the whole text, as in "...base64x", rejects the line, as any mismatch
    // does; tabs are not skipped.
    if (matched == kAnnouncement.size() || LowerCaseChar(c) != kAnnouncement[matched]) return false;
    ++matched;
  }
  return matched == kAnnouncement.size();
}

}  // namespace tovl
