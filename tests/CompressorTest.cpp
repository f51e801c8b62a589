/*
 * Tests CompressorSession: compressing through a StagedFile work file that is then committed, and
 * expanding to a file, to text, or only as far as a head is enough. Bad, cut, overlong or
 * non-regular inputs must each give their own code. On failure, destinations, sources and the
 * folder's names must stay as they were. The fixture makes one session per test and destroys it
 * before the temporary folder goes, because sessions share buffers that an inner session cannot
 * outlive.
 */
#include <gtest/gtest.h>
#include <unistd.h>
#include <zstd.h>
#include <zstd_errors.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <set>
#include <vector>

#include "common/Compressor.h"
#include "common/StagedFile.h"
#include "tests/CompressInPlace.h"
#include "tests/TempFolder.h"

namespace tovl {
namespace {

namespace fs = std::filesystem;

// Text of pseudo-random words: compressible, but not trivially.
std::string SomeText(std::size_t size) {
  static const char* const words[] = {"index ",     "search ",    "file ", "word ",
                                      "folder\r\n", "\"atlas\",", "255,",  "lexicon "};
  // A fixed seed makes every call with the same size return the same text.
  std::mt19937 random(2024);
  std::string text;
  // Each loop step adds at most nine characters, so the string never outgrows size + 16 before
  // resize trims it.
  text.reserve(size + 16);
  while (text.size() < size) {
    text += words[random() % 8];
    text += static_cast<char>('a' + random() % 26);
  }
  text.resize(size);
  return text;
}

class Compressor : public TempFolderTest {
 protected:
  void SetUp() override {
    TempFolderTest::SetUp();
    // Kept in an optional so TearDown and a test can destroy the session before the folder or
    // another session.
    session.emplace();
    ASSERT_TRUE(session->Ready());
  }
  void TearDown() override {
    session.reset();
    TempFolderTest::TearDown();
  }
  std::optional<CompressorSession> session;

  // The expansions into memory of the file a path names, opened for them.
  Status ExpandFileToText(const std::string& path, std::string& text,
                          std::uint64_t mostLength = kAnyLength) const {
    InputFile compressed;
    const Status opened = OpenCompressedFile(path, compressed);
    // When the open fails, its status is returned and the session is never called.
    return opened.Ok() ? session->ExpandFileToText(compressed, text, mostLength) : opened;
  }
  Status ExpandFileHead(const std::string& path, const HeadIsEnough& enough, ExpandedHead& head,
                        std::uint64_t mostLength = kAnyLength) const {
    InputFile compressed;
    const Status opened = OpenCompressedFile(path, compressed);
    return opened.Ok() ? session->ExpandFileHead(compressed, enough, head, mostLength) : opened;
  }

  // The names in the test's folder.
  std::set<std::string> Names() const {
    std::set<std::string> names;
    // Only the folder's direct entries are listed, which is enough to show that no work file is
    // left beside the index.
    for (const auto& entry : fs::directory_iterator(folder_)) {
      names.insert(entry.path().filename().string());
    }
    return names;
  }

