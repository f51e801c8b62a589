/*
 * Makes a found title readable: UTF-8 repaired first, entities decoded after, and for plain text
 * the entities decoding leaves are spelled out.
 */
#include "doctext/TitleText.h"

#include "common/StrProc.h"
#include "doctext/Entities.h"
#include "doctext/Utf8Repair.h"

namespace tovl {

std::string RepairedTitle(std::string title) {
  RepairUtf8Latin(title);
  RepairUtf8Punctuation(title);
  DecodeHtmlEntities(title);
  return title;
}

std::string TitleForText(std::string title) {
  title = ReplaceAll(RepairedTitle(std::move(title)), "&quot;", "\"");
  title = ReplaceAll(title, "&#8217;", "'");
  return ReplaceAll(title, "&#151;", "--");
}

}  // namespace tovl
