/*
 * Tests how typed search text becomes search words: ParseSearchWords lower-cases the words,
 * expands trailing-asterisk stems against a LoadedIndex, may change the search type, and returns
 * Ready, Refused (after one box) or NoStemMatch. The helpers HasMisplacedAsterisk,
 * PassesCharacterCheck and ApplyInputAid are checked on their own. Each case uses a fresh
 * ScriptedHost, so any box that was not queued fails the test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScriptedHost.h"
#include "common/Language.h"
#include "modules/SearchWordsCheck.h"
#include "search/SearchType.h"

namespace tovl {
namespace {

using Words = std::vector<std::string>;

// Each word gets the lexicon's size at the moment it is added as its number, and numWords is set
// to the number of words given.
LoadedIndex IndexOf(const Words& words) {
  LoadedIndex index;
  for (const std::string& word : words) {
    index.AddWord(word, static_cast<std::int32_t>(index.lexicon.size()));
  }
  index.numWords = static_cast<std::int32_t>(words.size());
  return index;
}

// "gard*" matches garden, gardener and gardens but not garage; "hous*" matches house and housing.
const LoadedIndex kIndex = IndexOf({"garage", "garden", "gardener", "gardens", "house", "housing"});

TEST(QueryParsing, TurnsTheTypedTextIntoSearchWords) {
  struct Case {
    const char* typed;
    std::int16_t type;
    Words words;
  };
  // An 'All words' search keeps one copy of a repeated word, while 'Exact phrase' keeps every
  // copy. A stem's matches follow the plain words, and a word that is already present is not added
  // again, so "house gard* hous*" adds only housing from its last stem. A stem with no match and a
  // lone "*" are dropped. Bytes above 127 are lower-cased too.
  const Case cases[] = {
      {"House  garden", kAnyWord, {"house", "garden"}},
      {"rose Rose ROSE", kAllWords, {"rose"}},
      {"rose Rose ROSE", kExactPhrase, {"rose", "rose", "rose"}},
      {"gard*", kAnyWord, {"garden", "gardener", "gardens"}},
      {"house gard* hous*", kAnyWord, {"house", "garden", "gardener", "gardens", "housing"}},
      {"zebra* hous*", kAnyWord, {"house", "housing"}},
      {"x garde**", kAnyWord, {"x", "garden", "gardener", "gardens"}},
      {"doc *", kAnyWord, {"doc"}},
      {"\xC9t\xC9 caf\xC9", kAnyWord, {"\xE9t\xE9", "caf\xE9"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    ScriptedHost host;
    std::int16_t type = c.type;
    Words words;
    EXPECT_EQ(ParseSearchWords(host, c.typed, type, kIndex, "Search window", words),
              ParseOutcome::Ready);
    EXPECT_EQ(words, c.words);
    EXPECT_TRUE(host.boxes.empty());
  }
}

TEST(QueryParsing, RefusesWithABox) {
  struct Case {
    const char* typed;
    std::int16_t type;
    std::string text;
    std::string title;
    std::int16_t typeAfter;
  };
  // A stem in an 'All words' or 'Exact phrase' search switches the type to 'Any word'. Blank input
  // and one-letter stems get the "Invalid input" title instead of the caller's title.
  const Case cases[] = {
      {"gard* house", kAllWords,
       "Stems in search words are permitted only in 'Any word' searches.\r\nThe search type will "
       "now be changed to this type.",
       "Search window", kAnyWord},
      {"gard* house", kExactPhrase,
       "Stems in search words are permitted only in 'Any word' searches.\r\nThe search type will "
       "now be changed to this type.",
       "Search window", kAnyWord},
      {"*doc", kAnyWord, "An asterisk can occur only at the end of a search word.", "Search window",
       kAnyWord},
      {"do*c", kAnyWord, "An asterisk can occur only at the end of a search word.", "Search window",
       kAnyWord},
      {"   ", kAllWords, "No words given.", "Invalid input", kAllWords},
      {"A* house", kAnyWord,
       "The stem 'a*' is too short.\r\nA stem must have at least two letters.", "Invalid input",
       kAnyWord},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    ScriptedHost host;
    host.Answer(MsgAnswer::OK);
    std::int16_t type = c.type;
    Words words;
    EXPECT_EQ(ParseSearchWords(host, c.typed, type, kIndex, "Search window", words),
              ParseOutcome::Refused);
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text, c.text);
    EXPECT_EQ(host.boxes[0].title, c.title);
    EXPECT_EQ(type, c.typeAfter);
  }
}

// This differs from a stem that finds nothing next to other words, which is simply dropped. Here
// nothing is left, and the outcome is reported without a box.
TEST(QueryParsing, StemsWithoutAnyMatchFindNothingWithoutABox) {
  ScriptedHost host;
  std::int16_t type = kAnyWord;
  Words words;
  EXPECT_EQ(ParseSearchWords(host, "zebra* quux*", type, kIndex, "Search window", words),
            ParseOutcome::NoStemMatch);
  EXPECT_TRUE(host.boxes.empty());
}

TEST(QueryParsing, AStemStandingForTooManyWordsIsRefused) {
  Words many;
  // All 40000 words start with "ab", so the stem "ab*" stands for every one of them.
  for (int i = 0; i < 40000; ++i) many.push_back("ab" + std::to_string(100000 + i));
  const LoadedIndex index = IndexOf(many);
  ScriptedHost host;
  host.Answer(MsgAnswer::OK);
  std::int16_t type = kAnyWord;
  Words words;
  EXPECT_EQ(ParseSearchWords(host, "ab*", type, index, "Search window", words),
            ParseOutcome::Refused);
  EXPECT_EQ(host.boxes.at(0).title, "Invalid input");
}

TEST(QueryParsing, AsterisksInPlace) {
  struct Case {
    const char* text;
    bool misplaced;
  };
  // Asterisks are allowed only as a run at the end of a word. A lone "*" passes, "ab**" passes,
  // and "a*b*" fails because of its first asterisk.
  const Case cases[] = {
      {"doc* hous*", false}, {"*doc", true},  {"do*c", true}, {"doc **x", true},
      {"doc *", false},      {"ab**", false}, {"a*b*", true}, {"doc", false},
  };
  for (const Case& c : cases) EXPECT_EQ(HasMisplacedAsterisk(c.text), c.misplaced) << c.text;
}

TEST(QueryParsing, CharacterCheck) {
  // The refusal box shows text 100, so the shipped texts must be loaded first.
  ASSERT_GT(LoadProgramTextFile(TOVL_SOURCE_DIR "/common/tovl.dat"), 0);
  for (const char* text : {"rose garden", "gard* \xE9t\xE9", ""}) {
    ScriptedHost host;
    EXPECT_TRUE(PassesCharacterCheck(host, text, "Search")) << text;
  }
  // Hyphens, apostrophes, digits and dots each fail the check. The empty string passes.
  for (const char* text : {"well-known", "it's", "2024", "a.b"}) {
    ScriptedHost host;
    host.Answer(MsgAnswer::OK);
    EXPECT_FALSE(PassesCharacterCheck(host, text, "Search")) << text;
    EXPECT_EQ(host.boxes.at(0).text, GetProgramText(100));
    EXPECT_EQ(host.boxes.at(0).title, "Search");
  }
}

TEST(QueryParsing, InputAidTurnsAVowelAndAQuoteIntoAnUmlaut) {
  // Each of a, O and U followed by a quote becomes a single byte. Quotes around x, which is not a
  // vowel, stay as they are.
  EXPECT_EQ(ApplyInputAid("a\"rger O\"l U\"ber \"x\""),
            "\xE4rger \xD6l \xDC"
            "ber \"x\"");
}

}  // namespace
}  // namespace tovl
