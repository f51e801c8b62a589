/*
 * Builds a tree of the search words' characters and walks it over a text to find where the words
 * occur. The constructor gives each new character of a word a node, linked by first-child and
 * next-sibling indices. Each end node records the first list place of its word, and later
 * duplicates are chained through nextSameWord_; the root's children are also indexed by byte.
 * ForEachFirstCharacter yields the text places where a word may start, and WalkFrom follows the
 * text down the tree from one of them, reporting each word end it meets. FindWholeWords keeps only
 * occurrences bounded by non-letters, while WordsHeld collects every list place met anywhere.
 */
#include "search/SearchWordTree.h"

#include <algorithm>

#include "common/CharClasses.h"

namespace tovl {
namespace {

// IsWordChar without digits, for every character: what makes an occurrence part of a longer
// word.
const std::array<bool, 256> kLetter = [] {
  std::array<bool, 256> table{};
  for (int c = 0; c < 256; ++c) table[c] = IsWordChar(static_cast<char>(c), false);
  return table;
}();

// The cast to unsigned char keeps bytes above 127 from indexing before the table's start.
bool IsLetter(char c) { return kLetter[static_cast<unsigned char>(c)]; }

// Up to this many characters that the words begin with are each searched for apart, each
// search finding its places fast; more are looked for place by place.
constexpr std::size_t kFewFirstCharacters = 4;

}  // namespace

SearchWordTree::SearchWordTree(std::vector<std::string> words)
    : words_(std::move(words)), nextSameWord_(words_.size(), kNone) {
  // rootChildren_ has no initializer, so without this fill RootChild would return indeterminate
  // values for bytes no word begins with.
  rootChildren_.fill(kNone);
  // Each word's last place in the list so far, by its end node.
  std::vector<std::int32_t> lastWord{kNone};
  for (std::size_t i = 0; i < words_.size(); ++i) {
    const std::string& word = words_[i];
    // This check runs before the empty-word skip, but all_of is true on an empty range, so an
    // empty word is never listed here.
    if (!std::all_of(word.begin(), word.end(), [](char c) { return IsWordChar(c, true); })) {
      wordsWithOtherCharacters_.push_back(i);
    }
    // An empty word occurs nowhere.
    if (word.empty()) continue;
    std::int32_t node = 0;
    for (const char c : word) {
      std::int32_t child = Child(node, c);
      if (child == kNone) {
        child = static_cast<std::int32_t>(nodes_.size());
        // The new node goes to the front of the parent's child list, taking the old firstChild as
        // its sibling; nodes are referred to by index, so growing nodes_ leaves no stale
        // reference.
        nodes_.push_back({c, kNone, nodes_[node].firstChild, kNone});
        nodes_[node].firstChild = child;
        // Keeps lastWord exactly as long as nodes_, so lastWord[node] below is in range for every
        // node.
        lastWord.push_back(kNone);
        // A root child is created once per character, so each first character is appended to
        // firstCharacters_ once.
        if (node == 0) {
          rootChildren_[static_cast<unsigned char>(c)] = child;
          firstCharacters_ += c;
        }
      }
      node = child;
    }
    const auto place = static_cast<std::int32_t>(i);
    if (nodes_[node].firstWord == kNone) {
      nodes_[node].firstWord = place;
    } else {
      // Duplicates are chained in list order: for words {"ab", "x", "ab"} node "ab" gets firstWord
      // 0, then nextSameWord_[0] = 2 and lastWord becomes 2.
      nextSameWord_[lastWord[node]] = place;
    }
    lastWord[node] = place;
  }
}

std::int32_t SearchWordTree::Child(std::int32_t node, char c) const {
  // A linear scan of the siblings; gives kNone when no child has the character.
  std::int32_t child = nodes_[node].firstChild;
  while (child != kNone && nodes_[child].character != c) child = nodes_[child].nextSibling;
  return child;
}

template <typename Visit>
void SearchWordTree::ForEachFirstCharacter(std::string_view text, Visit visit) const {
  // Searching character by character groups the visits by character, not by text order:
  // firstCharacters_ "gb" over "bag" visits 2 before 0, which is why FindWholeWords may have to
  // sort.
  if (firstCharacters_.size() <= kFewFirstCharacters) {
    for (const char c : firstCharacters_) {
      for (std::size_t p = text.find(c); p != std::string_view::npos; p = text.find(c, p + 1)) {
        visit(p, RootChild(c));
      }
    }
    return;
  }
  // With many first characters, one pass with the byte table visits places in text order.
  for (std::size_t p = 0; p < text.size(); ++p) {
    if (const std::int32_t child = RootChild(text[p]); child != kNone) visit(p, child);
  }
}

template <typename Found>
void SearchWordTree::WalkFrom(std::string_view text, std::size_t at, std::int32_t child,
                              Found found) const {
  // For words "a" and "ab" over "abc" at 0: the node for 'a' reports length 1, the step to 'b'
  // reports length 2, and 'c' has no child, so the walk ends.
  for (std::size_t i = at;;) {
    if (nodes_[child].firstWord != kNone) found(child, i + 1 - at);
    // Stopping here keeps Child from reading past the end of the text.
    if (++i == text.size()) return;
    child = Child(child, text[i]);
    if (child == kNone) return;
  }
}

void SearchWordTree::FindWholeWords(std::string_view text, std::vector<WordPlace>& places) const {
  places.clear();
  // A word found at p: the first in the list of those that stand there whole.
  const auto findAt = [&](std::size_t p, std::int32_t child) {
    // A letter just before p makes this part of a longer word; digits are not in kLetter, so a
    // digit there does not prevent a match.
    if (p > 0 && IsLetter(text[p - 1])) return;
    std::int32_t first = kNone;
    WalkFrom(text, p, child, [&](std::int32_t node, std::size_t length) {
      const std::size_t end = p + length;
      // Only this length is passed over; a longer word on the same walk may still end at a
      // boundary.
      if (end < text.size() && IsLetter(text[end])) return;
      const std::int32_t word = nodes_[node].firstWord;
      // Among the words ending whole from p, the smallest list place wins, giving at most one
      // entry per position.
      if (first == kNone || word < first) first = word;
    });
    if (first != kNone) places.push_back({p, static_cast<std::size_t>(first)});
  };
  ForEachFirstCharacter(text, findAt);
  const auto byPosition = [](const WordPlace& a, const WordPlace& b) {
    return a.position < b.position;
  };
  // std::sort is not stable, but each position occurs at most once, so the result is fully
  // determined.
  if (!std::is_sorted(places.begin(), places.end(), byPosition)) {
    std::sort(places.begin(), places.end(), byPosition);
  }
}

std::vector<std::size_t> SearchWordTree::WordsHeld(std::string_view text) const {
  // Words with other characters are returned whether or not this text holds them.
  std::vector<std::size_t> held = wordsWithOtherCharacters_;
  ForEachFirstCharacter(text, [&](std::size_t p, std::int32_t child) {
    WalkFrom(text, p, child, [&](std::int32_t node, std::size_t) {
      // Follows the chain so that every duplicate place of the word is included.
      for (std::int32_t i = nodes_[node].firstWord; i != kNone; i = nextSameWord_[i]) {
        held.push_back(static_cast<std::size_t>(i));
      }
    });
  });
  // Sorting and unique remove repeats from several occurrences and from other-character words
  // found again.
  std::sort(held.begin(), held.end());
  held.erase(std::unique(held.begin(), held.end()), held.end());
  return held;
}

}  // namespace tovl
