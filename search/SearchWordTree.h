#pragma once
// The search words as a tree of their characters, so that one pass over a text finds where any
// of them occurs, however many words a stem stands for: from each place of the text the walk
// down the tree follows the text's characters and meets every search word beginning there.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tovl {

// A whole-word occurrence: where it begins in the text, and the place of its word in the list.
struct WordPlace {
  std::size_t position;
  std::size_t word;
};

class SearchWordTree {
 public:
  explicit SearchWordTree(std::vector<std::string> words = {});

  const std::vector<std::string>& Words() const { return words_; }

  // Every place of the text where a search word occurs as a whole word, as FindWholeWord finds
  // it, in the order of the text, with the word that comes first in the list among those
  // occurring there.
  void FindWholeWords(std::string_view text, std::vector<WordPlace>& places) const;

  // The places in the list, in list order, of the search words the text holds anywhere (also
  // inside longer words), and of those holding a character other than a letter or a digit: text
  // put into this one later (the bold marks of an extract) may complete them.
  std::vector<std::size_t> WordsHeld(std::string_view text) const;

 private:
  static constexpr std::int32_t kNone = -1;

  // A node of the tree: the characters of a word lead from the root, one node per character.
  struct Node {
    char character = 0;  // that leads to this node from its parent
    std::int32_t firstChild = kNone;
    std::int32_t nextSibling = kNone;  // the parent's next child
    std::int32_t firstWord = kNone;    // the first place in the list of the word ending here
  };

  // Calls visit(p, child) for each place p of the text whose character begins a search word,
  // child being the root's child for that character; not always in the order of the text.
  template <typename Visit>
  void ForEachFirstCharacter(std::string_view text, Visit visit) const;
  // Calls found(node, length) for each node on the walk from `at` that ends a search word; the
  // walk begins at the root's child for the character at `at`.
  template <typename Found>
  void WalkFrom(std::string_view text, std::size_t at, std::int32_t child, Found found) const;
  std::int32_t RootChild(char c) const { return rootChildren_[static_cast<unsigned char>(c)]; }
  std::int32_t Child(std::int32_t node, char c) const;

  std::vector<std::string> words_;
  std::vector<Node> nodes_{Node()};  // node 0 is the root
  // The root's children by their character, which passes over most places of a text at a
  // glance.
  std::array<std::int32_t, 256> rootChildren_;
  // The characters the words begin with. Where they are few (a few words, a stem), the places
  // a word may begin at are found by searching for each of them.
  std::string firstCharacters_;
  // Per place in the list: the next place of the same word, or kNone.
  std::vector<std::int32_t> nextSameWord_;
  std::vector<std::size_t> wordsWithOtherCharacters_;
};

}  // namespace tovl
