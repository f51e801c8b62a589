#include "doctext/Utf8Repair.h"

#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace tovl {
namespace {

// Every occurrence of find, from left to right and without overlaps, becomes replacement; what
// a replacement puts in is not searched again.
void ReplaceEvery(std::string& text, std::string_view find, std::string_view replacement) {
  std::size_t p = text.find(find);
  if (p == std::string::npos) return;
  std::string out;
  out.reserve(text.size());
  std::size_t in = 0;
  for (; p != std::string::npos; p = text.find(find, in)) {
    out.append(text, in, p - in);
    out += replacement;
    in = p + find.size();
  }
  out.append(text, in);
  text = std::move(out);
}

// One pass of RepairUtf8Latin: its lead byte and what it makes of the byte x that follows it.
struct LeadPass {
  char lead;
  unsigned char removeFrom, removeTo;    // pairs removed (none when removeFrom > removeTo)
  unsigned char replaceFrom, replaceTo;  // pairs replaced by x + shift
  unsigned char shift;

  bool Removes(unsigned char x) const { return x >= removeFrom && x <= removeTo; }
  bool Replaces(unsigned char x) const { return x >= replaceFrom && x <= replaceTo; }
  char Replacement(unsigned char x) const { return static_cast<char>(x + shift); }
};

constexpr LeadPass kLeadC2{'\xC2', 0x80, 0x9F, 0xA0, 0xBF, 0x00};
constexpr LeadPass kLeadC3{'\xC3', 0x01, 0x00, 0x80, 0xBF, 0x40};

unsigned char ByteAt(const std::string& text, std::size_t i) {
  return static_cast<unsigned char>(text[i]);
}

// The pass as it is defined: each lead byte met rewrites every occurrence of its pair in the
// whole text, and the search goes on at the byte after that lead byte.
void RewritePairsOneByOne(std::string& text, std::size_t first, const LeadPass& pass) {
  for (std::size_t p = first; p != std::string::npos && p + 1 < text.size();
       p = text.find(pass.lead, p + 1)) {
    const unsigned char x = ByteAt(text, p + 1);
    const char pair[] = {pass.lead, static_cast<char>(x)};
    if (pass.Removes(x)) {
      ReplaceEvery(text, std::string_view(pair, 2), {});
    } else if (pass.Replaces(x)) {
      const char replacement = pass.Replacement(x);
      ReplaceEvery(text, std::string_view(pair, 2), std::string_view(&replacement, 1));
    }
  }
}

// Rewriting one pair can make a new pair or hide the next lead byte from the search only when a
// lead byte follows a lead byte, or follows a pair that is removed. Without that, every pair of
// the text is rewritten exactly once, where it stands.
bool PairsInteract(const std::string& text, std::size_t first, const LeadPass& pass) {
  for (std::size_t p = first; p != std::string::npos && p + 1 < text.size();
       p = text.find(pass.lead, p + 1)) {
    const unsigned char x = ByteAt(text, p + 1);
    if (x == static_cast<unsigned char>(pass.lead)) return true;
    if (pass.Removes(x) && p + 2 < text.size() && text[p + 2] == pass.lead) return true;
  }
  return false;
}

// The same result in one left-to-right sweep, compacting the text in place.
void RewritePairsInOneSweep(std::string& text, std::size_t first, const LeadPass& pass) {
  const std::size_t n = text.size();
  std::size_t out = first;
  std::size_t in = first;
  const auto keep = [&](std::size_t count) {
    if (out != in) std::memmove(&text[out], &text[in], count);
    out += count;
    in += count;
  };
  for (std::size_t p = first; p != std::string::npos && p + 1 < n; p = text.find(pass.lead, in)) {
    keep(p - in);
    const unsigned char x = ByteAt(text, p + 1);
    if (pass.Removes(x)) {
      in += 2;
    } else if (pass.Replaces(x)) {
      text[out++] = pass.Replacement(x);
      in += 2;
    } else {
      keep(1);
    }
  }
  keep(n - in);
  text.resize(out);
}

void RunLeadPass(std::string& text, const LeadPass& pass) {
  const std::size_t first = text.find(pass.lead);
  if (first == std::string::npos) return;
  if (PairsInteract(text, first, pass)) {
    RewritePairsOneByOne(text, first, pass);
  } else {
    RewritePairsInOneSweep(text, first, pass);
  }
}

// The ASCII spelling of the punctuation mark whose UTF-8 form is E2 80 x; empty when x is not
// one of the listed marks.
std::string_view PunctuationSpelling(unsigned char x) {
  switch (x) {
    case 0x90:
    case 0x91:
    case 0x92:
    case 0x93: return "-";
    case 0x94: return " -- ";
    case 0x95: return "--";
    case 0x96: return "|";
    case 0x97: return "\x89";
    case 0x98:
    case 0x99:
    case 0x9A:
    case 0x9B: return "'";
    case 0x9C:
    case 0x9D:
    case 0x9E:
    case 0x9F: return "\"";
    case 0xA2: return " . ";
    case 0xA6: return "...";
    case 0xB9: return "<";
    case 0xBA: return ">";
    default: return {};
  }
}

// The position of the first byte above 127 at or after `from`, or the size of the text; ASCII
// is passed over 32 bytes at a time.
std::size_t FindHighByte(std::string_view text, std::size_t from) {
  constexpr std::uint64_t kHighBits = 0x8080808080808080;
  const auto eightAt = [&](std::size_t i) {
    std::uint64_t eight;
    std::memcpy(&eight, text.data() + i, sizeof eight);
    return eight;
  };
  std::size_t i = from;
  while (i + 32 <= text.size() &&
         ((eightAt(i) | eightAt(i + 8) | eightAt(i + 16) | eightAt(i + 24)) & kHighBits) == 0) {
    i += 32;
  }
  for (; i < text.size(); ++i) {
    if (static_cast<unsigned char>(text[i]) > 127) return i;
  }
  return text.size();
}

// The position of the next pair (0xE2, 0x80) at or after from.
std::size_t FindPunctuationLead(const std::string& text, std::size_t from) {
  for (std::size_t p = text.find('\xE2', from); p != std::string::npos;
       p = text.find('\xE2', p + 1)) {
    if (p + 1 < text.size() && text[p + 1] == '\x80') return p;
  }
  return std::string::npos;
}

}  // namespace

