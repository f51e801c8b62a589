/*
 * Builds one found file's results-box text: its path, then a cleaned title or a quoted first line,
 * then a blank line.
 */
#include "search/FoundFileText.h"

#include "doctext/Entities.h"
#include "doctext/TitleText.h"

namespace tovl {

std::string FoundFileText(const std::string& pathText, const std::string& title,
                          const std::string& firstLine) {
  if (title == "Not HTML or DOCX file") return pathText + "\r\n\"" + firstLine + "\"\r\n\r\n";
  const std::string cleaned = TitleForText(StripEntities(DecodeHtmlEntitiesCopy(title)));
  // A cleaned title of "DOCX file" gives the path alone.
  if (cleaned == "DOCX file") return pathText + "\r\n\r\n";
  return pathText + "\r\n" + cleaned + "\r\n\r\n";
}

}  // namespace tovl
