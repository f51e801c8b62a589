/*
 * Tests ExtractFinder, which scans a file in 4096-byte blocks for the search words. It stores
 * extracts of the form "N} ... context ...", N being the tenth of the file where the word lies; in
 * phrase-check mode it only sets phraseFound. The fixture sets the finder's public fields through
 * Prepare before each scan, writes each text to a file and passes the path to FindOccurrences.
 * Documents ending in .docx are read through the DocxDialogue, whose host records any boxes. The
 * cases cover word borders, tags, entities, line ends, block borders and the limits on extracts.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "modules/DocxDialogue.h"
#include "search/ExtractFinder.h"
#include "search/SearchType.h"
#include "tests/ScriptedHost.h"
#include "tests/TempFolder.h"
#include "tests/ZipFile.h"

namespace tovl {
namespace {

// The settings of one scan as Prepare gives them to the finder: a max of -1 sets no limit, while 2
// ends the scan after 9 extracts.
struct Scan {
  std::vector<std::string> words;
  SearchType type = SearchType::AnyWord;
  std::int16_t size = 4;  // h = 50
  std::int16_t max = -1;
};

class ExtractFinderTest : public TempFolderTest {
 protected:
  std::vector<std::string> ExtractsOf(const std::string& text, const Scan& scan,
                                      const std::string& name = "doc.htm") {
    Prepare(scan);
    finder_.FindOccurrences(MakeFile(name, text));
    // Every extract scan also checks that the count field agrees with the list it counts.
    EXPECT_EQ(static_cast<std::size_t>(finder_.numExtracts), finder_.extracts.size());
    return finder_.extracts;
  }

  bool PhraseFound(const std::string& text, const std::vector<std::string>& words) {
    // phraseCheckOnly makes the finder only decide whether the phrase occurs; phraseFound is
    // cleared first, so the answer read back comes from this scan.
    Prepare({words, SearchType::ExactPhrase});
    finder_.phraseCheckOnly = true;
    finder_.phraseFound = false;
    finder_.FindOccurrences(MakeFile("phrase.htm", text));
    return finder_.phraseFound;
  }

  void Prepare(const Scan& scan) {
    finder_.searchWords = scan.words;
    finder_.searchType = scan.type;
    finder_.sizeOfExtract = scan.size;
    finder_.maxNumExtracts = scan.max;
    // Setting phraseCheckOnly back to false means an extract scan that follows a phrase check gets
    // its extracts again.
    finder_.phraseCheckOnly = false;
  }

  // Members are built in the order declared, so host_ exists before documents_ takes it, and
  // documents_ before finder_ takes it.
  ScriptedHost host_;
  DocxDialogue documents_{host_};
  ExtractFinder finder_{documents_};
};

using Extracts = std::vector<std::string>;

// Filler that keeps what comes before it in the first tenth of the file.
std::string Filler(int words) {
  std::string filler;
  for (int i = 0; i < words; ++i) filler += "filler ";
  return filler;
}

// A file of `size` bytes: words of "x" and blanks, with `text` put in at `offset`.
std::string FileWith(std::size_t size, std::size_t offset, const std::string& text) {
  std::string file(size, 'x');
  // Every 100th byte from 100 on is a blank, so the file is words of x: 100 of them first, then 99
  // between blanks; text must fit between offset and the end.
  for (std::size_t i = 100; i < file.size(); i += 100) file[i] = ' ';
  file.replace(offset, text.size(), text);
  return file;
}

TEST_F(ExtractFinderTest, ExtractsAroundTheSearchWords) {
  struct Case {
    const char* what;
    std::string text;
    Scan scan;
    Extracts extracts;
  };
  // In the identical-extracts case the same context repeats three times ahead of 500 filler words,
  // so all three finds lie in one tenth and give one text.
  const Case cases[] = {
      {"ten characters a side, without the cut words at its ends",
       "The quick brown fox jumps over the old garden wall and runs far away into the night.",
       {{"garden"}, SearchType::AnyWord, 0},
       {"5} ... the old <b>garden</b> wall and ..."}},
      {"a word inside a tag is no text; the text after a tag is",
       "<a href=\"garden.htm\" title=\"garden\">Home</a> of the garden",
       {{"garden"}},
       {"9} ... Home of the <b>garden</b> ..."}},
      {"the letter b of an inserted bold mark is not marked again",
       "alpha b gamma",
       {{"b"}},
       {"6} ... alpha <b>b</b> gamma ..."}},
      {"the earliest word comes first; every search word is marked",
       "Once an old wall stood by the garden of the old house.",
       {{"garden", "old"}},
       {"2} ... an <b>old</b> wall stood by the <b>garden</b> of the <b>old</b> ..."}},
      {"line ends show as a slash; empty lines are dropped",
       "first line\r\nsecond garden\r\n\r\nthird",
       {{"garden"}},
       {"6} ... line/ second <b>garden</b>/ ..."}},
      {"entity names left after decoding are no words",
       "less &lt; more &gt; and &amp;lt; here",
       {{"lt", "gt"}},
       {}},
      {"a word at the very end of a file lies in its last tenth",
       "At the far end of this short text stands the garden",
       {{"garden"}},
       {"9} ... the far end of this short text stands the <b>garden</b> ..."}},
      {"a one-letter word on the last character ends the scan",
       "hello b",
       {{"b"}},
       {"9} ... hello <b>b</b> ..."}},
      {"digits are no letters around a word",
       "garden2 and more words here to pass 3garden",
       {{"garden"}, SearchType::AnyWord, 0},
       {"1} ... <b>garden</b>2 and more ...", "9} ... to pass 3<b>garden</b> ..."}},
      {"identical consecutive extracts are stored once",
       "aaaaa garden bbbbb aaaaa garden bbbbb aaaaa garden bbbbb " + Filler(500),
       {{"garden"}, SearchType::AnyWord, 0},
       {"1} ... aaaaa <b>garden</b> bbbbb ..."}},
      {"an exact phrase across two blanks; its words marked in order",
       "the old  garden wall",
       {{"old", "garden"}, SearchType::ExactPhrase},
       {"3} ... <b>old</b> <b>garden</b> wall ..."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ExtractsOf(c.text, c.scan), c.extracts);
  }
}

// Any word or all words: the places of all the words in a block are found at once and taken in
// the order of the text.
TEST_F(ExtractFinderTest, ManyWordsInOneBlock) {
  struct Case {
    const char* what;
    std::string text;
    std::vector<std::string> words;
    Extracts extracts;
  };
  // The block's last characters begin "garden"; the next block begins with the rest.
  const std::string overTheBorder = FileWith(8192, 4096 - 4, " garden ");
  // In overTheBorder a blank at 4092 and "gar" at 4093 to 4095 end the first block, and "den"
  // starts the second at 4096, so "garden" is never found whole.
  const Case cases[] = {
      {"a word and a longer one beginning with it, each where it stands whole",
       "the gardens " + Filler(4) + "the garden " + Filler(4) + "the gard",
       {"garden", "gardens", "gard"},
       {"1} ... <b>gardens</b> filler ...", "5} ... filler the <b>garden</b> filler ...",
        "9} ... filler the <b>gard</b> ..."}},
      {"two words begin at one place: the earlier in the list is cut around",
       "we see abc123 here and there",
       {"abc", "abc123"},
       {"3} ... see <b>abc</b>123 here ..."}},
      {"the same, the other way round (the shorter word marked first, then the longer around it)",
       "we see abc123 here and there",
       {"abc123", "abc"},
       {"3} ... see <b><b>abc</b>123</b> here and ..."}},
      {"a word marked makes the next one whole beside its mark",
       "we see abc123 here",
       {"abc", "123"},
       {"5} ... see <b>abc</b><b>123</b> here ..."}},
      {"letters of any case, and above 127",
       "The GARDEN of \xC9T\xC9 and more words",
       {"\xE9t\xE9", "garden"},
       {"2} ... <b>GARDEN</b> of <b>\xC9T\xC9</b> and ..."}},
      {"a word cut by a block's end is two words there",
       overTheBorder,
       {"garden", "gar", "den"},
       {"5} ... xxxxxxxxxx <b>gar</b> ...", "5} ... <b>den</b> xxxxxxxxxx ..."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case must give the same extracts whether any or all of the words are asked for.
    EXPECT_EQ(ExtractsOf(c.text, {c.words, SearchType::AnyWord, 0}), c.extracts);
    EXPECT_EQ(ExtractsOf(c.text, {c.words, SearchType::AllWords, 0}), c.extracts);
  }
}

// Words that the text does not hold change nothing, however many a stem adds: among them longer
// words that begin with a word found and the beginnings of such a word.
TEST_F(ExtractFinderTest, WordsTheTextDoesNotHoldChangeNothing) {
  const std::string text = "Once an old wall stood by the garden of the old house. " + Filler(30) +
                           "An old GARDEN, oldish gardens and the old gardener. " + Filler(300) +
                           "the garden";
  // The three extracts found with the two real words are the reference for the long word list
  // below.
  const Extracts found = ExtractsOf(text, {{"old", "garden"}});
  ASSERT_EQ(found.size(), 3u);
  std::vector<std::string> words = {"gar", "ol"};
  for (int i = 0; i < 3000; ++i) {
    // The three letters come from i in base 26: i = 27 gives "bba". The last letter runs only from
    // 'a' to 'e', since i / 676 is at most 4, so "oldish" is never added, and "gardens" and
    // "gardener" have endings of other lengths.
    const std::string ending = {static_cast<char>('a' + i % 26),
                                static_cast<char>('a' + i / 26 % 26),
                                static_cast<char>('a' + i / 676)};
    words.push_back((i % 2 == 0 ? "garden" : "old") + ending);
    // Copies of the real words deep in the list must not add extracts.
    if (i == 1000) words.push_back("old");
    if (i == 2000) words.push_back("garden");
  }
  EXPECT_EQ(ExtractsOf(text, {words}), found);
}

TEST_F(ExtractFinderTest, ExactPhrases) {
  struct Case {
    std::string text;
    std::vector<std::string> words;
    bool found;
  };
  // Phrases are matched in any letter case across blanks, <br> and line ends, and through entities
  // and UTF-8 letters. They fail across another word, a tag inside a word or a longer word, and a
  // phrase such as "rose is a rose" is still found after a start that fails partway.
  const Case cases[] = {
      {"the old  garden wall", {"old", "garden"}, true},
      {"the old<br>garden wall", {"old", "garden"}, true},
      {"the old\r\ngarden wall", {"old", "garden"}, true},
      {"the old green garden", {"old", "garden"}, false},
      {"the old gardens and a garden", {"old", "garden"}, false},
      {"older garden, old garden", {"old", "garden"}, true},
      {"and a rose is a rose is a rose", {"rose", "is", "a", "rose"}, true},
      {"a rose is a tulip", {"rose", "is", "a", "rose"}, false},
      {"rose rose", {"rose", "rose"}, true},
      {"so a rose is a rose", {"a", "rose", "is", "a", "rose"}, true},
      {"to be or not to be", {"to", "be", "or", "not", "to", "be"}, true},
      {"to be or not to go, to be", {"to", "be", "or", "not", "to", "be"}, false},
      {"one rose", {"rose", "rose"}, false},
      {"a single word", {"single"}, true},
      {"the OLD Garden wall", {"old", "garden"}, true},
      {"the &eacute;t&eacute; garden", {"\xE9t\xE9", "garden"}, true},
      {"the \xC3\xA9t\xC3\xA9 garden", {"\xE9t\xE9", "garden"}, true},
      {"the <b>ol</b>d garden wall", {"old", "garden"}, false},
      {"the \xC2\xB6 old garden", {"old", "garden"}, true},
      {"the gar\xE2\x80\x8F"
       "den old garden",
       {"garden", "old"},
       true},
      {"the \xC4\x8D"
       "old garden",
       {"cold", "garden"},
       true},
      {"the \xC3\x84\xC2\x8D"
       "old garden",
       {"cold", "garden"},
       false},
      {"the ol\xC2\x85"
       "d garden",
       {"old", "garden"},
       true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PhraseFound(c.text, c.words), c.found) << c.text;
    // A found phrase gives one extract in each of these texts, even in the text that holds it
    // twice.
    EXPECT_EQ(ExtractsOf(c.text, {c.words, SearchType::ExactPhrase}).size(), c.found ? 1u : 0u)
        << c.text;
  }
}

// The end of a text, for a message.
std::string Tail(const std::string& text) {
  // Only the last 60 characters are printed, since the texts that reach a block border are over
  // 4000 bytes long.
  return testing::PrintToString(text.substr(text.size() > 60 ? text.size() - 60 : 0));
}

// The phrase check passes over blocks by their raw bytes; the extract scan reads every block in
// full. Both must find the same phrases.
TEST_F(ExtractFinderTest, ThePhraseCheckFindsWhatTheFullScanFinds) {
  struct Case {
    std::string text;
    std::vector<std::string> words;
    bool found;
  };
  const std::vector<std::string> ih = {"interrupt", "handler"};
  // The text after this begins the second block, in a tag that the first block opened.
  const std::string tagOverBorder = std::string(4096 - 9, 'x') + " <a b=\"";
  // With 4082 x's before it, "handler" lies at bytes 4093 to 4099, across the border at 4096, so
  // that phrase is not found.
  const Case cases[] = {
      {"an interrupt</b> <i>handler", ih, true},
      {"an interrupt<a href=\"<x>\">handler", ih, true},  // nested tags
      {"an interrupt<a <b> c>handler", ih, true},
      {"an interrupt<a <b> c handler", ih, false},  // a tag that does not end
      {"an interrupt > handler", ih, true},
      {std::string(4096 - 10, 'x') + " <a href=\"x\">interrupt handler", ih, true},
      {tagOverBorder + "c\">interrupt handler", ih, true},
      {"an interrupt&nbsp;handler", ih, true},
      {"an interrupt&amp;handler", ih, true},
      {"an interrupt&ab;handler", ih, true},  // a short entity is blanked
      {"an interrupt&abcdefgh;handler", ih, false},
      {"an inter&amp;rupt handler", ih, false},
      {"an interrupt\xC2\xA0handler", ih, true},
      {"an interrupt\xE2\x80\x94handler", ih, true},
      {"an interrupt\xC3\xA9 handler", ih, false},
      {"an \xC3\xA9interrupt handler", ih, false},
      {"an inter\xC2\x85rupt handler", ih, true},
      {"an \xC4\x8Dinterrupt handler", ih, false},
      {"an Interrupt HANDLER", ih, true},
      {"an interrupt_handler", ih, true},
      {"an interrupt-handler", ih, true},
      {"an interrupt\r\n\thandler", ih, true},
      {std::string("an interrupt\0handler", 21), ih, true},
      {"interrupt handler", ih, true},
      {"interrupts handler", ih, false},
      {"interrupt handlers", ih, false},
      {"an xinterrupt handler", ih, false},
      {"an interrupt2 handler", ih, false},
      {"2interrupt handler2", ih, true},                                // digits are no letters
      {std::string(4096 - 14, 'x') + " interrupt handler", ih, false},  // across two blocks
      {"call the interrupt <br>handler", {"the", "interrupt", "handler"}, true},
      {"call the interrupt x handler", {"the", "interrupt", "handler"}, false},
      {"and a rose is a rose", {"rose", "is", "a", "rose"}, true},
      {"a rose is a rose", {"a", "rose"}, true},
      {"the caf\xC3\xA9 au lait", {"caf\xE9", "au"}, true},
      {"the caf&eacute; au lait", {"caf\xE9", "au"}, true},
      {"the cafe au lait", {"caf\xE9", "au"}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PhraseFound(c.text, c.words), c.found) << Tail(c.text);
    EXPECT_EQ(ExtractsOf(c.text, {c.words, SearchType::ExactPhrase}).empty(), !c.found)
        << Tail(c.text);
  }
  // Texts put together from pieces like those, some of them across a block border.
  const std::string pieces[] = {"interrupt",
                                "Interrupt",
                                "handler",
                                "HANDLER",
                                "rose",
                                "is",
                                "a",
                                " ",
                                " ",
                                "  ",
                                "<b>",
                                "</b>",
                                "<a <b> c>",
                                "<",
                                ">",
                                "&nbsp;",
                                "&amp;",
                                "&ab;",
                                "&",
                                ";",
                                "\xC2\xA0",
                                "\xC2\x85",
                                "\xC3\xA9",
                                "\xC4\x8D",
                                "\xE2\x80\x99",
                                "\xE2\x80\x8F",
                                "\xE2\x94\x80",
                                "_",
                                "-",
                                "s",
                                "x",
                                "2",
                                "\r\n"};
  // The three phrases are taken in turn by i % 3. Each text is 1 to 12 random pieces, and every
  // third text first gets 4056 to 4096 'y's so its pieces fall near the first block border; the
  // fixed seed makes the 1500 texts the same on every run.
  const std::vector<std::string> phrases[] = {ih, {"rose", "is", "a", "rose"}, {"handler"}};
  std::mt19937 random(7);
  std::uniform_int_distribution<std::size_t> piece(0, std::size(pieces) - 1);
  std::uniform_int_distribution<int> count(1, 12);
  std::uniform_int_distribution<std::size_t> lead(4096 - 40, 4096);
  for (int i = 0; i < 1500; ++i) {
    std::string text = i % 3 == 0 ? std::string(lead(random), 'y') : std::string();
    for (int n = count(random); n > 0; --n) text += pieces[piece(random)];
    const std::vector<std::string>& words = phrases[i % std::size(phrases)];
    ASSERT_EQ(PhraseFound(text, words), !ExtractsOf(text, {words, SearchType::ExactPhrase}).empty())
        << Tail(text);
  }
}

// A pipe or a device that took a file's place is neither waited for nor read without end: it
// holds no occurrence, for the extracts as for the phrase check.
TEST_F(ExtractFinderTest, APipeOrADeviceInAFilesPlaceHoldsNothing) {
  // Every path from NotRegularFiles ends in .htm; both entry points, FindOccurrences for extracts
  // and FindOccurrencesInBytes for the phrase check, must come back with nothing found.
  const NotRegularFiles notFiles(temp_, ".htm");
  for (const std::string& path : notFiles.All()) {
    SCOPED_TRACE(path);
    Prepare({{"old"}});
    finder_.FindOccurrences(path);
    EXPECT_EQ(finder_.numExtracts, 0);
    Prepare({{"old", "garden"}, SearchType::ExactPhrase});
    finder_.phraseCheckOnly = true;
    finder_.phraseFound = false;
    finder_.FindOccurrencesInBytes(path);
    EXPECT_FALSE(finder_.phraseFound);
  }
}

TEST_F(ExtractFinderTest, BlocksOfTheFile) {
  // The same layout as FileWith for 8192 bytes, which is two blocks of 4096.
  const auto at = [](std::size_t offset, const std::string& text) {
    std::string file(8192, 'x');
    for (std::size_t i = 100; i < file.size(); i += 100) file[i] = ' ';
    file.replace(offset, text.size(), text);
    return file;
  };
  // Blocks without all the words are passed over; the phrase is found in a later one.
  EXPECT_TRUE(PhraseFound(at(6000, " old garden "), {"old", "garden"}));
  std::string oldFirst = at(6000, " old garden ");
  // The word " old " at 200 puts "old" without "garden" into the first block.
  oldFirst.replace(200, 5, " old ");
  EXPECT_TRUE(PhraseFound(oldFirst, {"old", "garden"}));
  // The phrase ends one block and begins the next: the blocks are searched apart.
  EXPECT_FALSE(PhraseFound(at(4096 - 4, " old garden "), {"old", "garden"}));
  EXPECT_TRUE(PhraseFound(at(4096 - 12, " old garden "), {"old", "garden"}));
  // A tag begun in one block ends in the next: its tail is text there.
  EXPECT_EQ(ExtractsOf(at(4096 - 4, "<a b=\"garden\"> "), {{"garden"}, SearchType::AnyWord, 0}),
            Extracts({"5} ... =\"<b>garden</b>\" xxxxxxxxx ..."}));
  // Positions count on from block to block: 4097 + 1905 of 8192 is the eighth tenth.
  EXPECT_EQ(ExtractsOf(at(6000, " garden "), {{"garden"}, SearchType::AnyWord, 0}),
            Extracts({"7} ... xxxxxxxxxx <b>garden</b> xxxxxxxxxx ..."}));
}

TEST_F(ExtractFinderTest, BlocksOfFilesReadManyBlocksAtATime) {
  const std::size_t size = 300000;
  // Blocks are cut every 4096 bytes through the whole file, also where one read ends and the
  // next begins.
  for (const std::size_t border : {std::size_t{16 * 4096}, std::size_t{64 * 4096}}) {
    EXPECT_FALSE(PhraseFound(FileWith(size, border - 4, " old garden "), {"old", "garden"}));
    EXPECT_TRUE(PhraseFound(FileWith(size, border + 2, " old garden "), {"old", "garden"}));
    EXPECT_TRUE(PhraseFound(FileWith(size, border - 12, " old garden "), {"old", "garden"}));
  }
  // 300000 bytes are 73 blocks and 992 bytes, so a phrase ending at the last byte lies in the
  // short last block.
  EXPECT_TRUE(PhraseFound(FileWith(size, size - 12, " old garden "), {"old", "garden"}));
  // Positions count on through the reads: 4096 * 70 + 1 + 500 of 300000 is the tenth tenth,
  // limited to 9; 4096 * 20 + 1 + 500 is the third.
  EXPECT_EQ(
      ExtractsOf(FileWith(size, 4096 * 70 + 500, " garden "), {{"garden"}, SearchType::AnyWord, 0}),
      Extracts({"9} ... xxxxxxxxxx <b>garden</b> xxxxxxxxxx ..."}));
  EXPECT_EQ(
      ExtractsOf(FileWith(size, 4096 * 20 + 500, " garden "), {{"garden"}, SearchType::AnyWord, 0}),
      Extracts({"3} ... xxxxxxxxxx <b>garden</b> xxxxxxxxxx ..."}));
}

TEST_F(ExtractFinderTest, ALimitStopsTheScanAfterFourTimesItsExtractsAndOneMore) {
  std::string text;
  // Each of the 20 repetitions has its own letter, so no two extracts are alike; a limit of 2 lets
  // 4 * 2 + 1 = 9 be stored before the scan stops.
  for (int i = 0; i < 20; ++i)
    text += "word" + std::string(12, static_cast<char>('a' + i)) + " garden ";
  EXPECT_EQ(ExtractsOf(text, {{"garden"}, SearchType::AnyWord, 0, 2}).size(), 9u);
  EXPECT_EQ(ExtractsOf(text, {{"garden"}, SearchType::AnyWord, 0, -1}).size(), 20u);
  EXPECT_EQ(finder_.extracts[1], "1} ... bbbbbbbbbb <b>garden</b> wordcccccc ...");
}

TEST_F(ExtractFinderTest, AFileEndsItsScanWhenItsExtractsFillTheirCount) {
  std::string text;
  for (int i = 0; i < 34000; ++i)
    text += "garden n" + std::to_string(100000 + i) + " xxxxxxxxxxxx ";
  EXPECT_EQ(ExtractsOf(text, {{"garden"}, SearchType::AnyWord, 0}).size(), 32767u);
}

TEST_F(ExtractFinderTest, AScanStartsAfreshForEachFile) {
  // A file with a find, one without and an empty one each give the count of their own file only,
  // and a missing file gives none.
  EXPECT_EQ(ExtractsOf("a garden", {{"garden"}}).size(), 1u);
  EXPECT_EQ(ExtractsOf("nothing here", {{"garden"}}, "other.htm").size(), 0u);
  EXPECT_EQ(ExtractsOf("", {{"garden"}}, "empty.htm").size(), 0u);
  finder_.FindOccurrences(PathOf("missing.htm"));
  EXPECT_EQ(finder_.numExtracts, 0);
}

class ExtractFinderDocx : public ExtractFinderTest {
 protected:
  std::string MakeDocx(const std::string& name, const std::string& body) {
    // The document part is the body between the same opening and closing elements that DocxTest
    // uses.
    return WriteZip(PathOf(name),
                    {{"word/document.xml", "<?xml version=\"1.0\"?><w:document><w:body>" + body +
                                               "</w:body></w:document>"}});
  }
};

TEST_F(ExtractFinderDocx, ADocumentIsScannedThroughItsText) {
  const std::string path =
      MakeDocx("letter.docx",
               "<w:p><w:r><w:t>The old</w:t></w:r></w:p><w:p><w:r><w:t>garden</w:t></w:r></w:p>");
  Prepare({{"old", "garden"}, SearchType::ExactPhrase});
  finder_.FindOccurrences(path);
  EXPECT_EQ(finder_.extracts, Extracts({"4} ... The <b>old</b> <b>garden</b> ..."}));
}

TEST_F(ExtractFinderDocx, ADocumentThatCannotBeReadYieldsNothingOrStopsTheRun) {
  // The zip signature with no archive behind it cannot be read.
  MakeFile("broken.docx", "PK\x03\x04 and nothing of an archive after it");
  Prepare({{"garden"}});
  // The find in the first file shows that the 0 below comes from the failed document clearing the
  // count.
  finder_.FindOccurrences(MakeFile("before.htm", "garden"));
  ASSERT_EQ(finder_.numExtracts, 1);
  // The OK answers the "Error" box; after it the dialogue reports that a stop was chosen.
  host_.Answer(MsgAnswer::OK);
  finder_.FindOccurrences(PathOf("broken.docx"));
  EXPECT_EQ(finder_.numExtracts, 0);
  ASSERT_EQ(host_.boxes.size(), 1u);
  EXPECT_EQ(host_.boxes[0].title, "Error");
  EXPECT_TRUE(documents_.StopChosen());
}

}  // namespace
}  // namespace tovl
