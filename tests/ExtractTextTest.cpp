#include <gtest/gtest.h>

#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "common/CharClasses.h"
#include "search/BlockText.h"
#include "search/ExtractText.h"

namespace tovl {
namespace {

std::string Highlighted(std::string extract, const std::vector<std::string>& words,
                        bool blnPhrase) {
  HighlightWords(extract, SearchWordTree(words), blnPhrase);
  return extract;
}

// The marking as plainly written: every word of the list looked for in turn, in the extract as
// the marks made so far left it.
std::string PlainHighlighted(std::string extract, const std::vector<std::string>& words,
                             bool blnPhrase) {
  std::string lower = LowerCase(extract);
  for (std::size_t i = 0; i < words.size(); ++i) {
    for (std::size_t c = FindWholeWord(lower, words[i], 0); c != std::string::npos;) {
      std::size_t next = c + words[i].size();
      const std::size_t before = i == 0 ? std::string::npos : FindWholeWord(lower, words[i - 1], 0);
      const bool follows = !blnPhrase || i == 0 || (before != std::string::npos && before < c);
      if (lower.compare(c, 2, "b>") != 0 && follows) {
        for (std::string* s : {&extract, &lower}) {
          s->insert(c + words[i].size(), "</b>");
          s->insert(c, "<b>");
        }
        next += 7;
      }
      c = FindWholeWord(lower, words[i], next);
    }
  }
  return extract;
}

// The words of a case, with words the extract does not hold after them, enough for the marking
// to look only for those it holds.
std::vector<std::string> WithWordsNotHeld(std::vector<std::string> words) {
  for (const char* other : {"q1", "q2", "q3", "q4", "q5", "q6", "q7", "q8"}) words.push_back(other);
  return words;
}

TEST(HighlightWords, MarksTheWordsOfTheList) {
  struct Case {
    const char* what;
    std::string extract;
    std::vector<std::string> words;
    bool blnPhrase;
    std::string marked;
  };
  const Case cases[] = {
      {"every whole-word occurrence, the letters keeping their case",
       "The Garden, gardens, garden",
       {"garden"},
       false,
       "The <b>Garden</b>, gardens, <b>garden</b>"},
      {"a word and a longer one beginning with it",
       "gard garden",
       {"garden", "gard"},
       false,
       "<b>gard</b> <b>garden</b>"},
      {"a word marked before makes the next one whole beside its mark",
       "ab12",
       {"ab", "12"},
       false,
       "<b>ab</b><b>12</b>"},
      {"a word marked first keeps a longer one from being found",
       "ab12",
       {"ab", "ab12"},
       false,
       "<b>ab</b>12"},
      {"the letter b of a mark is not marked", "a b", {"a", "b"}, false, "<b>a</b> <b>b</b>"},
      {"a word with another character than letters is found across a mark",
       "x garden",
       {"garden", "/b"},
       false,
       "x <b>garden<<b>/b</b>>"},
      {"a phrase's later word only after the word before it",
       "garden old garden",
       {"old", "garden"},
       true,
       "garden <b>old</b> <b>garden</b>"},
      {"a phrase's word twice in it is marked again inside its marks",
       "a rose is a rose",
       {"rose", "is", "a", "rose"},
       true,
       "a <b><b>rose</b></b> <b>is</b> <b>a</b> <b><b>rose</b></b>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Highlighted(c.extract, c.words, c.blnPhrase), c.marked);
    EXPECT_EQ(Highlighted(c.extract, WithWordsNotHeld(c.words), c.blnPhrase), c.marked);
    EXPECT_EQ(PlainHighlighted(c.extract, c.words, c.blnPhrase), c.marked);
  }
}

// Extracts and word lists put together from pieces that overlap, begin or end one another, and
// hold digits, case and the characters of the marks: the words are marked as when every word of
// the list is looked for.
TEST(HighlightWords, MarksWhatLookingForEveryWordMarks) {
  const std::string extractPieces[] = {"a", "B", "ab", "Ba", "abc",  "1",    "12", " ",
                                       "/", "<", ">",  "b>", "\xC9", "\xE9", "c"};
  const std::string wordPieces[] = {"a", "b", "c", "1", "\xE9", "ab", "/", "<"};
  std::mt19937 random(23);
  const auto piece = [&](const auto& pieces) { return pieces[random() % std::size(pieces)]; };
  for (int round = 0; round < 3000; ++round) {
    std::string extract;
    for (int n = random() % 14; n > 0; --n) extract += piece(extractPieces);
    // Lists of many words are marked through the words the extract holds.
    std::vector<std::string> words(1 + random() % 16);
    for (std::string& word : words) {
      for (int n = 1 + random() % 3; n > 0; --n) word += piece(wordPieces);
    }
    const bool blnPhrase = round % 3 == 0;
    SCOPED_TRACE(testing::PrintToString(extract) + " " + testing::PrintToString(words));
    ASSERT_EQ(Highlighted(extract, words, blnPhrase), PlainHighlighted(extract, words, blnPhrase));
  }
}

}  // namespace
}  // namespace tovl
