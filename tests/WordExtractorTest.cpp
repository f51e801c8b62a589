#include "index/wf.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScriptedHost.h"
#include "index/CharClasses.h"

namespace tovl {
namespace {

// The words one file's lines give, each line handed over as the run hands it: lower-cased,
// with one blank in front.
std::vector<std::string> Words(WordExtractor& extractor, const std::vector<std::string>& lines) {
  std::vector<std::string> words;
  extractor.StartFile();
  for (const std::string& text : lines) {
    std::string line(1, ' ');
    line += LowerCase(text);
    extractor.TokenizeLine(line, [&](std::string_view word) {
      words.emplace_back(word);
      return true;
    });
  }
  return words;
}

TEST(WordExtractor, CutsLinesIntoWords) {
  ScriptedHost host;
  struct Case {
    std::vector<std::string> lines;
    std::vector<std::string> words;
  };
  std::string sixty, sixtyOne;
  for (int i = 0; i < 60; ++i) sixty += static_cast<char>('a' + i % 26);
  sixtyOne = sixty + "x";
  const Case cases[] = {
      {{"Hello, World!"}, {"hello", "world"}},
      {{"don't e-mail user_name"}, {"don", "t", "e", "mail", "user", "name"}},
      {{"<b>bold</b> text"}, {"bold", "text"}},
      {{"before <a", "href=x> after"}, {"before", "after"}},
      {{"x &amp; y &zzz; zz"}, {"x", "y", "zz"}},
      {{"fianc\xE9 na\xEFve \x9Akoda"}, {"fianc\xE9", "na\xEFve", "koda"}},
      {{"a"}, {}},
      {{"word b"}, {"word"}},  // the line's last character never starts a word
      {{sixty + " " + sixtyOne + " end"}, {sixty, "end"}},
      {{"aaaa 11110 aaa 3.14 1,000"}, {"aaa", "3", "14", "1", "000"}},
      {{"tab\there\fform\xA0nbsp"}, {"tab", "here", "form", "nbsp"}},
      {{"back\bspace"}, {"backspace"}},
      {{"caf&eacute; cr&egrave;me"}, {"caf\xE9", "cr\xE8me"}},
      // A tag closing on the line's last character closes the markup for the next line.
      {{"<p>one<br>", "two three"}, {"one", "two", "three"}},
      {{"<p>", "text here"}, {"text", "here"}},
  };
  WordExtractor extractor;
  extractor.SetTagMarkers("HTML");
  for (const Case& c : cases) EXPECT_EQ(Words(extractor, c.lines), c.words) << c.lines[0];
}

TEST(WordExtractor, MarkupStateEndsWithTheFile) {
  ScriptedHost host;
  WordExtractor extractor;
  extractor.SetTagMarkers("HTML");
  EXPECT_EQ(Words(extractor, {"text <unclosed tag"}), (std::vector<std::string>{"text"}));
  EXPECT_TRUE(extractor.blnInMarkup());
  EXPECT_EQ(Words(extractor, {"next file> words"}),
            (std::vector<std::string>{"next", "file", "words"}));
}

TEST(WordExtractor, OtherMarkers) {
  ScriptedHost host;
  WordExtractor extractor;
  extractor.SetTagMarkers("C");
  EXPECT_EQ(Words(extractor, {"int /* note */ x <y> zz"}),
            (std::vector<std::string>{"int", "x", "y", "zz"}));
  extractor.SetTagMarkers("");
  EXPECT_EQ(Words(extractor, {"<b>bold</b> xx"}),
            (std::vector<std::string>{"b", "bold", "b", "xx"}));
}

TEST(WordExtractor, CommonWordsCountOncePerFile) {
  ScriptedHost host;
  WordExtractor extractor;
  extractor.SetCommonWords({"a", "of", "the"});
  const std::vector<std::string> line = {"the end of the story of the day"};
  const std::vector<std::string> once = {"the", "end", "of", "story", "day"};
  EXPECT_EQ(Words(extractor, line), once);
  EXPECT_EQ(Words(extractor, line), once);  // marks are cleared for the next file
}

TEST(WordExtractor, StopsTheLineWhenTheSinkSaysSo) {
  ScriptedHost host;
  WordExtractor extractor;
  std::vector<std::string> words;
  std::string line = " one two three";
  extractor.TokenizeLine(line, [&](std::string_view word) {
    words.emplace_back(word);
    return words.size() < 2;
  });
  EXPECT_EQ(words, (std::vector<std::string>{"one", "two"}));
}

}  // namespace
}  // namespace tovl
