/*
 * Checks SearchWordTree, which looks for many words at once, against plain searches that take one
 * word at a time. FindWholeWords is compared with PlainWholeWordsOf, which is built on
 * FindWholeWord, and WordsHeld is compared with PlainWordsHeld, which is built on a substring
 * find. Each fixed case holds both the tree and the plain search to the expected answer, so the
 * plain searches are pinned too. The random test then only needs the tree and the plain search to
 * agree.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "search/BlockText.h"
#include "search/SearchWordTree.h"

namespace tovl {
namespace {

using Places = std::vector<std::pair<std::size_t, std::size_t>>;
using Indices = std::vector<std::size_t>;

// Turns the tree's WordPlace results into (position, word index) pairs, so they compare directly
// with the plain search and with the expected cases.
Places WholeWordsOf(std::string_view text, const std::vector<std::string>& words) {
  std::vector<WordPlace> places;
  SearchWordTree(words).FindWholeWords(text, places);
  Places found;
  for (const WordPlace& place : places) found.emplace_back(place.position, place.word);
  return found;
}

// The places as a search word by word finds them: from each place on, the earliest occurrence
// of any word, the earlier word in the list on a tie.
Places PlainWholeWordsOf(std::string_view text, const std::vector<std::string>& words) {
  Places found;
  // Each turn reports at most one place. For "garden gardens gard" with {"gardens", "garden"} it
  // finds garden at 0; from 1 it finds gardens at 7, since garden at 7 runs on into "s"; from 8 it
  // finds nothing.
  for (std::size_t from = 0;;) {
    std::size_t earliest = std::string_view::npos;
    std::size_t word = 0;
    for (std::size_t i = 0; i < words.size(); ++i) {
      const std::size_t p = FindWholeWord(text, words[i], from);
      // The strict comparison keeps the lower index when two words start at the same place, so a
      // word listed twice is always reported under its first index.
      if (p < earliest) {
        earliest = p;
        word = i;
      }
    }
    if (earliest == std::string_view::npos) return found;
    found.emplace_back(earliest, word);
    // The search resumes one position later rather than past the found word, so places inside a
    // found word are still tried.
    from = earliest + 1;
  }
}

Indices PlainWordsHeld(std::string_view text, const std::vector<std::string>& words) {
  Indices held;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    // Any character outside lowercase ASCII letters, digits and the byte \xE9 marks the word as
    // held whatever the text is; the cases show the tree gives such words the same answer.
    const bool otherCharacter =
        word.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789\xE9") != std::string::npos;
    // Held means found anywhere, even inside a longer word. An empty word has no such character
    // and is never held.
    if (otherCharacter || (!word.empty() && text.find(word) != std::string_view::npos)) {
      held.push_back(i);
    }
  }
  return held;
}

TEST(SearchWordTree, WholeWords) {
  struct Case {
    const char* what;
    std::string text;
    std::vector<std::string> words;
    Places places;
  };
  const Case cases[] = {
      {"a word and a longer one beginning with it, each where it stands whole",
       "garden gardens gard",
       {"gardens", "garden"},
       {{0, 1}, {7, 0}}},
      {"inside a longer word no word stands whole", "kindergarden gardenia", {"garden"}, {}},
      {"digits are no letters: two words begin at one place, the earlier in the list is taken",
       "ab12 ab",
       {"ab12", "ab", "12"},
       {{0, 0}, {5, 1}}},
      {"the same, the other way round", "ab12 ab", {"ab", "ab12"}, {{0, 0}, {5, 0}}},
      {"a word after digits", "12ab", {"ab", "12ab"}, {{0, 1}, {2, 0}}},
      {"a word twice in the list is its first place", "x ab", {"cd", "ab", "ab"}, {{2, 1}}},
      {"an empty word occurs nowhere", "a b", {"", "b"}, {{2, 1}}},
      {"a word at the start and at the very end", "ab x ab", {"ab"}, {{0, 0}, {5, 0}}},
      {"a one-letter word", "a ba a", {"a"}, {{0, 0}, {5, 0}}},
      {"a word with a blank in it", "old  garden old garden", {"old garden"}, {{12, 0}}},
      {"letters above 127 are letters", "\xE9t\xE9 t\xE9", {"t\xE9"}, {{4, 0}}},
      {"the text is taken as it is: no case is folded", "Garden garden", {"garden"}, {{7, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(WholeWordsOf(c.text, c.words), c.places);
    EXPECT_EQ(PlainWholeWordsOf(c.text, c.words), c.places);
  }
}

TEST(SearchWordTree, WordsHeld) {
  struct Case {
    const char* what;
    std::string text;
    std::vector<std::string> words;
    Indices held;
  };
  const Case cases[] = {
      {"also inside longer words, in list order",
       "kindergarden 123",
       {"x", "23", "garden", "kind"},
       {1, 2, 3}},
      {"every place of a word twice in the list", "ab", {"ab", "cd", "ab"}, {0, 2}},
      {"an empty word is not held", "ab", {""}, {}},
      {"a word with another character is taken as held", "ab", {"ab", "x/b", "c d"}, {0, 1, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(SearchWordTree(c.words).WordsHeld(c.text), c.held);
    EXPECT_EQ(PlainWordsHeld(c.text, c.words), c.held);
  }
}

// Texts and word lists put together from pieces that overlap, begin or end one another, and hold
// digits, blanks and letters above 127: the tree finds what the word-by-word search finds.
TEST(SearchWordTree, FindsWhatTheWordByWordSearchFinds) {
  const std::string textPieces[] = {"a",  "b", "ab", "ba",   "abc", "1",
                                    "12", " ", "  ", "\xE9", "c",   "bc"};
  const std::string wordPieces[] = {"a", "b", "c", "1", "2", "\xE9", "ab", " "};
  std::mt19937 random(19);
  // Picks a piece by taking the generator's output modulo the array length. The fixed seed 19
  // makes every run draw the same texts and words.
  const auto piece = [&](const auto& pieces) { return pieces[random() % std::size(pieces)]; };
  for (int round = 0; round < 3000; ++round) {
    std::string text;
    // Zero to fifteen pieces, so the empty text is drawn too.
    for (int n = random() % 16; n > 0; --n) text += piece(textPieces);
    // Up to four characters that words begin with are searched for apart, more place by place.
    std::vector<std::string> words(random() % 10);
    for (std::string& word : words) {
      // There are zero to nine words of zero to three pieces each, so empty words and empty lists
      // occur.
      for (int n = random() % 4; n > 0; --n) word += piece(wordPieces);
    }
    SCOPED_TRACE(testing::PrintToString(text) + " " + testing::PrintToString(words));
    // ASSERT ends the test at the first disagreement, and the trace above prints the text and
    // words that caused it.
    ASSERT_EQ(WholeWordsOf(text, words), PlainWholeWordsOf(text, words));
    ASSERT_EQ(SearchWordTree(words).WordsHeld(text), PlainWordsHeld(text, words));
  }
}

}  // namespace
}  // namespace tovl