bool MayNeedUtf8Repair(std::string_view text) { return FindHighByte(text, 0) < text.size(); }

// One pass over the bytes above 127, which most text has few of.
bool RepairsMakeNoAsciiLetters(std::string_view text) {
  const std::size_t n = text.size();
  for (std::size_t p = FindHighByte(text, 0); p < n; p = FindHighByte(text, p + 1)) {
    const auto byteAt = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    switch (byteAt(p)) {
      case 0xC3:
      case 0xC4: return false;
      case 0xC2:
        if (p + 1 < n && kLeadC2.Removes(byteAt(p + 1))) return false;
        break;
      case 0xE2:
        if (p + 2 >= n || byteAt(p + 1) != 0x80 || PunctuationSpelling(byteAt(p + 2)).empty()) {
          return false;
        }
        break;
      default: break;
    }
  }
  return true;
}

void RepairUtf8Latin(std::string& text) {
  if (!MayNeedUtf8Repair(text)) return;
  RunLeadPass(text, kLeadC2);
  RunLeadPass(text, kLeadC3);
  if (text.find('\xC4') != std::string::npos) ReplaceEvery(text, "\xC4\x8D", "c");
}

void RepairUtf8Punctuation(std::string& text) {
  std::size_t p = FindPunctuationLead(text, 0);
  if (p == std::string::npos || p + 2 >= text.size()) return;
  if (PunctuationSpelling(ByteAt(text, p + 2)).empty()) {
    text.erase(p, 3);
    return;
  }
  // Listed triples never overlap, and no spelling makes a new one, so replacing them all in one
  // sweep gives what replacing them mark by mark gives. The sweep works in place: from the left
  // for the spellings no longer than their triples, the longer ones kept for a second sweep from
  // the right, into the room made for them at the end.
  std::vector<std::size_t>
      longer;  // the triples of longer spellings, where the first sweep left them
  std::size_t growth = 0;
  std::size_t out = p, in = p;
  for (; p != std::string::npos && p + 2 < text.size(); p = FindPunctuationLead(text, in)) {
    std::memmove(&text[out], &text[in], p - in);
    out += p - in;
    in = p;
    const std::string_view spelling = PunctuationSpelling(ByteAt(text, p + 2));
    if (spelling.empty()) {
      text[out++] = text[in++];
      continue;
    }
    if (spelling.size() > 3) {
      longer.push_back(out);
      growth += spelling.size() - 3;
      std::memmove(&text[out], &text[in], 3);
      out += 3;
    } else {
      std::memcpy(&text[out], spelling.data(), spelling.size());
      out += spelling.size();
    }
    in = p + 3;
  }
  std::memmove(&text[out], &text[in], text.size() - in);
  text.resize(out + text.size() - in);
  if (longer.empty()) return;

  in = text.size();
  text.resize(text.size() + growth);
  out = text.size();
  for (auto triple = longer.rbegin(); triple != longer.rend(); ++triple) {
    const std::size_t after = *triple + 3;
    out -= in - after;
    std::memmove(&text[out], &text[after], in - after);
    const std::string_view spelling = PunctuationSpelling(ByteAt(text, *triple + 2));
    out -= spelling.size();
    std::memcpy(&text[out], spelling.data(), spelling.size());
    in = *triple;
  }
}

}  // namespace tovl
