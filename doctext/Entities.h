#pragma once
// HTML character references: decoding the ones the program knows, stripping what is left, and
// escaping double quotes for attribute values. All text is Windows-1252 bytes.
#include <span>
#include <string>
#include <string_view>

namespace tovl {

struct HtmlEntity {
  std::string_view entity;  // written out with its "&" and ";"
  char replacement;
};

// The entities DecodeHtmlEntities knows besides "&quot;", with their Windows-1252 characters.
// Both "&nbsp;" and "&#160;" stand for an ordinary blank.
std::span<const HtmlEntity> HtmlEntityTable();

// Replaces "&quot;" and every entity of the table by its character. Matching is case-sensitive
// ("&AMP;" stays). Decoding is one level deep: the text after a replaced entity is searched, never
// the character it became ("&amp;lt;" gives "&lt;"). From an "&", the reference runs to the next
// ";"; when that text is not a known entity, decoding goes on after the ";". An "&" without a
// later ";" ends decoding. A text without "&" is left untouched at once.
void DecodeHtmlEntities(std::string& text);
[[nodiscard]] std::string DecodeHtmlEntitiesCopy(std::string_view text);

// Drops the entity references left after decoding, then replaces each pair of blanks by one
// blank in one pass from the left. Any other "&" or ";" is text and stays ("Garden & Home",
// "AT&T News").
std::string StripEntities(std::string_view text);

// Every double quote replaced by "&quot;", for a double-quoted attribute value.
std::string EscapeQuotes(std::string_view text);

}  // namespace tovl
