#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "search/RawPhraseFilter.h"

namespace tovl {
namespace {

// That the filter never passes over a block that holds the phrase is shown against the full
// scan in ExtractFinderTest; these cases show which blocks it passes over and which it lets
// through.
TEST(RawPhraseFilter, PassesOverTheBlocksThatSurelyLackThePhrase) {
  struct Case {
    std::string block;
    std::vector<std::string> words;
    bool mayHold;
  };
  const std::vector<std::string> ih = {"interrupt", "handler"};
  const std::string filler(2000, ' ');
  const Case cases[] = {
      {"no such words here", ih, false},
      {"interrupt handler", ih, true},
      {"an INTERRUPT, Handler", ih, true},
      {"an interrupt <b class=\"x\">handler", ih, true},
      {"an interrupt only", ih, false},
      {"an interrupthandler", ih, false},
      {"an interrupts handler", ih, false},
      {"an interrupt handlers", ih, false},
      {"an xinterrupt handler", ih, false},
      {"an interrupt x handler", ih, false},
      {"an interrupt <b handler", ih, false},
      // Bytes between the words that may turn into anything are left to the full check.
      {"an interrupt &amp; handler", ih, true},
      {"an interrupt \xC3\xA9 handler", ih, true},
      // Repairs that may make or join letters leave the whole block to the full check.
      {"an ol\xC2\x85"
       "d garden",
       {"old", "garden"},
       true},
      {"the gar\xE2\x80\x8F"
       "den",
       {"garden"},
       true},
      {"it\xE2\x80\x99s not here", ih, false},
      // A word with letters above 127 can be in a block only through them or through entities.
      {"a plain cafe", {"caf\xE9"}, false},
      {"a caf&eacute;", {"caf\xE9"}, true},
      {"a caf\xC3\xA9", {"caf\xE9"}, true},
      // Where the phrase stands in a whole block.
      {"interrupt handler" + filler + filler + " " + std::string(78, 'y'), ih, true},
      {filler + " interrupt handler " + filler, ih, true},
      {filler + filler + " interrupt handler", ih, true},
      {filler + filler + " interrupt handle", ih, false},
      {"", ih, false},
      {"anything", {}, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RawPhraseFilter(c.words).MayHold(c.block), c.mayHold)
        << testing::PrintToString(c.block.substr(0, 60));
  }
}

}  // namespace
}  // namespace tovl
