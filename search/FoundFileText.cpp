#include "search/FoundFileText.h"

#include "common/Cp1252.h"
#include "common/StrProc.h"
#include "doctext/Entities.h"
#include "doctext/Utf8Repair.h"

namespace tovl {

std::string FoundFileText(const std::string& fullPath, const std::string& title,
                          const std::string& firstLine) {
  // Paths are the file system's bytes; the results box holds the code page's characters.
  const std::string path = Utf8ToCp1252(fullPath);
  if (title == "Not HTML or DOCX file") return path + "\r\n\"" + firstLine + "\"\r\n\r\n";
  std::string cleaned = StripEntities(DecodeHtmlEntitiesCopy(title));
  RepairUtf8Latin(cleaned);
  RepairUtf8Punctuation(cleaned);
  DecodeHtmlEntities(cleaned);
  cleaned = ReplaceAll(cleaned, "&quot;", "\"");
  cleaned = ReplaceAll(cleaned, "&#8217;", "'");
  cleaned = ReplaceAll(cleaned, "&#151;", "--");
  if (cleaned == "DOCX file") return path + "\r\n\r\n";
  return path + "\r\n" + cleaned + "\r\n\r\n";
}

}  // namespace tovl
