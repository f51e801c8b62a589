#include "search/IndexFields.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "common/GrowingText.h"

namespace tovl {
namespace {

// Everything a reader gets from the fields, read the way the load reads them: whole records in
// one go where they have that form, field by field otherwise; then the error and the position.
std::vector<std::string> ReadAll(IndexFields& fields) {
  std::vector<std::string> got;
  try {
    while (!fields.AtEnd()) {
      std::int32_t number = 0;
      std::string_view text;
      if (fields.ReadNumberAndQuoted(number, text)) {
        got.push_back(std::to_string(number));
        got.emplace_back(text);
      } else {
        got.emplace_back(fields.ReadText());
      }
    }
  } catch (const IndexReadError& error) {
    got.push_back(std::string("error: ") + error.what());
  }
  got.push_back("at " + std::to_string(fields.Position()));
  return got;
}

// The same text handed over `step` bytes at a time by another thread, which pauses between
// them so that the reader mostly comes to the end of what is there.
std::vector<std::string> ReadGrowing(const std::string& text, std::size_t step) {
  GrowingText growing;
  std::string block(text.size(), '\0');
  std::vector<std::string> got;
  {
    const std::jthread writer([&] {
      for (std::size_t size = 0; size < text.size();) {
        const std::size_t next = std::min(text.size(), size + step);
        std::memcpy(block.data() + size, text.data() + size, next - size);
        size = next;
        growing.Publish(block.data(), size, block.size());
        std::this_thread::sleep_for(std::chrono::microseconds(100));
      }
      growing.End();
    });
    IndexFields fields(growing);
    got = ReadAll(fields);
  }
  return got;
}

TEST(IndexFields, AGrowingTextReadsAsTheWholeText) {
  const std::string texts[] = {
      "3\r\n\"Title\"\r\n1,\"apple\"\r\n2,\"banana\"\r\n3,\"cherry\"\r\n\"End of lexicon\"\r\n",
      "\"a/b.html\"\r\n  \"c d.txt\" \r\n\"End of file list\"\r\n",
      "1,\"abc\r\n2,\"def\"\r\n",           // a quote left open runs into the next record
      "\r\n\r\n1,\"x\"\r2,\"y\"\n\n3,\"z\"",  // blank lines, lone CR and LF, no last line end
      " 12 , abc ,\r\n-3,255,0,17\r\n",      // unquoted fields with blanks around them
      "1,\"ab",                              // the text ends inside a field
      "\"only\"",
      "",
  };
  for (const std::string& text : texts) {
    IndexFields whole(text);
    const std::vector<std::string> expected = ReadAll(whole);
    for (const std::size_t step : {1, 2, 3, 5, 7, 64}) {
      EXPECT_EQ(ReadGrowing(text, step), expected) << "step " << step << ": " << text;
    }
  }
}

}  // namespace
}  // namespace tovl
