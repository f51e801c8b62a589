/*
 * Decodes the known HTML character references in place, strips the ones left, and escapes double
 * quotes. EntityCharacter looks a reference up in a map built once from the table plus "&quot;".
 * DecodeHtmlEntities compacts the text with a read index `in` and a write index `out`.
 * StripEntities copies the text byte by byte, skipping whatever EntityReferenceLength recognises
 * as a reference.
 */
#include "doctext/Entities.h"

#include <cstring>
#include <optional>
#include <unordered_map>

namespace tovl {
namespace {

constexpr HtmlEntity kEntities[] = {
    {"&copy;", '\xA9'},   {"&amp;", '&'},       {"&nbsp;", ' '},      {"&#160;", ' '},
    {"&#8212;", '\x97'},  {"&AElig;", '\xC6'},  {"&Aacute;", '\xC1'}, {"&Acirc;", '\xC2'},
    {"&Agrave;", '\xC0'}, {"&Aring;", '\xC5'},  {"&Atilde;", '\xC3'}, {"&Auml;", '\xC4'},
    {"&Ccedil;", '\xC7'}, {"&ETH;", '\xD0'},    {"&Eacute;", '\xC9'}, {"&Ecirc;", '\xCA'},
    {"&Egrave;", '\xC8'}, {"&Euml;", '\xCB'},   {"&Iacute;", '\xCD'}, {"&Icirc;", '\xCE'},
    {"&Igrave;", '\xCC'}, {"&Iuml;", '\xCF'},   {"&Ntilde;", '\xD1'}, {"&Oacute;", '\xD3'},
    {"&Ocirc;", '\xD4'},  {"&Ograve;", '\xD2'}, {"&Oslash;", '\xD8'}, {"&Otilde;", '\xD5'},
    {"&Ouml;", '\xD6'},   {"&THORN;", '\xDE'},  {"&Uacute;", '\xDA'}, {"&Ucirc;", '\xDB'},
    {"&Ugrave;", '\xD9'}, {"&Uuml;", '\xDC'},   {"&Yacute;", '\xDD'}, {"&aacute;", '\xE1'},
    {"&acirc;", '\xE2'},  {"&aelig;", '\xE6'},  {"&agrave;", '\xE0'}, {"&aring;", '\xE5'},
    {"&atilde;", '\xE3'}, {"&auml;", '\xE4'},   {"&ccedil;", '\xE7'}, {"&eacute;", '\xE9'},
    {"&ecirc;", '\xEA'},  {"&egrave;", '\xE8'}, {"&eth;", '\xF0'},    {"&euml;", '\xEB'},
    {"&iacute;", '\xED'}, {"&icirc;", '\xEE'},  {"&igrave;", '\xEC'}, {"&iuml;", '\xEF'},
    {"&ntilde;", '\xF1'}, {"&oacute;", '\xF3'}, {"&ocirc;", '\xF4'},  {"&ograve;", '\xF2'},
    {"&oslash;", '\xF8'}, {"&otilde;", '\xF5'}, {"&ouml;", '\xF6'},   {"&szlig;", '\xDF'},
    {"&thorn;", '\xFE'},  {"&uacute;", '\xFA'}, {"&ucirc;", '\xFB'},  {"&ugrave;", '\xF9'},
    {"&uuml;", '\xFC'},   {"&yacute;", '\xFD'}, {"&yuml;", '\xFF'},
};

std::optional<char> EntityCharacter(std::string_view entity) {
  // A function-local static, so the map is built on the first call. Its keys view the table's
  // string literals, which last for the whole program.
  static const std::unordered_map<std::string_view, char> characters = [] {
    std::unordered_map<std::string_view, char> map{{"&quot;", '"'}};
    for (const HtmlEntity& e : kEntities) map.emplace(e.entity, e.replacement);
    return map;
  }();
  const auto it = characters.find(entity);
  if (it == characters.end()) return std::nullopt;
  return it->second;
}

}  // namespace

std::span<const HtmlEntity> HtmlEntityTable() { return kEntities; }

void DecodeHtmlEntities(std::string& text) {
  std::size_t in = text.find('&');
  if (in == std::string::npos) return;
  // The text is rewritten in place from `out`; a replacement never makes it longer.
  std::size_t out = in;
  // Moves the bytes from `in` up to `end` down to `out`. It uses memmove because the two ranges
  // overlap once `out` lags behind `in`.
  const auto keep = [&](std::size_t end) {
    std::memmove(text.data() + out, text.data() + in, end - in);
    out += end - in;
    in = end;
  };
  for (;;) {
    const std::size_t semicolon = text.find(';', in);
    if (semicolon == std::string::npos) break;
    // The candidate runs from the "&" through the next ";". For "a &lt;b": in=2, semicolon=5,
    // "&lt;" is known, so '<' is written at 2 and in becomes 6. There is no later "&", so keep(7)
    // copies "b", giving "a <b".
    if (const auto ch = EntityCharacter(std::string_view(text).substr(in, semicolon + 1 - in))) {
      text[out++] = *ch;
      in = semicolon + 1;
    } else {
      // An unknown reference is copied as it stands, including its ";".
      keep(semicolon + 1);
    }
    const std::size_t next = text.find('&', in);
    if (next == std::string::npos) break;
    // Copies the plain text up to the next "&".
    keep(next);
  }
  // Copies the rest, which is everything after the last step, including an "&" that has no later
  // ";".
  keep(text.size());
  // Cuts off the tail that the shortening left behind.
  text.resize(out);
}

std::string DecodeHtmlEntitiesCopy(std::string_view text) {
  std::string decoded(text);
  DecodeHtmlEntities(decoded);
  return decoded;
}

namespace {

// The length of the entity reference text begins with ("&name;" or "&#digits;", a name of
// letters and digits), or 0 when it begins with none.
std::size_t EntityReferenceLength(std::string_view text) {
  // Fewer than 3 bytes cannot hold "&", a name character and ";".
  if (text.size() < 3 || text[0] != '&') return 0;
  const bool numeric = text[1] == '#';
  const std::size_t first = numeric ? 2 : 1;
  std::size_t end = first;
  const auto inName = [&](char ch) {
    const bool letter = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z');
    return (ch >= '0' && ch <= '9') || (!numeric && letter);
  };
  while (end < text.size() && inName(text[end])) ++end;
  // Needs at least one name character and a ";" right after it. "&#8212;" gives 7, while "&#x41;"
  // gives 0 because x is not a digit in a numeric reference.
  return end > first && end < text.size() && text[end] == ';' ? end + 1 : 0;
}

}  // namespace

std::string StripEntities(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  // Whether the blank just kept pairs with a blank that follows it, which then goes.
  bool blankPairs = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A reference is skipped whole; the loop's ++i steps past its last byte, and blankPairs is
    // left as it was.
    if (const std::size_t length = EntityReferenceLength(text.substr(i))) {
      i += length - 1;
      continue;
    }
    const char ch = text[i];
    // The second blank of a pair is dropped and the flag reset, so three blanks become two. In "a
    // &x; b", the blank before the reference is kept, the reference is skipped and the blank after
    // it goes, giving "a b".
    if (ch == ' ' && blankPairs) {
      blankPairs = false;
      continue;
    }
    blankPairs = ch == ' ';
    result += ch;
  }
  return result;
}

std::string EscapeQuotes(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (const char ch : text) {
    if (ch == '"') {
      escaped += "&quot;";
    } else {
      escaped += ch;
    }
  }
  return escaped;
}

}  // namespace tovl
