#include <gtest/gtest.h>

#include "doctext/Entities.h"

namespace tovl {
namespace {

// The plain decoder: the table as one text of entries ("&amp;& "), each reference found in that
// text by a substring search, and the text rebuilt after every replacement.
std::string DecodeByTableText(std::string text) {
  std::string table;
  for (const HtmlEntity& e : HtmlEntityTable()) {
    table += e.entity;
    table += e.replacement;
    table += ' ';
  }
  std::size_t a = 0;
  for (;;) {
    const std::size_t b = text.find('&', a);
    if (b == std::string::npos) return text;
    const std::size_t e = text.find(';', b);
    if (e == std::string::npos) return text;
    const std::string entity = text.substr(b, e + 1 - b);
    if (entity == "&quot;") {
      text.replace(b, entity.size(), 1, '"');
      a = b + 1;
      continue;
    }
    const std::size_t c = table.find(entity);
    if (c == std::string::npos) {
      a = e + 1;
      continue;
    }
    text.replace(b, entity.size(), 1, table[table.find(';', c) + 1]);
    a = b + 1;
  }
}

TEST(Entities, DecodesKnownEntitiesOneLevelDeep) {
  struct Case {
    const char* text;
    const char* expected;
  };
  const Case cases[] = {
      {"AT&amp;T", "AT&T"},
      {"&Eacute;t&eacute;", "\xC9t\xE9"},
      {"a&nbsp;b&#160;c", "a b c"},
      {"x&#8212;y &copy; &yuml;", "x\x97y \xA9 \xFF"},
      {"say &quot;hi&quot;", "say \"hi\""},
      {"&amp;amp;", "&amp;"},
      {"&amp;lt;", "&lt;"},
      {"&amp;eacute;", "&eacute;"},
      {"&AMP; &Amp;", "&AMP; &Amp;"},
      {"&hellip; &#8230;", "&hellip; &#8230;"},
      {"&#233; &#x41; &lt;", "&#233; &#x41; &lt;"},
      {"a & b", "a & b"},
      {"fish &amp chips", "fish &amp chips"},
      {"&eacute;&", "\xE9&"},
      {"&", "&"},
      {";&;", ";&;"},
      {"&&amp;", "&&amp;"},  // the reference runs from the first "&" and is unknown
      {"&x; &amp;", "&x; &"},
      {"&amp;&amp;&amp;", "&&&"},
      {"&&&", "&&&"},
      {"no references here", "no references here"},
      {"", ""},
  };
  for (const Case& c : cases) {
    std::string text = c.text;
    DecodeHtmlEntities(text);
    EXPECT_EQ(text, c.expected) << c.text;
    EXPECT_EQ(DecodeHtmlEntitiesCopy(c.text), c.expected) << c.text;
    EXPECT_EQ(DecodeByTableText(c.text), c.expected) << c.text;
  }
}

TEST(Entities, EveryTableEntryDecodesAloneAndInsideText) {
  for (const HtmlEntity& e : HtmlEntityTable()) {
    std::string text = "x";
    text.append(e.entity).append("y").append(e.entity);
    EXPECT_EQ(DecodeHtmlEntitiesCopy(text), DecodeByTableText(text)) << e.entity;
  }
}

// A substring search in the table text also finds "& &nbsp;", which straddles the replacement of
// "&amp;" and the next entry, and would swallow the ampersand. Only whole entries are entities.
TEST(Entities, AReferenceStraddlingTwoTableEntriesIsNotAnEntity) {
  EXPECT_EQ(DecodeByTableText("Tom & &nbsp;Jerry"), "Tom  Jerry");
  EXPECT_EQ(DecodeHtmlEntitiesCopy("Tom & &nbsp;Jerry"), "Tom & &nbsp;Jerry");
}

TEST(Entities, StripEntities) {
  struct Case {
    const char* text;
    const char* expected;
  };
  const Case cases[] = {
      {"Tom &hellip; Jerry", "Tom Jerry"},
      {"x&lt;y z", "xy z"},
      {"ellipsis &#8230; here", "ellipsis here"},
      // A decoded "&" and what is not a reference stay.
      {"Garden & Home", "Garden & Home"},
      {"AT&T News", "AT&T News"},
      {"&unfinished tail", "&unfinished tail"},
      {"a;b;c", "a;b;c"},
      {"&; &#; & amp;", "&; &#; & amp;"},
      {"a    b", "a  b"},  // one pass: four blanks become two
      {"a   b", "a  b"},
      {"plain", "plain"},
  };
  for (const Case& c : cases) EXPECT_EQ(StripEntities(c.text), c.expected) << c.text;
}

TEST(Entities, EscapeQuotes) {
  EXPECT_EQ(EscapeQuotes("say \"hi\""), "say &quot;hi&quot;");
  EXPECT_EQ(EscapeQuotes("none"), "none");
}

}  // namespace
}  // namespace tovl
