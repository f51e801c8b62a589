#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <random>
#include <thread>

#include "CompressInPlace.h"
#include "SearchFixture.h"
#include "common/Compressor.h"
#include "common/FileProc.h"
#include "modules/IndexLoad.h"
#include "search/IndexLoading.h"

namespace fs = std::filesystem;

namespace tovl {
namespace {

// Writes an index file, compressed, from its text.
void WriteIndexFile(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
  const CompressorSession compressor;
  ASSERT_TRUE(compressor.Ready());
  ASSERT_EQ(CompressInPlace(compressor, path).Code(), kCompressorOk);
}

const std::string kFourFiles =
    "\"a.txt\"\r\n\"b.txt\"\r\n\"c.txt\"\r\n\"d.txt\"\r\n\"End of file list\"\r\n"
    "2,\"Four, files\"\r\n1,\"apple\"\r\n2,\"pear\"\r\n106,\"End of lexicon\"\r\n"
    "\"3,-2,1\"\r\n\"-3,255\"\r\n";

std::string Trailer(std::size_t length) {
  std::string bytes(4, '\0');
  for (int i = 0; i < 4; ++i) bytes[std::size_t(i)] = char(length >> (8 * i) & 0xFF);
  return bytes;
}

// A compressed file that expands to `length` blanks: blocks that each repeat one byte, four bytes
// on disk for every 128 KiB.
std::string BlanksFrame(std::uint64_t length) {
  constexpr std::uint32_t kBlock = 128 << 10;
  std::string frame = "\x28\xB5\x2F\xFD";
  frame += '\xC0';  // an 8-byte content size, no checksum
  frame += '\x50';  // a window of 1 MiB
  for (int i = 0; i < 8; ++i) frame += static_cast<char>(length >> (8 * i) & 0xFF);
  for (std::uint64_t left = length; left > 0;) {
    const auto size = static_cast<std::uint32_t>(std::min<std::uint64_t>(left, kBlock));
    left -= size;
    const std::uint32_t header = size << 3 | 1 << 1 | (left == 0 ? 1 : 0);  // a repeated byte
    frame += static_cast<char>(header & 0xFF);
    frame += static_cast<char>(header >> 8 & 0xFF);
    frame += static_cast<char>(header >> 16 & 0xFF);
    frame += ' ';
  }
  return frame;
}

// While it lives, this process can take only `more` bytes of address space beyond what it has.
class AddressSpaceLimit {
 public:
  explicit AddressSpaceLimit(std::size_t more) {
    ::getrlimit(RLIMIT_AS, &old_);
    std::size_t pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    const auto pageSize = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    const rlimit limit{pages * pageSize + more, old_.rlim_max};
    ::setrlimit(RLIMIT_AS, &limit);
  }
  ~AddressSpaceLimit() { ::setrlimit(RLIMIT_AS, &old_); }
  AddressSpaceLimit(const AddressSpaceLimit&) = delete;
  AddressSpaceLimit& operator=(const AddressSpaceLimit&) = delete;

