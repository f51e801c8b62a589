/*
 * Tests Arguments, the command-line reader, by handing it main-style arrays built by CommandLine.
 * It checks the values, flags, words, help requests and refusals read for each command, and that
 * repeated options keep their order. Reading an option the command does not declare, or reading it
 * as the wrong kind, throws UndeclaredOption, and Rest throws until every declared option has been
 * read.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "cli/Arguments.h"

namespace tovl {
namespace {

// A command line as main receives it.
class CommandLine {
 public:
  explicit CommandLine(std::vector<std::string> words) : words_(std::move(words)) {
    // Puts the program's name in front, as argv[0], so the command is the second word.
    words_.insert(words_.begin(), "tovl");
    // Pointers are taken only after the insert, because inserting into words_ may move the strings
    // and leave earlier pointers dangling.
    for (std::string& word : words_) pointers_.push_back(word.data());
  }
  // The count includes the program's name, as argc does.
  Arguments Read() { return Arguments(static_cast<int>(pointers_.size()), pointers_.data()); }

 private:
  std::vector<std::string> words_;
  std::vector<char*> pointers_;
};

TEST(Arguments, ReadOptionsAsTheCommandDeclaresThem) {
  using Values = std::vector<std::string>;
  struct Case {
    std::vector<std::string> line;
    std::optional<std::string> index;  // --index of search, --project of index
    bool flag;                         // --sort of search, --yes of index
    Values words;
    bool help = false;
  };
  // A value option takes the next word even when it looks like an option ("--index --sort"), the
  // last of repeated values wins ("b"), and after "--" every word is a plain word.
  const Case cases[] = {
      {{"search", "--index", "a_index.tovl", "old", "garden"},
       "a_index.tovl",
       false,
       {"old", "garden"}},
      {{"search", "--index=a_index.tovl", "garden"}, "a_index.tovl", false, {"garden"}},
      {{"search", "--index=", "garden"}, "", false, {"garden"}},
      {{"search", "garden", "--sort", "--index", "a", "--index", "b"}, "b", true, {"garden"}},
      {{"search", "--index", "--sort"}, "--sort", false, {}},
      {{"search", "--sort", "--", "--index", "-x"}, std::nullopt, true, {"--index", "-x"}},
      {{"search", "garden", "--help"}, std::nullopt, false, {"garden"}, true},
      {{"index", "--project", "--help", "--yes"}, "--help", true, {}},
  };
  for (const Case& c : cases) {
    // c.line[1] is the first word after the command, which tells the cases apart in a failure.
    SCOPED_TRACE(c.line[1]);
    CommandLine line(c.line);
    Arguments args = line.Read();
    const bool search = c.line[0] == "search";
    // Each command is read through its own options: search through --index and --sort, index
    // through --project and --yes.
    EXPECT_EQ(args.Value(search ? "--index" : "--project"), c.index);
    EXPECT_EQ(args.Flag(search ? "--sort" : "--yes"), c.flag);
    EXPECT_EQ(args.Words(), c.words);
    EXPECT_EQ(args.HelpAsked(), c.help);
    // An empty refusal means the whole line was read.
    EXPECT_EQ(args.Refusal(), "");
  }
}

TEST(Arguments, RepeatedValuesAreKeptInOrder) {
  CommandLine line({"index", "--include", "letters", "--top", "/docs", "--include=notes/old"});
  Arguments args = line.Read();
  // Values given with a space and with "=" are kept in command-line order, whatever lies between
  // them.
  EXPECT_EQ(args.Values("--include"), (std::vector<std::string>{"letters", "notes/old"}));
  // A declared option that was never given yields an empty list.
  EXPECT_EQ(args.Values("--exclude-file"), std::vector<std::string>{});
}

TEST(Arguments, WhatCannotBeReadIsRefusedByItsFirstWord) {
  struct Case {
    std::vector<std::string> line;
    std::string refusal;
  };
  // Only the first word that cannot be read is named ("--bogus", not "--other"), whether it is
  // unknown, lacks its value, gives a flag a value, or belongs to another command.
  const Case cases[] = {
      {{"search", "--bogus", "--other"}, "unknown or incomplete option \"--bogus\""},
      {{"search", "garden", "--index"}, "unknown or incomplete option \"--index\""},
      {{"search", "--sort=yes"}, "unknown or incomplete option \"--sort=yes\""},
      {{"list-files", "--yes"}, "unknown or incomplete option \"--yes\""},
      {{"version", "--index", "x"}, "unknown or incomplete option \"--index\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.refusal);
    CommandLine line(c.line);
    EXPECT_EQ(line.Read().Refusal(), c.refusal);
  }
}

// The code of a command and its description drifting apart is caught the first time the
// command runs.
TEST(Arguments, ReadingAnOptionUnlikeItsDescriptionIsADrift) {
  CommandLine line({"search", "--index", "a_index.tovl"});
  Arguments args = line.Read();
  EXPECT_THROW(args.Flag("--settings"), UndeclaredOption);
  EXPECT_THROW(args.Value("--settings"), UndeclaredOption);
  // Declared names read as the wrong kind throw too: --sort is a flag and --index a value.
  EXPECT_THROW(args.Value("--sort"), UndeclaredOption);
  EXPECT_THROW(args.Flag("--index"), UndeclaredOption);
  EXPECT_THROW(args.Values("--yes"), UndeclaredOption) << "an option of another command";
}

TEST(Arguments, TheRestComesOnlyOnceEveryDeclaredOptionWasRead) {
  CommandLine line({"list", "--index", "a_index.tovl", "extra"});
  Arguments args = line.Read();
  std::string error;
  EXPECT_EQ(args.Value("--index"), "a_index.tovl");
  // list declares --by-folder, which is still unread here, so Rest refuses.
  EXPECT_THROW(args.Rest(error), UndeclaredOption) << "--by-folder is never read";
  EXPECT_FALSE(args.Flag("--by-folder"));
  // Once every declared option has been read, Rest gives the leftover words.
  EXPECT_EQ(args.Rest(error), std::vector<std::string>{"extra"});
  EXPECT_EQ(error, "");
}

}  // namespace
}  // namespace tovl
