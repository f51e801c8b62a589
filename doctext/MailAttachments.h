#pragma once
// Where a mail file's text ends for the index: its attachments, encoded in base64, follow a
// line that announces them, and hold no words a person wrote.
#include <string_view>

namespace tovl {

// Whether the line, trimmed, starts with its "c" and, lower-cased and without its blanks, reads
// "content-transfer-encoding:base64".
bool AnnouncesAttachments(std::string_view line);

}  // namespace tovl
