/*
 * Tests the search's text preparation against plainly written versions of each step. Random text
 * mixing markup, entities, control bytes and multibyte sequences is blanked by BlankMarkup and
 * prepared by BlockText. The results must equal what the one-character-at-a-time functions in this
 * file give. FindWholeWord is checked on cases, and NextWholeWord must return what FindWholeWord
 * returns for each start.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "common/CharClasses.h"
#include "doctext/Entities.h"
#include "doctext/Utf8Repair.h"
#include "search/BlockText.h"
#include "search/NextWholeWord.h"

namespace tovl {
namespace {

// The markup blanking as plainly written, one character at a time.
std::string PlainBlankMarkup(std::string bytes) {
  // depth counts open '<' signs and never drops below 0, so a stray '>' does not make later markup
  // count as text: "a<b>c" becomes "a   c".
  int depth = 0;
  for (char& c : bytes) {
    if (c == '<') {
      ++depth;
      c = ' ';
    } else if (c == '>') {
      depth = std::max(depth - 1, 0);
      c = ' ';
    } else if (depth == 0 && c == '\r') {
      c = '/';
    } else if (depth > 0 || static_cast<unsigned char>(c) <= 31) {
      c = ' ';
    }
  }
  return bytes;
}

// The match text as plainly written: short entities blanked, then letters and digits kept and
// lower-cased.
std::string PlainMatchText(std::string display) {
  for (std::size_t amp = display.find('&'); amp != std::string::npos;
       amp = display.find('&', amp + 1)) {
    const std::size_t semicolon = display.find(';', amp);
    // Only entities whose ';' is at most 5 bytes after '&' are blanked: "&amp;" (4) becomes five
    // spaces, and "&eacute;" (7) is kept.
    if (semicolon != std::string::npos && semicolon - amp <= 5) {
      // Replacing with as many spaces keeps every later position unchanged.
      display.replace(amp, semicolon - amp + 1, semicolon - amp + 1, ' ');
    }
  }
  return LowerCase(LettersOnly(display, true));
}

// Random text drawn from the characters that matter here, and from every byte.
std::string RandomText(std::mt19937& random, std::size_t length) {
  // Pieces include markup, entities and multibyte sequences that the UTF-8 repair steps act on.
  static const std::string pieces[] = {
      "<", ">", "\r",   "\n",       "\t",           "&",        ";",        "&amp;", "a",   "Z",
      "7", " ", "\xC9", "\xC3\xA9", "\xE2\x80\x99", "&eacute;", "\xC2\x85", "<b>",   "</p>"};
  std::string text;
  while (text.size() < length) {
    // One pick in four is any byte at all.
    if (random() % 4 == 0) {
      text += static_cast<char>(random() % 256);
    } else {
      text += pieces[random() % std::size(pieces)];
    }
  }
  return text;
}

TEST(BlockText, BlankingAndMatchTextGiveWhatThePlainStepsGive) {
  std::mt19937 random(2024);
  for (int round = 0; round < 2000; ++round) {
    const std::string raw = RandomText(random, 1 + random() % 200);
    std::string blanked = raw;
    BlankMarkup(blanked.data(), blanked.size());
    ASSERT_EQ(blanked, PlainBlankMarkup(raw)) << raw;

    BlockText block;
    block.Prepare(blanked);
    std::string display = blanked;
    RepairUtf8Latin(display);
    RepairUtf8Punctuation(display);
    // lngLength is the length after both repairs but before entities are decoded, which may
    // shorten the text.
    ASSERT_EQ(block.lngLength, static_cast<std::int32_t>(display.size()));
    DecodeHtmlEntities(display);
    ASSERT_EQ(block.strDisplayText, display);
    ASSERT_EQ(block.strMatchText, PlainMatchText(display)) << display;
  }
}

TEST(BlockText, WholeWords) {
  struct Case {
    const char* text;
    const char* word;
    std::size_t from;
    std::size_t found;
  };
  // "kindergarden" holds "garden" inside a longer word, so 13 is found; in "1garden" a digit
  // before the word does not stop the match; IsWordChar counts the byte after "gard" as a letter.
  const Case cases[] = {
      {"garden", "garden", 0, 0},
      {"gardens garden", "garden", 0, 8},
      {"kindergarden garden", "garden", 0, 13},
      {"garden1 1garden", "garden", 1, 9},
      {"gard\xE9n garden", "gard", 0, std::string::npos},
      {"garden", "garden", 1, std::string::npos},
      {"garden", "", 0, std::string::npos},
  };
  for (const Case& c : cases) EXPECT_EQ(FindWholeWord(c.text, c.word, c.from), c.found) << c.text;
}

TEST(BlockText, TheRememberedOccurrenceIsTheOneASearchFinds) {
  std::mt19937 random(7);
  const std::string text = "ab abab ab b ab aba ab  ab ba ab";
  for (int round = 0; round < 500; ++round) {
    NextWholeWord next;
    // Starts grow by 0 to 3, so the same start is sometimes asked twice in a row, which
    // NextWholeWord must handle.
    for (std::size_t from = 0; from <= text.size(); from += random() % 4) {
      ASSERT_EQ(next.From(text, "ab", from), FindWholeWord(text, "ab", from)) << from;
    }
  }
}

}  // namespace
}  // namespace tovl