  // A compressed copy of `text` at `name`.
  std::string MakeCompressed(const std::string& name, const std::string& text) {
    const std::string path = MakeFile(name, text);
    // EXPECT rather than ASSERT, since a fatal assertion cannot return from a function that
    // returns a value.
    EXPECT_EQ(CompressInPlace(*session, path).Code(), kCompressorOk);
    return path;
  }
};

TEST_F(Compressor, CompressInPlaceThenExpandGivesBackTheSameBytes) {
  struct Case {
    const char* what;
    std::size_t size;
  };
  const Case cases[] = {
      {"empty", 0},
      {"small", 100},
      {"exactly two blocks", std::size_t{2} << 20},
      {"several blocks and a bit", (std::size_t{5} << 20) + 17},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string original = SomeText(c.size);
    const std::string indexFile = MakeFile("proj_index.tovl", original);

    ASSERT_EQ(CompressInPlace(*session, indexFile).Code(), kCompressorOk);
    const std::string compressed = ReadBytes(indexFile);
    EXPECT_NE(compressed, original);
    // Only sizes above 1000 bytes are held to at most half, since tiny inputs may not shrink that
    // much.
    if (c.size > 1000) {
      EXPECT_LT(compressed.size(), original.size() / 2);
    }
    // The work file took the index's name, so only that one name remains.
    EXPECT_EQ(Names(), std::set<std::string>{"proj_index.tovl"});

    const std::string copy = PathOf("proj_index.tovld");
    // With replace false, the expansion writes to the copy and leaves the compressed input as it
    // was.
    ASSERT_EQ(session->ExpandFile(indexFile, copy, false).Code(), kCompressorOk);
    EXPECT_TRUE(ReadBytes(copy) == original);
    EXPECT_TRUE(ReadBytes(indexFile) == compressed);
    std::string text;
    ASSERT_EQ(ExpandFileToText(indexFile, text).Code(), kCompressorOk);
    EXPECT_TRUE(text == original);
    EXPECT_EQ(Names(), (std::set<std::string>{"proj_index.tovl", "proj_index.tovld"}));
    // Both files are removed so the next case starts from an empty folder.
    fs::remove(indexFile);
    fs::remove(copy);
  }
}

TEST_F(Compressor, ACompressionLeavesItsSourceAndAnExpansionWithReplaceTakesItsInputsPlace) {
  const std::string original = SomeText(5000);
  const std::string source = MakeFile("source.txt", original);
  {
    StagedFile output;
    // The work file is made beside the destination name, and Commit then gives it that name.
    ASSERT_TRUE(output.CreateBeside(PathOf("source.z")).Ok());
    ASSERT_EQ(session->CompressFile(source, output).Code(), kCompressorOk);
    EXPECT_EQ(ReadBytes(source), original);
    ASSERT_TRUE(output.Commit(PathOf("source.z")).Ok());
  }
  // With replace true, the expansion is written through "work" and then takes the input's name, so
  // "work" is gone afterwards and "source.z" holds the plain text.
  ASSERT_EQ(session->ExpandFile(PathOf("source.z"), PathOf("work"), true).Code(), kCompressorOk);
  EXPECT_EQ(ReadBytes(PathOf("source.z")), original);
  EXPECT_EQ(Names(), (std::set<std::string>{"source.txt", "source.z"}));
}

TEST_F(Compressor, ExpandingABadFileGivesItsOwnCodeAndLeavesTheDestinationAlone) {
  const std::string compressed = ReadBytes(MakeCompressed("good.tovl", SomeText(200000)));
  std::string flipped = compressed;
  // Changes one byte in the middle of the frame; the next change flips the lowest bit of the last
  // byte, which lies in the checksum.
  flipped[flipped.size() / 2] ^= 0x5A;
  std::string wrongChecksum = compressed;
  wrongChecksum.back() ^= 0x01;
  struct Case {
    const char* what;
    std::string content;
    std::int32_t result;
  };
  const Case cases[] = {
      {"plain text", "\"proj\",\"Title\"\r\n", kNotCompressedFile},
      {"empty", "", kNotCompressedFile},
      {"shorter than the magic number", compressed.substr(0, 3), kNotCompressedFile},
      {"cut in half", compressed.substr(0, compressed.size() / 2), kTruncatedFile},
      {"checksum cut off", compressed.substr(0, compressed.size() - 4), kTruncatedFile},
      {"a byte changed", flipped, kCorruptedFile},
      {"wrong checksum", wrongChecksum, kCorruptedFile},
      {"something after the frame", compressed + "tail", kCorruptedFile},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string input = MakeFile("input.tovl", c.content);
    // The destination is filled first so the test can show that a failed expansion never touches
    // it.
    const std::string destination = MakeFile("copy.tovld", "earlier copy");
    EXPECT_EQ(session->ExpandFile(input, destination, false).Code(), c.result);
    EXPECT_EQ(ReadBytes(destination), "earlier copy");
    EXPECT_EQ(ReadBytes(input), c.content);
    std::string text = "earlier text";
    EXPECT_EQ(ExpandFileToText(input, text).Code(), c.result);
    // Text held before the call is cleared even when the expansion fails.
    EXPECT_EQ(text, "");
    EXPECT_EQ(Names(), (std::set<std::string>{"copy.tovld", "good.tovl", "input.tovl"}));
  }
  // A missing input gives kInputMissing from the file expansion and from the text expansion alike.
  EXPECT_EQ(session->ExpandFile(PathOf("missing.tovl"), PathOf("copy.tovld"), false).Code(),
            kInputMissing);
  std::string text;
  EXPECT_EQ(ExpandFileToText(PathOf("missing.tovl"), text).Code(), kInputMissing);
}

TEST_F(Compressor, ACompressionThatCannotBeDoneLeavesTheSourceAsItWas) {
  const std::string original = SomeText(3000);
  const std::string source = MakeFile("proj_index.tovl", original);
  MakeFolder("a folder");
  struct Case {
    const char* what;
    std::string source;
    bool workFileMade;
    std::int32_t result;
  };
  // Without CreateBeside the StagedFile holds no work file, so compression fails on the output and
  // not on the readable source.
  const Case cases[] = {
      {"missing source", PathOf("missing.tovl"), true, kInputMissing},
      {"source is a folder", PathOf("a folder"), true, kInputUnreadable},
      {"no work file to write", source, false, kOutputUnwritable},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    {
      StagedFile output;
      if (c.workFileMade) {
        ASSERT_TRUE(output.CreateBeside(source).Ok());
      }
      EXPECT_EQ(session->CompressFile(c.source, output).Code(), c.result);
    }
    EXPECT_EQ(ReadBytes(source), original);
    EXPECT_EQ(Names(), (std::set<std::string>{"a folder", "proj_index.tovl"}));
  }
}

// The work file of an expansion in place is made new: what another name holds is never
// written through the work name, be it a second name of a file or a link.
TEST_F(Compressor, TheWorkFileIsMadeNewNeverThroughAnotherName) {
  const std::string original = SomeText(3000);
  struct Case {
    const char* what;
    // Captureless lambdas convert to this plain function pointer.
    void (*plant)(const std::string& workPath, const std::string& other);
    std::int32_t result;
    std::set<std::string> names;  // afterwards
  };
  // A stale file or a hard link at the work name is replaced by a new file, so "other" keeps its
  // bytes. A symlink is refused with kOutputUnwritable and left in place, and the compressed input
  // is unchanged.
  const Case cases[] = {
      {"a stale work file",
       [](const std::string& w, const std::string&) { std::ofstream(w) << "stale"; },
       kCompressorOk,
       {"other", "proj_index.tovld"}},
      {"a second name of another file",
       [](const std::string& w, const std::string& other) { fs::create_hard_link(other, w); },
       kCompressorOk,
       {"other", "proj_index.tovld"}},
      {"a link to another file",
       [](const std::string& w, const std::string& other) { fs::create_symlink(other, w); },
       kOutputUnwritable,
       {"other", "proj_index.tovld", "proj_index.tovld.work"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The compressed file is named like an expansion, so the work name is that name plus ".work".
    const std::string compressed = ReadBytes(MakeCompressed("proj_index.tovld", original));
    const std::string other = MakeFile("other", "another file's bytes");
    const std::string workPath = PathOf("proj_index.tovld.work");
    c.plant(workPath, other);
    EXPECT_EQ(session->ExpandFile(PathOf("proj_index.tovld"), workPath, true).Code(), c.result);
    EXPECT_EQ(ReadBytes(other), "another file's bytes");
    EXPECT_EQ(ReadBytes(PathOf("proj_index.tovld")),
              c.result == kCompressorOk ? original : compressed);
    EXPECT_EQ(Names(), c.names);
    // The folder is emptied so that each planted case starts alone.
    for (const std::string& name : Names()) fs::remove(PathOf(name));
  }
}

// An expansion that passes the length allowed is refused as damaged; a head whose recorded
// length passes it, before anything is expanded.
TEST_F(Compressor, AnExpansionLongerThanAllowedIsRefusedAsDamaged) {
  const std::string original = SomeText(100000);
  const std::string path = MakeCompressed("proj_index.tovl", original);
  std::string text;
  EXPECT_EQ(ExpandFileToText(path, text, original.size()).Code(), kCompressorOk);
  // A limit one byte below the real length fails as damaged and leaves the text empty.
  EXPECT_EQ(ExpandFileToText(path, text, original.size() - 1).Code(), kCorruptedFile);
  EXPECT_EQ(text, "");
  ExpandedHead head;
  // A predicate that never says enough forces the head to be expanded in full.
  const auto never = [](std::string_view) { return false; };
  EXPECT_EQ(ExpandFileHead(path, never, head, original.size()).Code(), kCompressorOk);
  EXPECT_EQ(ExpandFileHead(path, never, head, original.size() - 1).Code(), kCorruptedFile);
  // A refused head reports no bytes expanded.
  EXPECT_EQ(head.size, 0u);
}

TEST_F(Compressor, AnUnreadableSourceIsRefused) {
  // Root reads through permission bits, so this case could not fail as intended.
  if (geteuid() == 0) GTEST_SKIP() << "permission bits do not stop root from reading";
  const std::string source = MakeFile("proj_index.tovl", "text");
  fs::permissions(source, fs::perms::none);
  {
    StagedFile output;
    ASSERT_TRUE(output.CreateBeside(PathOf("proj_index.tovl")).Ok());
    EXPECT_EQ(session->CompressFile(source, output).Code(), kInputUnreadable);
  }
  // The refused compression leaves no work file behind.
  EXPECT_EQ(Names(), std::set<std::string>{"proj_index.tovl"});
}

// An index file's place taken by a pipe or a device: refused at once, never waited for nor read
// without end.
TEST_F(Compressor, APipeOrADeviceIsRefusedAtOnce) {
  const NotRegularFiles notFiles(temp_, "_index.tovl");
  for (const std::string& path : notFiles.All()) {
    SCOPED_TRACE(path);
    std::string text;
    EXPECT_EQ(ExpandFileToText(path, text).Code(), kInputUnreadable);
    ExpandedHead head;
    EXPECT_EQ(ExpandFileHead(
                  path, [](std::string_view) { return true; }, head)
                  .Code(),
              kInputUnreadable);
    EXPECT_EQ(session->ExpandFile(path, PathOf("copy"), false).Code(), kInputUnreadable);
    // Refusing the input must also prevent the destination from being created.
    EXPECT_FALSE(fs::exists(PathOf("copy")));
  }
}

// A session made and gone while another is held leaves the held one's buffers in place.
TEST_F(Compressor, AnInnerSessionLeavesTheOuterOnesBuffers) {
  const std::string compressed = MakeCompressed("proj_index.tovl", "text");
  {
    // A second session made and destroyed while the fixture's session is alive.
    const CompressorSession inner;
    EXPECT_TRUE(inner.Ready());
  }
  EXPECT_TRUE(session->Ready());
  EXPECT_EQ(session->ExpandFile(compressed, PathOf("copy"), false).Code(), kCompressorOk);
  EXPECT_EQ(ReadBytes(PathOf("copy")), "text");
}

// A session made inside another and left holding nothing once that one goes does nothing.
TEST_F(Compressor, NothingIsDoneWithoutTheBuffers) {
  const std::string compressed = MakeCompressed("proj_index.tovl", "text");
  const CompressorSession inner;
  // The outer session is destroyed first, leaving the inner session with no buffers.
  session.reset();
  {
    StagedFile output;
    ASSERT_TRUE(output.CreateBeside(PathOf("other.tovl")).Ok());
    EXPECT_EQ(inner.CompressFile(MakeFile("other.tovl"), output).Code(), kCompressorNotStarted);
  }
  EXPECT_EQ(inner.ExpandFile(compressed, PathOf("copy"), false).Code(), kCompressorNotStarted);
  std::string text;
  InputFile opened;
  // The open succeeds on its own, so the kCompressorNotStarted result below comes from the session
  // itself.
  ASSERT_TRUE(OpenCompressedFile(compressed, opened).Ok());
  EXPECT_EQ(inner.ExpandFileToText(opened, text).Code(), kCompressorNotStarted);
  // No refused call created "copy" or a work file.
  EXPECT_EQ(Names(), (std::set<std::string>{"other.tovl", "proj_index.tovl"}));
}

TEST_F(Compressor, TheHeadOfAFileIsExpandedUntilItIsEnough) {
  // 3 << 20 is 3,145,728 bytes, so the head stops well short of the end.
  const std::string original = SomeText(3 << 20);
  const std::string path = MakeCompressed("index.tovl", original);
  ExpandedHead head;
  ASSERT_EQ(ExpandFileHead(
                path, [](std::string_view text) { return text.size() > 100000; }, head)
                .Code(),
            kCompressorOk);
  // The head passes 100000 bytes but stops before the end, since expansion stops once the
  // predicate holds.
  EXPECT_GT(head.size, 100000u);
  EXPECT_LT(head.size, original.size());
  // The full length is reported even though only part of the file was expanded.
  EXPECT_EQ(head.length, static_cast<std::int64_t>(original.size()));
  EXPECT_TRUE(head.Text() == std::string_view(original).substr(0, head.size));

  ASSERT_EQ(ExpandFileHead(
                path, [](std::string_view) { return false; }, head)
                .Code(),
            kCompressorOk);
  EXPECT_TRUE(head.Text() == original);
  EXPECT_EQ(head.length, static_cast<std::int64_t>(original.size()));

  // A cut or lengthened file is refused before anything is expanded.
  const std::string compressed = ReadBytes(path);
  const auto always = [](std::string_view) { return true; };
  MakeFile("cut.tovl", compressed.substr(0, compressed.size() - 100));
  // Dropping the last 100 bytes gives kTruncatedFile, and trailing bytes give kCorruptedFile, even
  // when the predicate is satisfied at once.
  EXPECT_EQ(ExpandFileHead(PathOf("cut.tovl"), always, head).Code(), kTruncatedFile);
  MakeFile("long.tovl", compressed + "tail");
  EXPECT_EQ(ExpandFileHead(PathOf("long.tovl"), always, head).Code(), kCorruptedFile);
  // A frame that records no length (written as a stream of unknown size) is expanded to its end
  // for its length, but only the head that is enough is kept; one longer than allowed is refused.
  std::string unsized(ZSTD_compressBound(original.size()) + 64, '\0');
  ZSTD_CCtx* context = ZSTD_createCCtx();
  ZSTD_outBuffer out{unsized.data(), unsized.size(), 0};
  ZSTD_inBuffer in{original.data(), original.size(), 0};
  // No pledged source size is set before streaming, so the frame header records no content size.
  ASSERT_FALSE(ZSTD_isError(ZSTD_compressStream2(context, &out, &in, ZSTD_e_continue)));
  ZSTD_inBuffer none{nullptr, 0, 0};
  // ZSTD_e_end returning 0 means the frame is fully flushed into the buffer.
  ASSERT_EQ(ZSTD_compressStream2(context, &out, &none, ZSTD_e_end), 0u);
  ZSTD_freeCCtx(context);
  // Trims the buffer to the bytes actually written.
  unsized.resize(out.pos);
  ASSERT_EQ(ZSTD_getFrameContentSize(unsized.data(), unsized.size()), ZSTD_CONTENTSIZE_UNKNOWN);
  MakeFile("unsized.tovl", unsized);
  ASSERT_EQ(ExpandFileHead(PathOf("unsized.tovl"), always, head).Code(), kCompressorOk);
  EXPECT_GT(head.size, 0u);
  EXPECT_LT(head.size, original.size());
  EXPECT_TRUE(head.Text() == std::string_view(original).substr(0, head.size));
  // The length is still right because the unsized frame is expanded to its end, even though only
  // the head is kept.
  EXPECT_EQ(head.length, static_cast<std::int64_t>(original.size()));
  const auto never = [](std::string_view) { return false; };
  ASSERT_EQ(ExpandFileHead(PathOf("unsized.tovl"), never, head).Code(), kCompressorOk);
  EXPECT_TRUE(head.Text() == original);
  EXPECT_EQ(head.length, static_cast<std::int64_t>(original.size()));
  // The length limit applies to the unsized frame as well, and is found only by expanding it.
  EXPECT_EQ(ExpandFileHead(PathOf("unsized.tovl"), always, head, original.size() - 1).Code(),
            kCorruptedFile);

  MakeFile("plain.tovl", original.substr(0, 100));
  // Plain text gives kNotCompressedFile, and a missing path gives kInputMissing.
  EXPECT_EQ(ExpandFileHead(PathOf("plain.tovl"), always, head).Code(), kNotCompressedFile);
  EXPECT_EQ(ExpandFileHead(PathOf("missing.tovl"), always, head).Code(), kInputMissing);
}

}  // namespace
}  // namespace tovl

namespace tovl {
namespace {

// Whether a head may be expanded is told from the frame's block headers alone; the answer must
// be the library's own for every way of cutting, lengthening or damaging the frame.
TEST_F(Compressor, AHeadIsRefusedExactlyWhenTheFrameIsCutOrDamaged) {
  const std::string compressed = ReadBytes(MakeCompressed("index.tovl", SomeText(600000)));
  const auto always = [](std::string_view) { return true; };
  // Gives the library's verdict on a frame. Under four bytes means no magic number. An error from
  // findFrameCompressedSize is a cut frame when the input ran out (srcSize_wrong) and damage
  // otherwise. A valid frame shorter than the bytes means trailing data, so compressed + "x" is
  // found one byte short and is corrupted.
  const auto expected = [](const std::string& bytes) {
    if (bytes.size() < 4) return kNotCompressedFile;
    const std::size_t size = ZSTD_findFrameCompressedSize(bytes.data(), bytes.size());
    if (ZSTD_isError(size)) {
      return ZSTD_getErrorCode(size) == ZSTD_error_srcSize_wrong ? kTruncatedFile : kCorruptedFile;
    }
    return size == bytes.size() ? kCompressorOk : kCorruptedFile;
  };
  std::vector<std::string> variants;
  std::mt19937 random(7);
  // Every prefix from the empty one up to 39 bytes, covering cuts inside the magic number and the
  // frame header.
  for (std::size_t cut = 0; cut < 40; ++cut) variants.push_back(compressed.substr(0, cut));
  for (int i = 0; i < 60; ++i) {
    variants.push_back(compressed.substr(0, random() % compressed.size()));
    std::string damaged = compressed;
    // The flipped bit is always at offset 4 or beyond, so the magic number stays intact.
    damaged[4 + random() % (compressed.size() - 4)] ^= static_cast<char>(1 << (random() % 8));
    variants.push_back(damaged);
  }
  // Cuts of one to eight bytes from the end reach into the checksum and the last block.
  for (std::size_t cut = 1; cut <= 8; ++cut) {
    variants.push_back(compressed.substr(0, compressed.size() - cut));
  }
  // Every bit of the frame header's descriptor (the reserved bit among them).
  for (int bit = 0; bit < 8; ++bit) {
    std::string damaged = compressed;
    damaged[4] ^= static_cast<char>(1 << bit);
    variants.push_back(damaged);
  }
  variants.push_back(compressed + "x");
  // The intact frame must pass.
  variants.push_back(compressed);
  ExpandedHead head;
  for (const std::string& bytes : variants) {
    MakeFile("variant.tovl", bytes);
    const std::int32_t result = ExpandFileHead(PathOf("variant.tovl"), always, head).Code();
    // A damaged block can still pass the frame check and fail when it is expanded.
    const std::int32_t frame = expected(bytes);
    // The frame walk passed, but expanding the damaged block found the fault; that case is
    // accepted.
    if (frame == kCompressorOk && result == kCorruptedFile) continue;
    EXPECT_EQ(result, frame) << bytes.size() << " bytes";
  }
}

}  // namespace
}  // namespace tovl
