#include "search/FoundFileText.h"

#include "common/Cp1252.h"
#include "doctext/Entities.h"
#include "doctext/TitleText.h"

namespace tovl {

std::string FoundFileText(const std::string& fullPath, const std::string& title,
                          const std::string& firstLine) {
  // Paths are the file system's bytes; the results box holds the code page's characters.
  const std::string path = Utf8ToCp1252(fullPath);
  if (title == "Not HTML or DOCX file") return path + "\r\n\"" + firstLine + "\"\r\n\r\n";
  const std::string cleaned = TitleForText(StripEntities(DecodeHtmlEntitiesCopy(title)));
  if (cleaned == "DOCX file") return path + "\r\n\r\n";
  return path + "\r\n" + cleaned + "\r\n\r\n";
}

}  // namespace tovl
