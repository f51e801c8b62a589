#pragma once
// A title as the title finder returned it, made readable: its UTF-8 repaired and its entities
// decoded.
#include <string>

namespace tovl {

std::string RepairedTitle(std::string title);

// The repaired title for plain text: the quotes and the dash entities left by decoding written
// out ("&quot;", "&#8217;", "&#151;").
std::string TitleForText(std::string title);

}  // namespace tovl