 private:
  rlimit old_{};
};

// Answers every box with OK and counts them.
struct CountingHost : BasicHost {
  MsgAnswer MsgBox(std::string_view, MsgButtons, MsgIcon, std::string_view) override {
    ++boxes;
    return MsgAnswer::OK;
  }
  int boxes = 0;
};

class IndexLoading : public SearchFixture {
 protected:
  bool Load() { return LoadIndex(indexFile, "Search", index, host, view); }
  LoadedIndex index;
};

TEST_F(IndexLoading, BuildsTheDataFileFromTheOccurrenceRows) {
  WriteIndexFile(indexFile, kFourFiles);
  ASSERT_TRUE(Load());
  EXPECT_EQ(index.numFilesInIndex, 4);
  EXPECT_EQ(index.fileList, (std::vector<std::string>{"", "a.txt", "b.txt", "c.txt", "d.txt"}));
  EXPECT_EQ(index.numWords, 2);
  EXPECT_EQ(index.FindWordRow("pear"), 2);
  EXPECT_EQ(index.FindWordRow("plum"), -1);
  EXPECT_EQ(index.dataFile, dataFile);
  EXPECT_EQ(ReadBytes(dataFile),
            std::string("\x03\0\0\x01\0\0\0\xFF", 8) + Trailer(kFourFiles.size()));
  EXPECT_EQ(view.searchableWords, "There are 2 searchable words in 4 files.");
  EXPECT_EQ(view.indexTitle, "Four, files");
  EXPECT_EQ(view.filesFound, "");
}

// The first load makes the search file; the next ones take the file list, the title and the
// lexicon from it without expanding the index file, until the index file is another.
TEST_F(IndexLoading, LoadsAfterTheFirstTakeTheIndexFromItsSearchFile) {
  const std::string searchFile = SearchFilePath(indexFile);
  WriteIndexFile(indexFile, kFourFiles);
  ASSERT_TRUE(Load());
  ASSERT_TRUE(FileExists(searchFile));
  const std::string made = ReadBytes(searchFile);

  // Damage inside the frame that keeps its length, its checksum and its time goes unseen by a
  // load that never expands it.
  std::string compressed = ReadBytes(indexFile);
  const auto indexTime = fs::last_write_time(indexFile);
  compressed[compressed.size() / 2] ^= 0x5A;
  std::ofstream(indexFile, std::ios::binary | std::ios::trunc) << compressed;
  fs::last_write_time(indexFile, indexTime);
  LoadedIndex mapped;
  view.indexTitle.clear();
  ASSERT_TRUE(LoadIndex(indexFile, "Search", mapped, host, view));
  EXPECT_EQ(mapped.fileList, index.fileList);
  EXPECT_EQ(mapped.numFilesInIndex, 4);
  EXPECT_EQ(mapped.numWords, 2);
  EXPECT_EQ(mapped.FindWordRow("apple"), 1);
  EXPECT_EQ(mapped.FindWordRow("pear"), 2);
  EXPECT_EQ(mapped.FindWordRow("plum"), -1);
  EXPECT_EQ(mapped.title, "Four, files");
  EXPECT_EQ(view.indexTitle, "Four, files");
  EXPECT_EQ(view.searchableWords, "There are 2 searchable words in 4 files.");
  EXPECT_EQ(ReadBytes(searchFile), made);

  // Another index file in its place is read, and gets a search file of its own.
  WriteIndexFile(indexFile,
                 "\"a.txt\"\r\n\"End of file list\"\r\n1,\"One\"\r\n1,\"plum\"\r\n"
                 "106,\"End of lexicon\"\r\n\"9\"\r\n");
  LoadedIndex other;
  ASSERT_TRUE(LoadIndex(indexFile, "Search", other, host, view));
  EXPECT_EQ(other.fileList, (std::vector<std::string>{"", "a.txt"}));
  EXPECT_EQ(other.FindWordRow("plum"), 1);
  EXPECT_EQ(other.FindWordRow("pear"), -1);
  EXPECT_NE(ReadBytes(searchFile), made);
}

// A search file that is damaged, cut or of another index never fails a load: the load reads
// the index file and makes the search file again.
TEST_F(IndexLoading, ADamagedSearchFileIsMadeAgain) {
  const std::string searchFile = SearchFilePath(indexFile);
  WriteIndexFile(indexFile, kFourFiles);
  ASSERT_TRUE(Load());
  const std::string made = ReadBytes(searchFile);
  for (const std::string& damaged : {made.substr(0, made.size() - 1), std::string("junk"),
                                     made.substr(0, made.size() - 3) + "zzz", std::string()}) {
    std::ofstream(searchFile, std::ios::binary | std::ios::trunc) << damaged;
    LoadedIndex again;
    ASSERT_TRUE(LoadIndex(indexFile, "Search", again, host, view));
    EXPECT_EQ(again.fileList, (std::vector<std::string>{"", "a.txt", "b.txt", "c.txt", "d.txt"}));
    EXPECT_EQ(again.FindWordRow("pear"), 2);
    EXPECT_EQ(ReadBytes(searchFile), made);
  }
}

TEST_F(IndexLoading, ReusesADataFileWhoseTrailerSizeAndTimeMatchAndRebuildsAnyOther) {
  WriteIndexFile(indexFile, kFourFiles);
  const std::string built = std::string("\x03\0\0\x01\0\0\0\xFF", 8) + Trailer(kFourFiles.size());
  const std::string current = std::string("\x07\0\0\x01\0\0\0\xFF", 8) + Trailer(kFourFiles.size());
  struct Case {
    const char* what;
    std::string dataFile;
    bool indexFileTime;
    std::string afterLoad;
  };
  const Case cases[] = {
      {"current: reused as it is", current, true, current},
      {"right trailer and size, another time", current, false, built},
      {"another trailer", std::string("\x07\0\0\x01\0\0\0\xFF", 8) + Trailer(99), true, built},
      {"empty", "", true, built},
      {"right trailer, wrong size", std::string("\x07\0\0", 3) + Trailer(kFourFiles.size()), true,
       built},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::ofstream(dataFile, std::ios::binary) << c.dataFile;
    const auto indexTime = fs::last_write_time(indexFile);
    fs::last_write_time(dataFile,
                        c.indexFileTime ? indexTime : indexTime + std::chrono::seconds(1));
    ASSERT_TRUE(Load());
    EXPECT_EQ(ReadBytes(dataFile), c.afterLoad);
  }
}

// A data file is reused only when it belongs to the index file beside it: as the index run or a
// search wrote it, and after a copy of both that keeps their times. The data file of another
// index of the same shape is made again, as the index run can leave it when the index file
// failed to take its name after the data file did; so is a data file copied without its time,
// once.
TEST_F(IndexLoading, ADataFileIsReusedExactlyWhenItBelongsToItsIndexFile) {
  // The run completes its data file a while after it compressed the index file.
  onIndexText = [](std::string_view control, std::string_view text) {
    if (control == "lblAsterisks" && text.empty()) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  };
  IndexFirstVersion();
  onIndexText = nullptr;
  const std::string firstData = ReadBytes(dataFile);
  const std::string firstIndex = folder.Path() + "first_index.tovl";
  fs::copy_file(indexFile, firstIndex);
  fs::last_write_time(firstIndex, fs::last_write_time(indexFile));
  // Copies the index file and its data file into a folder of their own, as cp does: with -p, the
  // files keep their times; without, each has the time it was copied at, the data file's a
  // moment after the index file's.
  const auto copied = [&](const std::string& name, bool keepTimes) {
    const std::string to = folder.MakeFolder(name) + "/proj_index.tovl";
    fs::copy_file(indexFile, to);
    fs::copy_file(dataFile, DataFilePath(to));
    const auto copiedAt = fs::last_write_time(to);
    fs::last_write_time(to, keepTimes ? fs::last_write_time(indexFile) : copiedAt);
    fs::last_write_time(DataFilePath(to), keepTimes ? fs::last_write_time(dataFile)
                                                    : copiedAt + std::chrono::milliseconds(1));
    return to;
  };
  struct Case {
    const char* what;
    std::function<std::string()> make;  // the index file to load
    bool rebuilt;
  };
  const Case cases[] = {
      {"as the index run wrote it", [&] { return indexFile; }, false},
      {"copied with its times", [&] { return copied("kept", true); }, false},
      {"copied without its times", [&] { return copied("new", false); }, true},
      {"missing, then as the search wrote it",
       [&] {
         fs::remove(dataFile);
         return indexFile;
       },
       true},
      {"of the next index, beside the earlier index file",
       [&] {
         IndexSecondVersion();
         fs::copy_file(firstIndex, indexFile, fs::copy_options::overwrite_existing);
         fs::last_write_time(indexFile, fs::last_write_time(firstIndex));
         return indexFile;
       },
       true},
  };
  const auto inodeOf = [](const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 ? status.st_ino : ino_t{0};
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string loaded = c.make();
    const std::string data = DataFilePath(loaded);
    const ino_t before = inodeOf(data);
    ASSERT_TRUE(LoadIndex(loaded, "Search", index, host, view));
    EXPECT_EQ(inodeOf(data) != before, c.rebuilt);
    EXPECT_EQ(ReadBytes(data), firstData);
    const ino_t after = inodeOf(data);
    ASSERT_TRUE(LoadIndex(loaded, "Search", index, host, view));
    EXPECT_EQ(inodeOf(data), after) << "made again at the next load";
  }
}

// An index copied without its files' times onto a folder that cannot be written, such as a
// read-only share: its data file cannot be made again there, so the one it has is taken on its
// size and trailer, as long as those are the index's.
TEST_F(IndexLoading, AReadOnlyCopyWithoutItsTimesIsSearchedWithItsDataFile) {
  if (geteuid() == 0) GTEST_SKIP() << "permission bits do not stop root from writing";
  IndexFirstVersion();
  const std::string shared = folder.MakeFolder("share");
  const std::string copy = shared + "/proj_index.tovl";
  fs::copy_file(indexFile, copy);
  fs::copy_file(dataFile, DataFilePath(copy));
  fs::last_write_time(DataFilePath(copy), fs::last_write_time(copy) + std::chrono::seconds(1));
  fs::permissions(shared, fs::perms::owner_read | fs::perms::owner_exec);
  const bool loaded = LoadIndex(copy, "Search", index, host, view);
  fs::permissions(shared, fs::perms::owner_all);
  EXPECT_TRUE(loaded);
  EXPECT_EQ(ReadBytes(DataFilePath(copy)), ReadBytes(dataFile));
}

// An index file replaced while it is loaded, by another renamed to its name as the index run
// places it: the load reads the file it opened to the end, its occurrence rows too when the data
// file is made again.
TEST_F(IndexLoading, AnIndexFileReplacedDuringTheLoadIsReadAsItWasOpened) {
  // An index of `files` files and 200 words whose rows, of random counts, come after the first
  // block of the compressed file, which the load expands first.
  const auto randomIndex = [](int files, unsigned seed, std::string& data) {
    constexpr int kWords = 200;
    std::mt19937 random(seed);
    std::string text;
    for (int f = 0; f < files; ++f) text += "\"f" + std::to_string(f) + ".txt\"\r\n";
    text += "\"End of file list\"\r\n" + std::to_string(kWords) + ",\"T\"\r\n";
    for (int w = 1; w <= kWords; ++w) {
      text += std::to_string(w) + ",\"w" + std::to_string(w + 100) + "\"\r\n";
    }
    text += "106,\"End of lexicon\"\r\n";
    data.clear();
    for (int w = 1; w <= kWords; ++w) {
      std::string row;
      for (int f = 0; f < files; ++f) {
        const unsigned count = 1 + random() % 255;
        if (f > 0) row += ',';
        row += std::to_string(count);
        data += static_cast<char>(count);
      }
      text += "\"" + row + "\"\r\n";
    }
    data += Trailer(text.size());
    return text;
  };
  std::string firstData, secondData;
  WriteIndexFile(indexFile, randomIndex(2000, 1, firstData));
  const std::string next = folder.Path() + "next_index.tovl";
  WriteIndexFile(next, randomIndex(1500, 2, secondData));
  view.onShow = [&](ScriptedSearchView::Shown shown, std::string_view) {
    if (shown != ScriptedSearchView::Shown::IndexTitle) return;
    view.onShow = nullptr;
    fs::rename(next, indexFile);
  };
  ASSERT_TRUE(Load());
  EXPECT_EQ(index.numFilesInIndex, 2000);
  EXPECT_TRUE(ReadBytes(dataFile) == firstData);
}

// Memory that runs out while the index file is expanded is told as such, not as damage.
TEST_F(IndexLoading, MemoryRunningOutWhileTheIndexFileIsReadIsSaidSo) {
  folder.Write("out/proj_index.tovl", BlanksFrame(std::uint64_t{1} << 30));
  host.Answer(MsgAnswer::OK);
  {
    const AddressSpaceLimit limit(std::size_t{256} << 20);
    EXPECT_FALSE(Load());
  }
  ASSERT_EQ(host.boxes.size(), 1u);
  EXPECT_EQ(host.boxes[0].text,
            "Error when reading the index file:-8\r\nThere was not enough memory to read it.");
  EXPECT_EQ(host.boxes[0].title, "Error");
  EXPECT_EQ(host.boxes[0].icon, MsgIcon::Critical);
}

TEST_F(IndexLoading, AnIndexOfOneFileSaysSo) {
  WriteIndexFile(indexFile,
                 "\"a.txt\"\r\n\"End of file list\"\r\n1,\"T\"\r\n1,\"apple\"\r\n106,\"End of "
                 "lexicon\"\r\n\"255\"\r\n");
  ASSERT_TRUE(Load());
  EXPECT_EQ(view.searchableWords, "There are 1 searchable words in one file.");
}

TEST_F(IndexLoading, FailuresAreToldInTheLoadsMessages) {
  struct Case {
    const char* what;
    std::string text;  // the index text, compressed before the load
    std::string message;
  };
  const std::string files = "\"a.txt\"\r\n\"b.txt\"\r\n\"End of file list\"\r\n";
  const Case cases[] = {
      {"a value above 255",
       files + "1,\"T\"\r\n1,\"apple\"\r\n106,\"End of lexicon\"\r\n\"256,0\"\r\n",
       "Error when creating data file: Overflow"},
      {"a row longer than the file list",
       files + "1,\"T\"\r\n1,\"apple\"\r\n106,\"End of lexicon\"\r\n\"1,2,3\"\r\n",
       "Error when creating data file: Subscript out of range"},
      {"a run of zeros past the file list",
       files + "1,\"T\"\r\n1,\"apple\"\r\n106,\"End of lexicon\"\r\n\"-3\"\r\n",
       "Error when creating data file: Subscript out of range"},
      {"a row shorter than the file list, after a whole one",
       files +
           "2,\"T\"\r\n1,\"apple\"\r\n2,\"pear\"\r\n106,\"End of lexicon\"\r\n\"1,2\"\r\n\"3\"\r\n",
       "Error when reading the index file: -7"},
      {"a run of zeros short of the file list",
       files + "1,\"T\"\r\n1,\"apple\"\r\n106,\"End of lexicon\"\r\n\"-1\"\r\n",
       "Error when reading the index file: -7"},
      {"rows missing",
       files + "2,\"T\"\r\n1,\"apple\"\r\n2,\"pear\"\r\n106,\"End of lexicon\"\r\n\"1,2\"\r\n",
       "Error when creating data file: Input past end of file"},
      {"no lexicon", files, "Error when reading lexicon: Input past end of file"},
      {"a word count that is not a number", files + "x,\"T\"\r\n",
       "Error when reading lexicon: Type mismatch"},
      {"more words than the header",
       files + "1,\"T\"\r\n1,\"apple\"\r\n2,\"pear\"\r\n106,\"End of lexicon\"\r\n",
       "Error when reading lexicon: Subscript out of range"},
      {"fewer words than the header",
       files + "3,\"T\"\r\n1,\"apple\"\r\n106,\"End of lexicon\"\r\n\"1,2\"\r\n",
       "Error when reading lexicon: The lexicon holds 1 words instead of 3."},
      {"a row outside the data file",
       files + "1,\"T\"\r\n7,\"apple\"\r\n106,\"End of lexicon\"\r\n\"1,2\"\r\n",
       "Error when reading lexicon: The word \"apple\" has no row in the data file."},
      {"records written otherwise are read all the same",
       files + " 2 , \"T\"\r\n\r\n 1 ,\"apple\" \r\n2,pear\r\n106,\"End of "
               "lexicon\"\r\n\"1,2\"\r\n\"-2\"\r\n",
       ""},
      {"words out of order",
       files + "2,\"T\"\r\n1,\"pear\"\r\n2,\"apple\"\r\n106,\"End of "
               "lexicon\"\r\n\"1,2\"\r\n\"1,2\"\r\n",
       "Error when reading lexicon: The lexicon is not in alphabetical order."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteIndexFile(indexFile, c.text);
    if (c.message.empty()) {
      EXPECT_TRUE(Load());
      EXPECT_EQ(index.FindWordRow("pear"), 2);
      fs::remove(dataFile);
      continue;
    }
    host.Answer(MsgAnswer::OK);
    EXPECT_FALSE(Load());
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text, c.message);
    EXPECT_EQ(host.boxes[0].title, "Error");
    EXPECT_EQ(view.searchableWords, c.message);
    EXPECT_FALSE(FileExists(dataFile));
    host.boxes.clear();
  }
}

// The search reads and shows the files of the list under the top folder: a path that leads
// out of it comes from a damaged or hand-made index.
TEST_F(IndexLoading, AFileListPathLeadingOutOfTheTopFolderFailsTheLoad) {
  struct Case {
    std::string path;
    bool refused;
  };
  const Case cases[] = {
      {"../../../etc/passwd", true},
      {"/etc/passwd", true},
      {"a/../../b.txt", true},
      {"a/..", true},
      {"..", true},
      {"a..b/c..txt", false},
      {"..a/b..", false},
      {"a/./b.txt", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    WriteIndexFile(indexFile, "\"a.txt\"\r\n\"" + c.path +
                                  "\"\r\n\"End of file list\"\r\n1,\"T\"\r\n1,\"apple\"\r\n"
                                  "106,\"End of lexicon\"\r\n\"1,2\"\r\n");
    if (c.refused) host.Answer(MsgAnswer::OK);
    EXPECT_EQ(Load(), !c.refused);
    if (c.refused) {
      EXPECT_EQ(
          host.boxes.at(0).text,
          "Error when reading file list: The file list holds a path that leads out of the top "
          "folder: " +
              c.path);
    }
    host.boxes.clear();
    fs::remove(dataFile);
  }
}

// A name is whole between its quotes, blanks at either end included: " notes.txt" is another
// file than "notes.txt".
TEST_F(IndexLoading, FileListNamesKeepTheirOuterBlanks) {
  WriteIndexFile(indexFile,
                 "\" notes.txt\"\r\n\"notes.txt\"\r\n\"tail.txt \"\r\n\"a/ b /c\"\r\n"
                 "\"End of file list\"\r\n1,\"T\"\r\n1,\"apple\"\r\n"
                 "106,\"End of lexicon\"\r\n\"1,-3\"\r\n");
  ASSERT_TRUE(Load());
  EXPECT_EQ(index.fileList,
            (std::vector<std::string>{"", " notes.txt", "notes.txt", "tail.txt ", "a/ b /c"}));
}

// Rows hold one value or run of zeros per file: an index whose expanded length passes what its
// rows can hold is damaged, and is refused before it is expanded whole.
TEST_F(IndexLoading, AnIndexLongerThanItsRowsCanHoldIsRefused) {
  std::mt19937 random(7);
  std::string junk;
  while (junk.size() < 400000) junk.append("\"").append(std::to_string(random())).append("\"\r\n");
  WriteIndexFile(indexFile,
                 "\"a.txt\"\r\n\"b.txt\"\r\n\"End of file list\"\r\n1,\"T\"\r\n"
                 "1,\"apple\"\r\n106,\"End of lexicon\"\r\n\"1,2\"\r\n" +
                     junk);
  host.Answer(MsgAnswer::OK);
  EXPECT_FALSE(Load());
  EXPECT_EQ(host.boxes.at(0).text, "Error when reading the index file: -7");
  EXPECT_FALSE(FileExists(dataFile));
}

// The data file lies beside its index file, named after it; a name that does not end as an
// index file's is refused before anything is written, wherever "_index.tovl" stands in it.
TEST_F(IndexLoading, TheDataFileIsNamedAfterTheIndexFileInItsFolder) {
  const std::string unrelated = folder.Write("dd/old_data.tovl", "someone else's file");
  const std::string nested = folder.MakeFolder("dd/old_index.tovl.bak") + "/p1_index.tovl";
  WriteIndexFile(nested, kFourFiles);
  EXPECT_TRUE(LoadIndex(nested, "Search", index, host, view));
  EXPECT_EQ(index.dataFile, folder.Path() + "dd/old_index.tovl.bak/p1_data.tovl");
  EXPECT_TRUE(fs::exists(index.dataFile));

  const std::string copy = folder.Path() + "dd/old_index.tovl.copy";
  fs::copy_file(nested, copy);
  host.Answer(MsgAnswer::OK);
  EXPECT_FALSE(LoadIndex(copy, "Search", index, host, view));
  ASSERT_EQ(host.boxes.size(), 1u);
  EXPECT_EQ(host.boxes[0].text, "Index file names must end in '_index.tovl'.");
  EXPECT_EQ(host.boxes[0].title, "Invalid input");
  EXPECT_EQ(ReadBytes(unrelated), "someone else's file");
}

TEST_F(IndexLoading, AFileListTooLongForTheSearchIsRefused) {
  std::string text;
  for (int i = 0; i < 32767; ++i) text += "\"f" + std::to_string(i) + "\"\r\n";
  WriteIndexFile(indexFile, text + "\"End of file list\"\r\n0,\"T\"\r\n106,\"End of lexicon\"\r\n");
  host.Answer(MsgAnswer::OK);
  EXPECT_FALSE(Load());
  EXPECT_EQ(host.boxes.at(0).text, "Error when reading file list: Overflow");
}

// The search makes the data file again for any index that the run can complete, and refuses
// one whose words times files reach 2^31, saying why. (The indexes here have no rows: one that
// is not refused fails at its first row, or for lack of room.)
TEST_F(IndexLoading, AnIndexIsRefusedForTooManyWordsExactlyWhereTheRunStops) {
  const std::string overflow = "Overflow\r\nThe index has too many words for its number of files.";
  struct Case {
    int files;
    int words;
    bool refused;
  };
  const Case cases[] = {
      {30783, 69762, false},  // 2^31 - 2 cells: the run completes such an index
      {32000, 67109, true},   // 2,147,488,000 cells: the run stops at its last word
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.words);
    std::string text;
    for (int i = 1; i <= c.files; ++i) text.append("\"").append(std::to_string(i)).append("\"\r\n");
    text.append("\"End of file list\"\r\n").append(std::to_string(c.words)).append(",\"T\"\r\n");
    // Words in ascending order: the numbers, of one length, written in letters.
    for (int n = 0; n < c.words; ++n) {
      std::string word = std::to_string(100000 + n);
      for (char& digit : word) digit = char('a' + (digit - '0'));
      text.append(std::to_string(n + 1)).append(",\"").append(word).append("\"\r\n");
    }
    WriteIndexFile(indexFile, text + "106,\"End of lexicon\"\r\n");
    CountingHost counting;
    EXPECT_FALSE(LoadIndex(indexFile, "Search", index, counting, view));
    const std::string said = view.searchableWords;
    EXPECT_EQ(said.starts_with("Overflow") ? said : "", c.refused ? overflow : "") << said;
  }
}

TEST_F(IndexLoading, AMissingOrDamagedIndexFileIsNotLoaded) {
  host.Answer(MsgAnswer::OK);
  EXPECT_FALSE(Load());
  EXPECT_EQ(
      host.boxes.at(0).text,
      "The index file does not exist.\r\nPerhaps it has not yet been created by the index module.");
  EXPECT_EQ(host.boxes.at(0).title, "Search");

  std::ofstream(indexFile, std::ios::binary) << kFourFiles;
  host.Answer(MsgAnswer::OK);
  EXPECT_FALSE(Load());
  EXPECT_EQ(host.boxes.at(1).text,
            "Error when reading the index file:-5\r\nProbably the index file is incomplete or "
            "corrupted.\r\nTry using the index module to recreate the index file.");
  EXPECT_EQ(host.boxes.at(1).icon, MsgIcon::Critical);
}

// Damaged copies of a real index, expanded text cut or changed at random places and compressed
// again: each load ends with success or one of the load's messages, never a crash or a hang.
TEST_F(IndexLoading, DamagedIndexesNeverCrashTheLoad) {
  std::string text;
  for (int f = 0; f < 30; ++f) text += "\"dir/file" + std::to_string(f) + ".txt\"\r\n";
  text += "\"End of file list\"\r\n40,\"Damaged\"\r\n";
  for (int w = 0; w < 40; ++w)
    text += std::to_string(w + 1) + ",\"w" + std::to_string(100 + w) + "\"\r\n";
  text += "106,\"End of lexicon\"\r\n";
  for (int w = 0; w < 40; ++w)
    text += "\"-" + std::to_string(w % 29 + 1) + ",7,-" + std::to_string(29 - w % 29) + "\"\r\n";
  std::mt19937 random(12345);
  const std::string alphabet = "0123456789,-\"\r\n x";
  for (int round = 0; round < 300; ++round) {
    std::string damaged = text;
    const std::size_t at = random() % damaged.size();
    switch (round % 3) {
      case 0: damaged.resize(at); break;
      case 1: damaged[at] = alphabet[random() % alphabet.size()]; break;
      default: damaged.insert(at, 1, alphabet[random() % alphabet.size()]); break;
    }
    WriteIndexFile(indexFile, damaged);
    fs::remove(dataFile);
    CountingHost counting;
    ScriptedSearchView shown;
    LoadedIndex loaded;
    if (LoadIndex(indexFile, "Search", loaded, counting, shown)) {
      EXPECT_EQ(counting.boxes, 0);
      EXPECT_EQ(fs::file_size(dataFile),
                std::uintmax_t(loaded.numFilesInIndex) * std::uintmax_t(loaded.numWords) + 4);
    } else {
      EXPECT_EQ(counting.boxes, 1);
      EXPECT_FALSE(shown.searchableWords.empty());
    }
  }
}

TEST_F(IndexLoading, OnQuitTheDataFileAndTheSearchFileAreDeletedWhenThePersonAgrees) {
  const std::string searchFile = SearchFilePath(indexFile);
  std::ofstream(dataFile, std::ios::binary) << "";
  std::ofstream(searchFile, std::ios::binary) << "s";
  OfferDataFileDeletion(indexFile, host);
  EXPECT_FALSE(FileExists(dataFile));
  EXPECT_FALSE(FileExists(searchFile));
  EXPECT_TRUE(host.boxes.empty());

  std::ofstream(dataFile, std::ios::binary) << std::string(2000, 'x');
  std::ofstream(searchFile, std::ios::binary) << "s";
  host.Answer(MsgAnswer::No);
  OfferDataFileDeletion(indexFile, host);
  EXPECT_TRUE(FileExists(dataFile));
  EXPECT_TRUE(FileExists(searchFile));
  EXPECT_EQ(host.boxes.at(0).text,
            "The data file currently occupies 2 Kb.Do you wish to delete it?\r\n(If so, it will be "
            "recreated next time you search.)");
  EXPECT_EQ(host.boxes.at(0).title, "Delete data file?");
  host.Answer(MsgAnswer::Yes);
  OfferDataFileDeletion(indexFile, host);
  EXPECT_FALSE(FileExists(dataFile));
  EXPECT_FALSE(FileExists(searchFile));
}

}  // namespace
}  // namespace tovl
