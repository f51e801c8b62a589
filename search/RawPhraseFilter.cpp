#include "search/RawPhraseFilter.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "doctext/Utf8Repair.h"

// The start positions' loop in vector code twice as wide where an x86-64 processor has AVX2,
// chosen when the program starts. GCC's form (clang takes it on a first declaration only), and
// not under ThreadSanitizer, whose run-time is not yet set up when the choice is made: the
// program would die at start.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__) && !defined(__SANITIZE_THREAD__)
#define WIDEST_VECTORS __attribute__((target_clones("avx2", "default")))
#else
#define WIDEST_VECTORS
#endif

namespace tovl {
namespace {

// Start positions looked at together, in a loop the compiler turns into vector code.
constexpr std::size_t kStride = 64;

unsigned char Byte(char c) { return static_cast<unsigned char>(c); }

bool IsAsciiLetter(char c) { return static_cast<unsigned char>((Byte(c) | 0x20) - 'a') < 26; }

bool IsAsciiDigit(char c) { return static_cast<unsigned char>(Byte(c) - '0') < 10; }

// What a byte must be OR-ed with to compare equal to the lower-case letter c in either case.
unsigned char CaseBit(char c) { return IsAsciiLetter(c) ? 0x20 : 0; }

// Whether the block shows the word at i, its ASCII capitals taken as small letters.
bool ShowsWordAt(std::string_view block, std::size_t i, std::string_view word) {
  if (block.size() - i < word.size()) return false;
  for (std::size_t k = 0; k < word.size(); ++k) {
    if ((Byte(block[i + k]) | CaseBit(word[k])) != Byte(word[k])) return false;
  }
  return true;
}

// Where the bytes from a point outside tags up to the next letter or digit outside tags lead.
enum class GapEnd { Word, Unsure, BlockEnd };

// Passes from i over the bytes that surely become blanks of the match text: markup, blanked as
// BlankMarkup does it from depth 0 ("<" opens a tag, also inside one, ">" closes it), and
// outside tags the ASCII characters that are neither letters nor digits. Stops at a letter or
// digit outside tags; an "&" or a byte above 127 there leaves the outcome unsure.
GapEnd PassBlanks(std::string_view block, std::size_t& i) {
  int depth = 0;
  for (; i < block.size(); ++i) {
    const char c = block[i];
    if (depth > 0) {
      depth += c == '<' ? 1 : c == '>' ? -1 : 0;
    } else if (c == '<') {
      depth = 1;
    } else if (IsAsciiLetter(c) || IsAsciiDigit(c)) {
      return GapEnd::Word;
    } else if (c == '&' || Byte(c) > 127) {
      return GapEnd::Unsure;
    }
  }
  return GapEnd::BlockEnd;
}

// Whether any of the stride's marks is set, looked at eight at a time.
bool AnySet(const unsigned char (&marks)[kStride]) {
  std::uint64_t any = 0;
  for (std::size_t j = 0; j < kStride; j += 8) {
    std::uint64_t eight;
    std::memcpy(&eight, marks + j, 8);
    any |= eight;
  }
  return any != 0;
}

// Without "&" and bytes above 127 a block's match text has no letter above 127.
bool IsPlain(std::string_view block) {
  return std::none_of(block.begin(), block.end(), [](char c) { return c == '&' || Byte(c) > 127; });
}

bool IsAsciiWord(const std::string& word) {
  return !word.empty() && std::all_of(word.begin(), word.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || IsAsciiDigit(c);
  });
}

}  // namespace

RawPhraseFilter::RawPhraseFilter(const std::vector<std::string>& words) : words_(words) {
  asciiWords_ = !words.empty() && std::all_of(words.begin(), words.end(), IsAsciiWord);
  if (asciiWords_) {
    // Start positions are picked by three letters of the first word: its first, its second
    // and its last (some the same in a short word).
    const std::string& first = words.front();
    const std::size_t last = first.size() - 1;
    const auto pick = [&](std::size_t k) { return Pick{k, Byte(first[k]), CaseBit(first[k])}; };
    picks_ = {pick(0), pick(std::min<std::size_t>(1, last)), pick(last)};
  }
  nonAsciiWord_ = std::any_of(words.begin(), words.end(), [](const std::string& word) {
    return std::any_of(word.begin(), word.end(), [](char c) { return Byte(c) > 127; });
  });
}

// Where the repairs neither make nor join ASCII letters, and no "&" or byte above 127 stands
// between them, the letters and digits of the match text stand in the block's bytes as they
// stand there, outside tags, in some letter case; the blanks between the phrase's words are
// bytes that markup blanking or the match text blanks. So the phrase can be in the match text
// only where the bytes show its first word, not right after a letter, and from there the rest
// of it as MayBeginAt follows it.
bool RawPhraseFilter::MayHold(std::string_view block) const {
  if (!asciiWords_) return !(nonAsciiWord_ && IsPlain(block));
  return AnyStartMayBegin(block) || !RepairsMakeNoAsciiLetters(block);
}

bool RawPhraseFilter::AnyStartMayBegin(std::string_view block) const {
  const std::size_t length = words_.front().size();
  if (block.size() < length) return false;
  const std::size_t starts = block.size() - length + 1;
  if (starts < kStride) {
    for (std::size_t start = 0; start < starts; ++start) {
      if (MayBeginAt(block, start)) return true;
    }
    return false;
  }
  // The last stride ends with the last start, overlapping the one before it.
  for (std::size_t from = 0;; from += kStride) {
    from = std::min(from, starts - kStride);
    if (StrideMayBegin(block, from)) return true;
    if (from + kStride == starts) return false;
  }
}

WIDEST_VECTORS
bool RawPhraseFilter::StrideMayBegin(std::string_view block, std::size_t from) const {
  const auto* at = reinterpret_cast<const unsigned char*>(block.data()) + from;
  const auto [offset0, letter0, bit0] = picks_[0];
  const auto [offset1, letter1, bit1] = picks_[1];
  const auto [offset2, letter2, bit2] = picks_[2];
  unsigned char picked[kStride];
  for (std::size_t j = 0; j < kStride; ++j) {
    picked[j] = static_cast<unsigned char>(((at[j + offset0] | bit0) == letter0) &
                                           ((at[j + offset1] | bit1) == letter1) &
                                           ((at[j + offset2] | bit2) == letter2));
  }
  if (!AnySet(picked)) return false;
  for (std::size_t j = 0; j < kStride; ++j) {
    if (picked[j] != 0 && MayBeginAt(block, from + j)) return true;
  }
  return false;
}

// A whole word has no letter right before or after it; a digit there does not count.
bool RawPhraseFilter::MayBeginAt(std::string_view block, std::size_t start) const {
  if (!ShowsWordAt(block, start, words_.front())) return false;
  if (start > 0 && IsAsciiLetter(block[start - 1])) return false;
  std::size_t i = start + words_.front().size();
  for (std::size_t k = 1; k < words_.size(); ++k) {
    const std::size_t gapStart = i;
    switch (PassBlanks(block, i)) {
      case GapEnd::Unsure: return true;
      case GapEnd::BlockEnd: return false;
      case GapEnd::Word: break;
    }
    if (i == gapStart || !ShowsWordAt(block, i, words_[k])) return false;
    i += words_[k].size();
  }
  return i == block.size() || !IsAsciiLetter(block[i]);
}

}  // namespace tovl
