/*
 * Tests reading the text of a Word document: the archive is opened, its "word/document.xml" entry
 * is inflated under size gates, and the text of its runs is cut out of the XML. Questions such as
 * a checksum mismatch or a large part go through a DocxDialogue to a ScriptedHost, which hands out
 * its queued answers in the order the boxes appear and records each box. DocxToText returns a
 * Status, and ReportDocxProblem later turns its code and text into the closing message box.
 * Archives are built with WriteZip in a folder of their own for each test, then patched in place
 * to fake sizes and checksums.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>
#include <vector>

#include "common/StrProc.h"
#include "doctext/Docx.h"
#include "doctext/ZipArchive.h"
#include "modules/DocxDialogue.h"
#include "tests/ScriptedHost.h"
#include "tests/ZipFile.h"

namespace tovl {
namespace {

// The reader as the modules use it, asking its questions through the host: the failure's code
// (kDocxConverted when read) with its reason in `error`.
std::int32_t ReadDocx(Host& host, const std::string& path, std::string& text, std::string& error) {
  // The reader raises its boxes through the dialogue, so they land in host.boxes and take the
  // host's queued answers in order.
  DocxDialogue dialogue(host);
  const Status read = DocxToText(path, text, dialogue);
  error = read.Text();
  return read.Code();
}

// The stop flag, null by default, goes to the dialogue, which is how DocumentPartText sees a stop
// request.
std::string PartText(Host& host, std::string_view part, StopFlag stop = nullptr) {
  DocxDialogue dialogue(host, stop);
  return DocumentPartText(part, dialogue);
}

// The closing "</w:body></w:document>" is 22 bytes long, which XmlOfSize relies on.
std::string Xml(std::string_view body) {
  std::string xml = "<?xml version=\"1.0\"?><w:document><w:body>";
  return xml.append(body).append("</w:body></w:document>");
}

// A document part of exactly `size` bytes holding the one word "Big".
std::string XmlOfSize(std::size_t size) {
  std::string xml = Xml("<w:p><w:r><w:t>Big</w:t></w:r></w:p>");
  // Pads with blanks just before the 22 closing bytes, so the run stays whole. The unpadded part
  // is 99 bytes (41 before the body, 36 of body, 22 after), so size must be at least 99; for
  // 5242880 the insert adds 5242781 blanks.
  xml.insert(xml.size() - 22, size - xml.size(), ' ');
  return xml;
}

// Writes value little-endian, as zip header fields are stored: 0x12345678 becomes the bytes 0x78,
// 0x56, 0x34, 0x12 from `at` on.
void Put32(std::string& bytes, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> (8 * i));
}

class Docx : public testing::Test {
 protected:
  // Each test gets its own folder, named after the test and wiped first, so files left by an
  // earlier run of it cannot change its results.
  void SetUp() override {
    folder_ =
        std::filesystem::path(testing::TempDir()) /
        ("Docx_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  // The returned string is the path that the tests then hand to the reader.
  std::string MakeZip(const std::string& name,
                      const std::vector<std::pair<std::string, std::string>>& entries) {
    return WriteZip((folder_ / name).string(), entries);
  }

  // A docx here is an archive holding only the entry the reader looks for.
  std::string MakeDocx(const std::string& name, const std::string& documentXml) {
    return MakeZip(name, {{"word/document.xml", documentXml}});
  }

  // Rewrites a one-entry archive: patch(bytes, local header offset, central header offset).
  template <typename Patch>
  void PatchZip(const std::string& path, Patch patch) {
    std::string bytes;
    {
      std::ifstream in(path, std::ios::binary);
      bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // The central header signature is searched from the back; a one-entry archive has one such
    // header, and that entry's local header starts the file, hence the 0 passed below.
    const std::size_t central = bytes.rfind(std::string("PK\x01\x02", 4));
    ASSERT_NE(central, std::string::npos);
    patch(bytes, 0, central);
    // The file is rewritten whole from the patched bytes; the patches only overwrite fields, so
    // its length stays the same.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
  }

  // Makes the archive record `size` as the uncompressed size of its entry.
  void RecordSize(const std::string& path, std::uint32_t size) {
    PatchZip(path, [size](std::string& bytes, std::size_t local, std::size_t central) {
      // Offset 22 of a local header and offset 24 of a central header hold the uncompressed size;
      // both are set so the two records agree.
      Put32(bytes, local + 22, size);
      Put32(bytes, central + 24, size);
    });
  }

  std::filesystem::path folder_;
};

// The cases show the cutting rules. A run opens with "<w:t" followed by a blank or '>', so
// <w:tab/>, <w:tbl> and <w:t/> yield nothing. A paragraph end or break before the next run adds
// one blank, and none follows the last run. A run of blanks only, or an empty run, gives one
// blank, and a close tag before any open ends the text.
TEST_F(Docx, TextOfTheRuns) {
  struct Case {
    const char* body;
    const char* text;
  };
  const Case cases[] = {
      {"<w:p><w:r><w:t>Hello</w:t></w:r><w:r><w:t xml:space=\"preserve\"> world</w:t></w:r></w:p>",
       "Hello world"},
      {"<w:r><w:t>Hel</w:t></w:r><w:r><w:rPr><w:b/></w:rPr><w:t>lo</w:t></w:r>", "Hello"},
      {"<w:p><w:r><w:t>A</w:t></w:r></w:p><w:p><w:r><w:t>B</w:t></w:r></w:p>", "A B"},
      {"<w:r><w:t>A</w:t><w:br/><w:t>B</w:t></w:r>", "A B"},
      {"<w:p><w:r><w:t>Last</w:t></w:r></w:p>", "Last"},
      {"<w:t xml:space=\"preserve\">   </w:t><w:t></w:t><w:t>x</w:t>", "  x"},
      {"<w:p><w:t></w:t></w:p><w:p><w:t>y</w:t></w:p>", " y"},
      {"<w:tab/><w:t>T</w:t><w:tbl><w:tr><w:tc><w:t/><w:t>U</w:t></w:tc></w:tr></w:tbl>", "TU"},
      {"<w:t>AT&amp;T &amp;lt;b&gt; &quot;q&quot; &#233;</w:t>", "AT&T <b> &quot;q&quot; &#233;"},
      {"</w:t><w:t>no end", ""},
      {"", ""},
  };
  ScriptedHost host;
  // Entities are decoded one level deep for &amp;, &lt; and &gt;, while &quot; and &#233; are kept
  // as written.
  for (const Case& c : cases) EXPECT_EQ(PartText(host, Xml(c.body)), c.text) << c.body;
}

// The cutting as plainly written: every search runs from its position to the end of the part.
std::string PlainPartText(std::string_view part) {
  std::string text;
  std::size_t start = 0;
  // Each search below starts again at `start`, so the same ground is searched many times over, but
  // each step reads as the rule itself.
  while (part.find("<w:t", start) != std::string_view::npos) {
    const std::size_t p1 = part.find("<w:t", start);
    const std::size_t p2 = part.find("</w:t>", start);
    // With no close tag ahead, or one that lies before the next open, as in "</w:t><w:t>no end",
    // the text ends here.
    if (p2 == std::string_view::npos || p2 < p1) break;
    // "<w:tab/>" and "<w:tbl>" have a letter after "<w:t", and "<w:t/>" a slash, so they are
    // stepped over by four characters rather than taken as runs.
    if (part[p1 + 4] != ' ' && part[p1 + 4] != '>') {
      start = p1 + 4;
      continue;
    }
    // The piece still holds the open tag's attributes and its '>', which are cut away only after
    // the blank is appended.
    std::string piece(part.substr(p1 + 4, p2 - p1 - 4));
    const std::size_t m = part.find("<w:t", p2 + 6);
    const std::size_t b = part.find("<w:br/>", p2 + 6);
    const std::size_t e = part.find("</w:p>", p2 + 6);
    // A blank joins this run to the next only if a break or paragraph end comes first; with no
    // later run m is npos, so the text never ends in such a blank.
    if (m != std::string_view::npos && (b < m || e < m)) piece += ' ';
    piece = piece.substr(piece.find('>') + 1);
    // A piece of only blanks, or an empty one, adds exactly one blank: "   " gives " ".
    text += piece.find_first_not_of(' ') == std::string::npos ? " " : piece;
    start = p2 + 6;
    if (start >= part.size()) break;
  }
  return text;
}

// Builds 200 bodies of 40 elements each from a fixed seed, so every run tries the same documents.
// The elements hold no entities and no bytes above 127, so decoding and repair leave both sides
// alike and only the cutting is compared.
TEST_F(Docx, CuttingGivesWhatThePlainSearchesGive) {
  const std::string_view elements[] = {
      "<w:t>a</w:t>", "<w:t xml:space=\"preserve\"> b </w:t>",
      "<w:br/>",      "</w:p><w:p>",
      "<w:tab/>",     "<w:tbl><w:tr><w:tc>",
      "<w:t/>",       "<w:t></w:t>",
      "<w:r>",        "</w:r>",
  };
  std::uint32_t seed = 12345;
  ScriptedHost host;
  for (int document = 0; document < 200; ++document) {
    std::string body;
    for (int i = 0; i < 40; ++i) {
      // Unsigned 32-bit arithmetic wraps modulo 2^32; the bits from 16 up pick one of the ten
      // elements.
      seed = seed * 1103515245 + 12345;
      body += elements[(seed >> 16) % std::size(elements)];
    }
    const std::string xml = Xml(body);
    ASSERT_EQ(PartText(host, xml), PlainPartText(xml)) << body;
  }
}

TEST_F(Docx, EachRunIsRepairedAfterItsEntitiesAreDecoded) {
  ScriptedHost host;
  // Each run's UTF-8 bytes are turned into single-byte text after its entities are decoded, as the
  // expected bytes show; "AT&amp;T" still gives "AT&T", and the paragraph end puts the blank
  // before "x".
  EXPECT_EQ(
      PartText(host,
               Xml("<w:p><w:t>\xC3\xA9t\xC3\xA9 AT&amp;T</w:t></w:p><w:t>x\xE2\x80\x99s</w:t>")),
      "\xE9t\xE9 AT&T x's");
}

TEST_F(Docx, AStopRequestEndsTheCuttingWithNoText) {
  ScriptedHost host;
  const std::atomic<bool> stop{true};
  // A stop requested before the cutting starts gives an empty text, not a partial one.
  EXPECT_EQ(PartText(host, Xml("<w:t>Hello</w:t>"), &stop), "");
}

TEST_F(Docx, ReadsTheDocumentPartOfAnArchive) {
  ScriptedHost host;
  // Only the document part is read: the footer's text adds nothing, and a good archive raises no
  // box.
  const std::string path = MakeZip(
      "letter.docx", {{"[Content_Types].xml", "<Types/>"},
                      {"word/document.xml", Xml("<w:p><w:r><w:t>Dear reader</w:t></w:r></w:p>")},
                      {"word/footer1.xml", Xml("<w:t>footer</w:t>")}});
  std::string text;
  std::string error;
  EXPECT_EQ(ReadDocx(host, path, text, error), kDocxConverted);
  EXPECT_EQ(text, "Dear reader");
  EXPECT_TRUE(host.boxes.empty());
}

TEST_F(Docx, ArchivesThatCannotBeRead) {
  ScriptedHost host;
  const std::string noPart = MakeZip("nopart.docx", {{"word/styles.xml", "<w:styles/>"}});
  const std::string whole = MakeDocx("whole.docx", Xml("<w:t>text</w:t>"));
  std::string bytes;
  {
    std::ifstream in(whole, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  const std::string truncated = (folder_ / "truncated.docx").string();
  // Dropping the last 30 bytes removes the archive's end record, which is at least 22 bytes, so
  // the archive reads as no zip at all.
  std::ofstream(truncated, std::ios::binary) << bytes.substr(0, bytes.size() - 30);
  const std::string notZip = (folder_ / "plain.docx").string();
  // The zip signature alone, with no archive behind it, is not enough.
  std::ofstream(notZip, std::ios::binary) << "PK\x03\x04 but nothing of a zip archive after it";

  struct Case {
    std::string path;
    std::int32_t code;
    const char* error;
  };
  const Case cases[] = {
      {noPart, kDocxNoDocumentPart, "The document has no part \"word/document.xml\"."},
      {truncated, kDocxUnreadable, "Not a zip archive"},
      {notZip, kDocxUnreadable, "Not a zip archive"},
      {(folder_ / "missing.docx").string(), kDocxUnreadable, "No such file"},
  };
  // A failure gives a code and a reason, with no box and with `text` left as it was; a box appears
  // only once ReportDocxProblem is called.
  for (const Case& c : cases) {
    std::string text = "untouched";
    std::string error;
    EXPECT_EQ(ReadDocx(host, c.path, text, error), c.code) << c.path;
    EXPECT_EQ(text, "untouched") << c.path;
    EXPECT_EQ(error, c.error) << c.path;
  }
  EXPECT_TRUE(host.boxes.empty());

  // The OK answers the report box, whose text is the reason, then the code -3 of
  // kDocxNoDocumentPart and the path.
  host.Answer(MsgAnswer::OK);
  EXPECT_TRUE(ReportDocxProblem(
      host, Status(kDocxNoDocumentPart, "The document has no part \"word/document.xml\"."),
      noPart));
  ASSERT_EQ(host.boxes.size(), 1u);
  EXPECT_EQ(host.boxes[0].title, "Error");
  EXPECT_EQ(host.boxes[0].icon, MsgIcon::Exclamation);
  EXPECT_EQ(host.boxes[0].text,
            "The document has no part \"word/document.xml\".\r\n"
            "Error -3 when processing \r\n" +
                noPart);
}

TEST_F(Docx, AChecksumMismatchIsAskedAbout) {
  const std::string path = MakeDocx("crc.docx", Xml("<w:t>Damaged</w:t>"));
  // Offset 14 of the local header and offset 16 of the central header hold the CRC-32; writing
  // another value into both makes the stored checksum disagree with the inflated data.
  PatchZip(path, [](std::string& bytes, std::size_t local, std::size_t central) {
    Put32(bytes, local + 14, 0x12345678);
    Put32(bytes, central + 16, 0x12345678);
  });
  const std::string question = "Invalid checksum found when processing\r\n" + path +
                               "\r\n\r\nDo you wish to scan this file anyway?";
  {
    ScriptedHost host;
    // A Yes to the checksum question reads the part anyway.
    host.Answer(MsgAnswer::Yes);
    std::string text;
    std::string error;
    EXPECT_EQ(ReadDocx(host, path, text, error), kDocxConverted);
    EXPECT_EQ(text, "Damaged");
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text, question);
    EXPECT_EQ(host.boxes[0].buttons, MsgButtons::YesNo);
  }
  ScriptedHost host;
  // No declines the question, and OK answers the report box, whose text carries the code -2.
  host.Answer(MsgAnswer::No);
  host.Answer(MsgAnswer::OK);
  std::string text;
  std::string error;
  const std::int32_t code = ReadDocx(host, path, text, error);
  EXPECT_EQ(code, kDocxChecksumDeclined);
  EXPECT_EQ(text, "");
  EXPECT_TRUE(ReportDocxProblem(host, Status(code, error), path));
  ASSERT_EQ(host.boxes.size(), 2u);
  EXPECT_EQ(host.boxes[1].text, "Error -2 when processing \r\n" + path);
}

TEST_F(Docx, SizeLimitsOfTheDocumentPart) {
  // 5242880 bytes (5 * 1024 * 1024) are read without a question. One byte more draws a "Big file"
  // question, and 10485761 bytes, one past 10 * 1024 * 1024, are refused while reading, without a
  // question.
  const std::string exact = MakeDocx("exact.docx", XmlOfSize(5242880));
  const std::string big = MakeDocx("big.docx", XmlOfSize(5242881));
  const std::string huge = MakeDocx("huge.docx", XmlOfSize(10485761));
  const std::string bigQuestion =
      big + "\r\nis rather large.  It may take awhile to scan.\r\nDo you wish to continue?";
  std::string text;
  std::string error;
  {
    ScriptedHost host;
    EXPECT_EQ(ReadDocx(host, exact, text, error), kDocxConverted);
    EXPECT_EQ(text, "Big");
  }
  {
    ScriptedHost host;
    host.Answer(MsgAnswer::Yes);
    EXPECT_EQ(ReadDocx(host, big, text, error), kDocxConverted);
    EXPECT_EQ(text, "Big");
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].title, "Big file");
    EXPECT_EQ(host.boxes[0].text, bigQuestion);
    EXPECT_EQ(host.boxes[0].buttons, MsgButtons::YesNo);
  }
  // Declining takes three boxes: the question (No), a "Big file" hint to save the document as text
  // (OK), and the report (OK or Cancel); ReportDocxProblem returns true only for Cancel.
  for (const MsgAnswer report : {MsgAnswer::OK, MsgAnswer::Cancel}) {
    ScriptedHost host;
    host.Answer(MsgAnswer::No);
    host.Answer(MsgAnswer::OK);
    host.Answer(report);
    const std::int32_t code = ReadDocx(host, big, text, error);
    EXPECT_EQ(code, kDocxBigPartDeclined);
    EXPECT_EQ(ReportDocxProblem(host, Status(code, error), big), report == MsgAnswer::Cancel);
    ASSERT_EQ(host.boxes.size(), 3u);
    EXPECT_EQ(host.boxes[1].text,
              "You could try saving it as a text file\r\nand applying this program to that file.");
    EXPECT_EQ(host.boxes[1].title, "Big file");
    EXPECT_EQ(host.boxes[2].title, "File possibly too large");
    EXPECT_EQ(host.boxes[2].buttons, MsgButtons::OKCancel);
    EXPECT_EQ(host.boxes[2].text,
              big +
                  "\r\n may be too large to index.\r\n\r\nPress 'OK' to attempt to include it, "
                  "or 'Cancel' to stop this indexing operation.");
  }
  {
    ScriptedHost host;
    host.Answer(MsgAnswer::OK);
    // The refusal of a huge part raises no box while reading; the one box is the report, and
    // ReportDocxProblem returns true after its OK.
    const std::int32_t code = ReadDocx(host, huge, text, error);
    EXPECT_EQ(code, kDocxPartTooLarge);
    EXPECT_TRUE(ReportDocxProblem(host, Status(code, error), huge));
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].title, "File too large");
    EXPECT_EQ(host.boxes[0].text, huge +
                                      "\r\nis too large to include in the index.\r\n\r\n"
                                      "This indexing operation will now end.");
  }
}

// An archive may record a small size for a part that inflates far larger: inflating stops past
// the maximum, and the gates apply to what was really inflated.
TEST_F(Docx, ASizeRecordThatUnderstatesThePart) {
  // 16 * 1024 * 1024 bytes of document part, recorded as 100.
  const std::string bomb = MakeDocx("bomb.docx", XmlOfSize(16 * 1024 * 1024));
  RecordSize(bomb, 100);
  const std::string big = MakeDocx("big.docx", XmlOfSize(6 * 1024 * 1024));
  RecordSize(big, 100);

  ZipArchive archive;
  ASSERT_TRUE(archive.Open(bomb).Ok());
  EXPECT_EQ(archive.RecordedSize("word/document.xml"), 100u);
  std::string data;
  // ReadEntry inflates up to the limit it is given, here 1000, not just to the recorded 100.
  EXPECT_TRUE(archive.ReadEntry("word/document.xml", 1000, data).Ok());
  EXPECT_EQ(data.size(), 1000u);

  ScriptedHost host;
  std::string text;
  std::string error;
  // The inflated size, past the maximum, is refused without a box, while the 6 * 1024 * 1024 part,
  // also recorded as 100, still draws the big-file question.
  EXPECT_EQ(ReadDocx(host, bomb, text, error), kDocxPartTooLarge);
  EXPECT_TRUE(host.boxes.empty());
  host.Answer(MsgAnswer::No);
  host.Answer(MsgAnswer::OK);
  EXPECT_EQ(ReadDocx(host, big, text, error), kDocxBigPartDeclined);
  ASSERT_EQ(host.boxes.size(), 2u);
  EXPECT_EQ(host.boxes[0].title, "Big file");
}

// A recorded size above the maximum is refused before anything is inflated.
TEST_F(Docx, ASizeRecordAboveTheMaximumIsRefusedUnread) {
  const std::string path = MakeDocx("claims.docx", Xml("<w:t>small</w:t>"));
  // 0x7FFFFFFF, the largest signed 32-bit value, lies past the maximum, so the part is refused
  // without a box even though it holds only a few dozen bytes.
  RecordSize(path, 0x7FFFFFFF);
  ScriptedHost host;
  std::string text;
  std::string error;
  EXPECT_EQ(ReadDocx(host, path, text, error), kDocxPartTooLarge);
  EXPECT_TRUE(host.boxes.empty());
}

}  // namespace
}  // namespace tovl
