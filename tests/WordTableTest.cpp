#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "index/WordTable.h"

namespace tovl {
namespace {

TEST(WordTable, TellsApartWordsThatShareTheirFirstCharactersOrTheirLength) {
  // Words a slot holds whole and words it does not, with the same first eight characters,
  // prefixes of each other, a NUL that zero padding could hide, and lengths past a byte.
  std::vector<std::string> words = {
      "",         "a",         "ab",        std::string("ab\0", 3), "abc",     "abcd", "abcdefg",
      "abcdefgh", "abcdefghi", "abcdefghj", "abcdefgh\xE9",         "bbcdefgh"};
  for (const std::size_t length : {15u, 16u, 17u, 60u, 254u, 255u, 256u, 300u}) {
    words.push_back(std::string(length, 'x'));
    words.push_back(std::string(length - 1, 'x').append(1, 'y'));
    words.push_back(std::string(1, 'y').append(length - 1, 'x'));
  }
  for (int i = 0; i < 3000; ++i)
    words.push_back(std::string("abcdefgh").append(std::to_string(i)));  // grows the table
  WordTable table;
  table.Clear(4);
  bool isNew = false;
  for (std::size_t i = 0; i < words.size(); ++i) {
    EXPECT_EQ(table.Find(words[i]), 0) << words[i];
    EXPECT_EQ(table.Add(words[i], isNew), static_cast<std::int32_t>(i + 1)) << words[i];
    EXPECT_TRUE(isNew);
  }
  for (std::size_t i = 0; i < words.size(); ++i) {
    const auto number = static_cast<std::int32_t>(i + 1);
    EXPECT_EQ(table.Find(words[i]), number) << words[i];
    EXPECT_EQ(table.Add(words[i], isNew), number) << words[i];
    EXPECT_FALSE(isNew);
    EXPECT_EQ(table.Word(number), words[i]);
  }
  EXPECT_EQ(table.size(), static_cast<std::int32_t>(words.size()));
}

}  // namespace
}  // namespace tovl
