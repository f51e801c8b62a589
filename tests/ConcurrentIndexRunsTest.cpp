// Index runs of one project started together, as two terminals or two scripts may start them:
// each ends with a complete index of its own in place or a clear failure, and what is in place
// is always one run's complete set.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "common/Compressor.h"
#include "index/DataFile.h"

namespace tovl {
namespace {

struct IndexProcess {
  FILE* pipe;
  std::string errFile;
  std::string out;
  int status = 0;
};

// Whether the index file and the data file in place are one run's set: the data file has a row
// for each word of the index and the length of the index's text in its trailer.
void ExpectOneRunsSet(const std::string& indexFile, const std::string& dataFile) {
  std::string text;
  InputFile compressed;
  Status expanded;
  {
    const CompressorSession compressor;
    ASSERT_TRUE(compressor.Ready());
    expanded = OpenCompressedFile(indexFile, compressed);
    if (expanded.Ok()) expanded = compressor.ExpandFileToText(compressed, text);
  }
  ASSERT_TRUE(expanded.Ok()) << expanded.Code();
  const std::string endOfList = "\"End of file list\"\r\n";
  const std::size_t lexicon = text.find(endOfList);
  ASSERT_NE(lexicon, std::string::npos);
  std::size_t files = 0;
  for (std::size_t at = 0; at < lexicon; at = text.find("\r\n", at) + 2) ++files;
  const std::uintmax_t words = std::stoul(text.substr(lexicon + endOfList.size()));
  const std::uintmax_t length = ReadBytes(dataFile).size();
  EXPECT_EQ(length, words * files + 4);
  InputFile data;
  const Status opened = data.Open(dataFile);
  ASSERT_TRUE(opened.Ok()) << opened.Text();
  EXPECT_EQ(ReadTrailer(data), static_cast<std::int32_t>(text.size()));
}

TEST(ConcurrentIndexRuns, EachRunPlacesAWholeIndexOrSaysWhyNot) {
  TempFolder folder;
  // Text enough for the two runs' compressions to meet.
  std::mt19937 random(7);
  for (int i = 0; i < 200; ++i) {
    std::string text;
    for (int w = 0; w < 3000; ++w) {
      for (std::size_t letters = 3 + random() % 6; letters > 0; --letters)
        text += char('a' + random() % 10);
      text += w % 12 == 11 ? "\r\n" : " ";
    }
    folder.Write("top/f" + std::to_string(i) + ".txt", text);
  }
  folder.MakeFolder("out");
  const std::string command = std::string(TOVL_BINARY_DIR) +
                              "/tovl index --project p --title T --top " + folder.Path() +
                              "top --out " + folder.Path() + "out --min-size 0 --yes";
  for (int round = 1; round <= 8; ++round) {
    SCOPED_TRACE(round);
    std::vector<IndexProcess> runs;
    for (int k = 0; k < 2; ++k) {
      const std::string errFile = folder.Path() + "stderr" + std::to_string(k);
      runs.push_back({popen((command + " 2>" + errFile).c_str(), "r"), errFile, "", 0});
    }
    for (IndexProcess& run : runs) {
      char buffer[4096];
      for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, run.pipe)) > 0;)
        run.out.append(buffer, got);
      run.status = WEXITSTATUS(pclose(run.pipe));
    }
    for (const IndexProcess& run : runs) {
      const std::string err = ReadBytes(run.errFile);
      const bool placed = run.status == 0;
      const bool toldWhy =
          run.status == 1 &&
          err.find("Another index run of this project is putting its files in place") !=
              std::string::npos;
      EXPECT_TRUE(placed || toldWhy) << run.out << err;
      EXPECT_EQ(run.out.find("Compression error"), std::string::npos) << run.out;
    }
    ExpectOneRunsSet(folder.Path() + "out/p_index.tovl", folder.Path() + "out/p_data.tovl");
  }
}

}  // namespace
}  // namespace tovl
