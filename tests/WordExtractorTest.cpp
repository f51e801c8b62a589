#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "ScriptedHost.h"
#include "common/CharClasses.h"
#include "doctext/Entities.h"
#include "index/WordExtractor.h"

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
    extractor.TokenizeLine(line, [&](const WordKey& word) {
      words.emplace_back(word.text);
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

TEST(WordExtractor, DropsEveryWordWithFourEqualCharactersInARow) {
  // Words of two letters and lengths up to 12, so that runs of every length stand everywhere.
  ScriptedHost host;
  WordExtractor extractor;
  std::mt19937 random(5);
  std::string line = " ";
  std::vector<std::string> expected;
  for (int i = 0; i < 3000; ++i) {
    std::string word;
    for (int n = 1 + static_cast<int>(random() % 12); n > 0; --n)
      word += random() % 3 == 0 ? 'b' : 'a';
    line += word + " ";
    if (!HasRunOf(word, 4)) expected.push_back(word);
  }
  std::vector<std::string> words;
  extractor.TokenizePreparedLine(line, [&](const WordKey& word) {
    words.emplace_back(word.text);
    return true;
  });
  EXPECT_EQ(words, expected);
}

TEST(WordExtractor, StopsTheLineWhenTheSinkSaysSo) {
  ScriptedHost host;
  WordExtractor extractor;
  std::vector<std::string> words;
  std::string line = " one two three";
  extractor.TokenizeLine(line, [&](const WordKey& word) {
    words.emplace_back(word.text);
    return words.size() < 2;
  });
  EXPECT_EQ(words, (std::vector<std::string>{"one", "two"}));
}

TEST(WordExtractor, LetsEventsThroughOncePerScanningStep) {
  // Steps: one per word, one per character passed outside markup, one per markup skip; the
  // line's last character is never a step of its own.
  struct Case {
    std::string line;
    std::uint64_t steps;
  };
  const Case cases[] = {
      {" ab, cd", 5},       // " ", "ab", ",", " ", "cd"
      {" ab, cd ", 5},      // the rest being one blank ends the line
      {" a;;;;b", 6},       // ";" four times, then "b" as the last character is no step
      {" <b>x</b> yz", 4},  // " ", "<b>" with "x", "</b>" with " ", "yz"
      {" x <unclosed", 4},  // " ", "x", " ", the tag to the end
      {" ", 0},
      {"", 0},
  };
  for (const Case& c : cases) {
    ScriptedHost host;
    WordExtractor extractor;
    extractor.SetTagMarkers("HTML");
    extractor.SetPace(host);
    const std::uint64_t before = host.EventCount();
    extractor.TokenizePreparedLine(c.line, [](const WordKey&) { return true; });
    EXPECT_EQ(host.EventCount() - before, c.steps) << c.line;
  }
}

// The preparation of a line as its steps read, one character at a time.
std::string PlainPrepared(const std::string& text) {
  std::string line = std::string(1, ' ').append(LowerCase(text));
  std::erase(line, '\b');
  std::string crs;
  for (std::size_t i = 0; i < line.size(); ++i) {
    crs += line[i];
    if (line[i] == '\r' && i + 1 < line.size() && line[i + 1] == '\n') ++i;
  }
  for (char& c : crs) {
    if (c == '\t' || c == '\n' || c == '\f' || c == '\r' || c == '\xA0') c = ' ';
  }
  DecodeHtmlEntities(crs);
  std::string prepared;
  for (std::size_t i = 0; i < crs.size();) {
    const std::size_t semicolon = crs.find(';', i), blank = crs.find(' ', i);
    if (crs[i] == '&' && semicolon != std::string::npos && semicolon < blank) {
      prepared += ' ';
      i = semicolon + 1;
    } else {
      prepared += crs[i++];
    }
  }
  return prepared;
}

TEST(WordExtractor, PreparedLinesAreWhatThePlainStepsGive) {
  std::vector<std::string> texts = {
      "",
      "Plain Words",
      "Tab\there\fFORM\xA0nbsp\nlf",
      "CR\rLF\r\nboth",
      "back\b\bspace\r\b\nx",
      "CAF&EACUTE; &Amp; &zzz; & ; &amp",
      "\xC9T\xC9 \xC0 \x8A\x8C\x9F",
      "\r",
      "&",
      "&a&b; &&; &x ;",
  };
  // Short texts of mostly special characters, and long ones where they are rare among plain
  // ASCII (which is prepared sixteen characters at a time).
  const std::string pieces[] = {"A",        "z",    " ",    "\t",   "\r",   "\n",    "\r\n",
                                "\b",       "\f",   "\xA0", "&",    ";",    "&amp;", "&QUOT;",
                                "&eacute;", "&zz;", "\xC9", "\xDE", "\x8C", "<",     ">",
                                "@",        "[",    "`",    "{",    "\x7F", "\x01"};
  const std::string plain[] = {"Plain ", "TEXT", " of ", "ASCII,", "\twith", "Z@[`{", "\nlines.\f"};
  std::mt19937 random(1);
  for (int i = 0; i < 600; ++i) {
    const bool rare = i % 2 == 1;
    std::string text;
    for (int n = static_cast<int>(random() % (rare ? 40 : 16)); n > 0; --n) {
      text += rare && random() % 8 != 0 ? plain[random() % std::size(plain)]
                                        : pieces[random() % std::size(pieces)];
    }
    texts.push_back(text);
  }
  std::string prepared;
  for (const std::string& text : texts) {
    const std::string expected = PlainPrepared(text);
    std::string line = std::string(1, ' ').append(LowerCase(text));
    PrepareLine(line);
    EXPECT_EQ(line, expected) << text;
    LowerCaseAndPrepare(text, prepared);
    EXPECT_EQ(prepared, expected) << text;
  }
}

}  // namespace
}  // namespace tovl
