// The converters of PDF, OpenDocument and EPUB documents: their lines and titles, and what they
// make of damaged and hostile documents.
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <functional>

#include "doctext/DocumentKind.h"
#include "tests/DocumentFiles.h"
#include "tests/PdfFile.h"
#include "tests/TempFolder.h"

namespace tovl {
namespace {

using Lines = std::vector<std::string>;

// Pairs the outcome of one conversion with the text it produced, so each case checks the status,
// the lines and the title from a single call.
struct Converted {
  Status status;
  DocumentText text;
};

// Converts the document as the kind its name gives (recognising it is DocumentKind's test).
Converted Convert(const std::string& path, StopFlag stop = nullptr,
                  const ConversionBounds& bounds = {}) {
  // With no '.' rfind gives npos, and npos + 1 wraps to 0, so the whole path is taken as the
  // extension. The comparison is case-sensitive, and anything other than "pdf" or "epub" falls to
  // kOpenDocument, so "a.PDF" would be converted as OpenDocument.
  const std::string extension = path.substr(path.rfind('.') + 1);
  const DocumentKind kind = extension == "pdf"    ? DocumentKind::kPdf
                            : extension == "epub" ? DocumentKind::kEpub
                                                  : DocumentKind::kOpenDocument;
  Converted converted;
  // The kind is forced from the name, so these tests reach a converter even for files whose
  // content DocumentKind would refuse, such as a PDF cut in half.
  converted.status = ConvertDocument(kind, path, converted.text, stop, bounds);
  return converted;
}

// Reserves the final size once, then concatenates; zero times gives an empty string, and Repeat("4
// 0 R ", 1000) is 6000 bytes.
std::string Repeat(std::string_view text, std::size_t times) {
  std::string repeated;
  repeated.reserve(text.size() * times);
  for (std::size_t i = 0; i < times; ++i) repeated += text;
  return repeated;
}

TEST(OpenDocumentText, ParagraphsCellsListsNotesAndSpaces) {
  const TempFolder folder;
  struct Case {
    const char* what;
    std::string_view type;
    std::string body;
    Lines lines;
  };
  // Each body goes inside <office:body>. The expected lines fix these rules: a text:c run is
  // capped at 100 spaces even for 2000000000. A tab and any white space in the markup become one
  // blank, and a line break starts a new line. A note's body comes out as its own line ahead of
  // its paragraph, without its citation. Tracked deletions and annotations are dropped. UTF-8 é
  // and è come back as the single bytes \xE9 and \xE8.
  const Case cases[] = {
      {"headings and paragraphs, spans joined",
       kOdtType,
       "<office:text><text:h text:outline-level=\"1\">Heading</text:h>"
       "<text:p>First <text:span>para</text:span>graph</text:p></office:text>",
       {"Heading", "First paragraph"}},
      {"spaces, tabs and line breaks",
       kOdtType,
       "<office:text><text:p>a<text:s text:c=\"3\"/>b<text:tab/>c<text:line-break/>d"
       "<text:s/>e</text:p></office:text>",
       {"a   b c", "d e"}},
      {"a space count past reason",
       kOdtType,
       "<office:text><text:p>a<text:s text:c=\"2000000000\"/>b</text:p></office:text>",
       {"a" + std::string(100, ' ') + "b"}},
      {"white space in the markup a blank",
       kOdtType,
       "<office:text><text:p>new\nline\ttab</text:p></office:text>",
       {"new line tab"}},
      {"list items and table cells",
       kOdtType,
       "<office:text><text:list><text:list-item><text:p>one</text:p></text:list-item>"
       "<text:list-item><text:p>two</text:p></text:list-item></text:list>"
       "<table:table><table:table-row><table:table-cell><text:p>A1</text:p></table:table-cell>"
       "<table:table-cell><text:p>B1</text:p></table:table-cell></table:table-row></table:table>"
       "</office:text>",
       {"one", "two", "A1", "B1"}},
      {"a note's text without its mark, before the paragraph around it",
       kOdtType,
       "<office:text><text:p>Body<text:note><text:note-citation>1</text:note-citation>"
       "<text:note-body><text:p>The note</text:p></text:note-body></text:note> goes on</text:p>"
       "</office:text>",
       {"The note", "Body goes on"}},
      {"no comments, no deleted text",
       kOdtType,
       "<office:text><text:tracked-changes><text:changed-region><text:deletion>"
       "<text:p>gone</text:p></text:deletion></text:changed-region></text:tracked-changes>"
       "<text:p>kept<office:annotation><dc:creator>Ann</dc:creator><text:p>remark</text:p>"
       "</office:annotation></text:p></office:text>",
       {"kept"}},
      {"UTF-8 as in DOCX text",
       kOdtType,
       "<office:text><text:p>caf\xC3\xA9 &amp; cr\xC3\xA8me &lt;b&gt;</text:p></office:text>",
       {"caf\xE9 & cr\xE8me <b>"}},
      {"spreadsheet cells",
       kOdsType,
       "<office:spreadsheet><table:table table:name=\"Sheet1\"><table:table-row>"
       "<table:table-cell office:value-type=\"float\" office:value=\"3\"><text:p>3</text:p>"
       "</table:table-cell><table:table-cell><text:p>Total</text:p></table:table-cell>"
       "</table:table-row></table:table></office:spreadsheet>",
       {"3", "Total"}},
      {"slides' text boxes",
       kOdpType,
       "<office:presentation><draw:page draw:name=\"one\"><draw:frame><draw:text-box>"
       "<text:p>Slide title</text:p><text:list><text:list-item><text:p>Point</text:p>"
       "</text:list-item></text:list></draw:text-box></draw:frame></draw:page>"
       "</office:presentation>",
       {"Slide title", "Point"}},
  };
  // Numbers the files, so every case writes a fresh archive in the one folder.
  int n = 0;
  for (const Case& c : cases) {
    // Convert maps all three extensions to kOpenDocument, so the extension only keeps each file's
    // name in step with its media type.
    const std::string extension = c.type == kOdsType   ? ".ods"
                                  : c.type == kOdpType ? ".odp"
                                                       : ".odt";
    // Every case shares a meta.xml whose title has surrounding blanks and an inner newline. The
    // expected "The title" shows that the title is trimmed and its inner white space collapsed to
    // one space.
    const Converted got = Convert(WriteOdf(folder.Path() + std::to_string(++n) + extension, c.type,
                                           OdfContent(c.body), OdfMeta("  The\n title ")));
    EXPECT_TRUE(got.status.Ok()) << c.what << ": " << got.status.Text();
    EXPECT_EQ(got.text.lines, c.lines) << c.what;
    EXPECT_EQ(got.text.title, "The title") << c.what;
  }
}

// WriteOdf without a meta argument writes no meta.xml; the body is still read and the title comes
// back empty.
TEST(OpenDocumentText, NoMetaNoTitle) {
  const TempFolder folder;
  const Converted got =
      Convert(WriteOdf(folder.Path() + "a.odt", kOdtType,
                       OdfContent("<office:text><text:p>x</text:p></office:text>")));
  EXPECT_TRUE(got.status.Ok());
  EXPECT_EQ(got.text.lines, Lines{"x"});
  EXPECT_EQ(got.text.title, "");
}

TEST(EpubText, ChaptersInSpineOrderReadAsHtml) {
  const TempFolder folder;
  // Hrefs resolve from OEBPS/, where WriteEpub puts the package. "two%20b" is stored as "two b",
  // so c2 is found only if the href is percent-decoded. The spine repeats c1, names c3 whose file
  // is absent and "nobody" with no manifest item. nav is listed in the manifest but not in the
  // spine, so "Contents" must not appear.
  const std::string package = EpubPackage("The book &amp; its title",
                                          {{"nav", "nav.xhtml"},
                                           {"c2", "text/two%20b.xhtml"},
                                           {"c1", "text/one.xhtml"},
                                           {"c3", "text/missing.xhtml"}},
                                          {"c1", "c2", "c1", "c3", "nobody"});
  const Converted got = Convert(WriteEpub(
      folder.Path() + "book.epub", package,
      {{"OEBPS/nav.xhtml", Xhtml("<p>Contents</p>")},
       {"OEBPS/text/one.xhtml",
        Xhtml("<h1>One</h1>\n<p>Fish &amp; chips, caf\xC3\xA9<a\nhref=\"x\">link</a></p>\n"
              "<script>var hidden = 1;</script>")},
       {"OEBPS/text/two b.xhtml", Xhtml("<p>Two</p>")}}));
  EXPECT_TRUE(got.status.Ok()) << got.status.Text();
  // The first chapter once, though the spine names it twice; the missing one passed over; the
  // head, the script and the style never read.
  EXPECT_EQ(got.text.lines, (Lines{"One", "Fish & chips, caf\xE9", "link", "Two"}));
  // The package title's &amp; is decoded just as the chapter text's is.
  EXPECT_EQ(got.text.title, "The book & its title");
}

TEST(PdfText, EveryPageALinePerTextLineAndTheTitle) {
  const TempFolder folder;
  PdfFixture pdf;
  // The empty second page adds no lines, and the hyphenated word stays split over two lines:
  // nothing is joined across a line or a page.
  pdf.pages = {{"Hello world", "a hyphen-", "ated word"}, {}, {"Page three"}};
  // In C++ this is a literal backslash followed by r, the PDF string escape for a carriage return.
  // Together with the double space, it collapses to single blanks in the expected title.
  pdf.title = "A  document\\r title";
  const Converted got = Convert(folder.Write("a.pdf", PdfBytes(pdf)));
  EXPECT_TRUE(got.status.Ok()) << got.status.Text();
  EXPECT_EQ(got.text.lines, (Lines{"Hello world", "a hyphen-", "ated word", "Page three"}));
  EXPECT_EQ(got.text.title, "A document title");

  // With no title in the fixture, the title comes back empty rather than being taken from the text
  // or the file name.
  pdf.title.clear();
  EXPECT_EQ(Convert(folder.Write("b.pdf", PdfBytes(pdf))).text.title, "");
}

// The documents every hostile case starts from.
PdfFixture SoundPdf() {
  PdfFixture pdf;
  pdf.pages = {{"Hello world"}, {"Page two"}};
  pdf.title = "Sound";
  return pdf;
}

std::string SoundOdfContent() {
  return OdfContent("<office:text><text:p>Sound text</text:p></office:text>");
}

// Makes the archive record `size` as the uncompressed size of its last entry.
void RecordLastEntrySize(const std::string& path, std::uint32_t size) {
  // Patches the ZIP format's uncompressed-size fields: offset 22 in the last local file header
  // (PK\x03\x04) and offset 24 in the last central directory header (PK\x01\x02). Taking the last
  // of each reaches the last entry, which for WriteOdf without meta is content.xml.
  std::string bytes = ReadBytes(path);
  // Writes `size` least significant byte first, as ZIP stores integers, so 100 becomes 64 00 00 00
  // in hex.
  const auto put = [&bytes, size](std::size_t at) {
    for (int i = 0; i < 4; ++i)
      bytes[at + static_cast<std::size_t>(i)] = static_cast<char>(size >> (8 * i));
  };
  put(bytes.rfind(std::string("PK\x03\x04", 4)) + 22);
  put(bytes.rfind(std::string("PK\x01\x02", 4)) + 24);
  // Overwrites the file in place, so the path the writer returned stays valid.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// An EPUB whose one chapter has the path `href`, or whose spine names it `times` times.
std::string EpubOfOneChapter(const std::string& path, const std::string& href, int times = 1) {
  return WriteEpub(path, EpubPackage("Book", {{"c", href}}, Lines(times, "c")),
                   {{"OEBPS/chapter.xhtml", Xhtml("<p>Chapter</p>")}});
}

// Each case builds a file, converts it with the case's bounds and checks the code and a piece of
// the message. Code 0 marks documents that must still convert, and for those the lines are
// compared.
TEST(DocumentConversion, HostileDocumentsEndInTimeWithTheirReasons) {
  const TempFolder folder;
  const std::string pdf = PdfBytes(SoundPdf());
  struct Case {
    const char* what;
    std::function<std::string()> make;
    std::int32_t code;
    const char* reason;  // a piece of the failure's text
    Lines lines;         // what is read when the document is read as far as it is sound
    // Left at its default, every bound stays as ConversionBounds sets it; cases override one field
    // with a designated initializer.
    ConversionBounds bounds = {};
  };
  // 1048576 bytes, the figure the inflate messages quote, so a bound of kMegabyte is passed by
  // kMegabyte + 1 bytes.
  constexpr std::uint64_t kMegabyte = 1u << 20;
  // A reason of "" matches any message. The 64 KiB pdfMemory bound and the 5-byte text bound both
  // fail the sound PDF itself, and a file of only "%PDF-1.7\n" cannot be opened.
  const Case cases[] = {
      {"an encrypted PDF",
       [&] {
         PdfFixture encrypted = SoundPdf();
         // Only an extra trailer entry from EncryptedTrailer is added; the pages are those of the
         // sound PDF.
         encrypted.extraTrailer = EncryptedTrailer();
         return folder.Write("encrypted.pdf", PdfBytes(encrypted));
       },
       kDocumentEncrypted,
       "encrypted",
       {}},
      {"a PDF cut in half",
       [&] { return folder.Write("cut.pdf", pdf.substr(0, pdf.size() / 2)); },
       kDocumentUnreadable,
       "cannot be opened",
       {}},
      {"a PDF whose cross-references are damaged",
       [&] {
         std::string flipped = pdf;
         // XORs every seventh byte from "xref" up to "trailer" with 0x55, with both bounds found
         // in the unchanged copy. Both pages are still expected, so the converter must reach the
         // objects without that table.
         for (std::size_t i = pdf.find("xref"); i < pdf.find("trailer"); i += 7) flipped[i] ^= 0x55;
         return folder.Write("flipped.pdf", flipped);
       },
       0,
       "",
       {"Hello world", "Page two"}},
      {"a PDF of a million pages",
       [&] {
         // The page tree's root has 1000 kids, each the same node of the same 1000 pages.
         PdfFixture million = SoundPdf();
         // The root's /Count of 1000000 is 1000 kids times 1000 pages each, past the 50000-page
         // limit the expected message names.
         const std::string node = std::to_string(FirstExtraObject(million)) + " 0 R ";
         million.pagesOverride =
             "<< /Type /Pages /Kids [" + Repeat(node, 1000) + "] /Count 1000000 >>";
         million.extraObjects = {"<< /Type /Pages /Parent 2 0 R /Kids [" + Repeat("4 0 R ", 1000) +
                                 "] /Count 1000 >>"};
         return folder.Write("million.pdf", PdfBytes(million));
       },
       kDocumentTooLarge,
       "more than 50000 pages",
       {}},
      {"a PDF whose page tree holds itself",
       [&] {
         PdfFixture loop = SoundPdf();
         // 2 0 R is what the million case's node names as its /Parent, the page-tree root, so
         // listing it among its own kids makes a cycle. The conversion must still end
         // successfully, with no lines.
         loop.pagesOverride = "<< /Type /Pages /Kids [2 0 R 4 0 R] /Count 2 >>";
         return folder.Write("loop.pdf", PdfBytes(loop));
       },
       0,
       "",
       {}},
      {"a PDF of pages nested 100000 arrays deep",
       [&] {
         PdfFixture deep = SoundPdf();
         // 100000 nested arrays sit in the page dictionary; the document still opens and yields no
         // lines.
         deep.pageExtra = "/Deep " + std::string(100000, '[') + std::string(100000, ']') + " ";
         return folder.Write("deep.pdf", PdfBytes(deep));
       },
       0,
       "",
       {}},
      {"a PDF that needs more memory than allowed",
       [&] { return folder.Write("memory.pdf", pdf); },
       kDocumentTooLarge,
       "bytes of memory",
       {},
       {.pdfMemory = 64 * 1024}},
      {"a PDF whose text passes the bound",
       [&] { return folder.Write("text.pdf", pdf); },
       kDocumentTooLarge,
       "larger than 5 bytes",
       {},
       {.text = 5}},
      {"a PDF that is only its signature",
       [&] { return folder.Write("empty.pdf", "%PDF-1.7\n"); },
       kDocumentUnreadable,
       "cannot be opened",
       {}},
      {"an ODT that is no zip",
       [&] { return folder.Write("nozip.odt", "PK\x03\x04 and no more"); },
       kDocumentUnreadable,
       "",
       {}},
      {"an ODT without content",
       [&] {
         // The archive holds only its mimetype, so the failure names the missing content.xml.
         return WriteZip(folder.Path() + "nocontent.odt", {{"mimetype", std::string(kOdtType)}},
                         true);
       },
       kDocumentUnreadable,
       "no part \"content.xml\"",
       {}},
      {"an ODT of malformed XML",
       [&] {
         // The text:p is never closed before </office:text>.
         return WriteOdf(folder.Path() + "malformed.odt", kOdtType,
                         OdfContent("<office:text><text:p>open</office:text>"));
       },
       kDocumentUnreadable,
       "not well-formed XML",
       {}},
      {"an ODT nested 100000 elements deep",
       [&] {
         // 100000 nested spans, against the depth of 1000 the message quotes; the body sits
         // straight in office:body, without office:text.
         return WriteOdf(folder.Path() + "nested.odt", kOdtType,
                         OdfContent("<text:p>" + Repeat("<text:span>", 100000) + "deep" +
                                    Repeat("</text:span>", 100000) + "</text:p>"));
       },
       kDocumentUnreadable,
       "nested deeper than 1000",
       {}},
      {"an ODT of entities that expand a billion times",
       [&] {
         // Each a<i> holds ten references to a<i-1>, so &a9; would expand to 10^9 copies of a0.
         // The content is written raw, not through OdfContent, so that the DOCTYPE comes first,
         // and it declares the text namespace itself. The expected reason names the entity
         // declaration, not a size.
         std::string entities = "<!ENTITY a0 \"lol\">";
         for (int i = 1; i < 10; ++i) {
           entities += "<!ENTITY a" + std::to_string(i) + " \"" +
                       Repeat("&a" + std::to_string(i - 1) + ";", 10) + "\">";
         }
         return WriteOdf(folder.Path() + "laughs.odt", kOdtType,
                         "<?xml version=\"1.0\"?><!DOCTYPE d [" + entities +
                             "]><d><text:p xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:"
                             "text:1.0\">&a9;</text:p></d>");
       },
       kDocumentUnreadable,
       "entity declaration",
       {}},
      {"an ODT whose spaces would pass the bound on the text",
       [&] {
         // "x" and 20 runs of 100 spaces make 2001 bytes of text from a few hundred bytes of
         // markup, past the 1000-byte text bound, while each run stays within the 100-space cap.
         return WriteOdf(
             folder.Path() + "spaces.odt", kOdtType,
             OdfContent("<text:p>x" + Repeat("<text:s text:c=\"100\"/>", 20) + "</text:p>"));
       },
       kDocumentTooLarge,
       "larger than 1000 bytes",
       {},
       {.text = 1000}},
      {"an ODT whose content inflates past the bound",
       [&] {
         // kMegabyte + 1 spaces inflate to 1048577 bytes, one past the bound. The content need not
         // be XML, because the size failure is what is expected.
         return WriteOdf(folder.Path() + "bomb.odt", kOdtType, std::string(kMegabyte + 1, ' '));
       },
       kDocumentTooLarge,
       "inflate to more than 1048576 bytes",
       {},
       {.inflated = kMegabyte}},
      {"an ODT whose content inflates past the bound and its size record says less",
       [&] {
         const std::string path =
             WriteOdf(folder.Path() + "liar.odt", kOdtType, std::string(4 * kMegabyte, ' '));
         // content.xml is the last entry. Recording 100 bytes while 4 MiB inflates checks that the
         // bound counts the bytes actually inflated, not the recorded size.
         RecordLastEntrySize(path, 100);
         return path;
       },
       kDocumentTooLarge,
       "inflate to more than 1048576 bytes",
       {},
       {.inflated = kMegabyte}},
      {"an EPUB whose chapters inflate past the bound",
       [&] {
         // Five chapters of 262144 bytes each: no single part passes the 1 MiB bound, but together
         // they reach 1310720 bytes, so the bound is counted across parts.
         const std::string chapter(kMegabyte / 4, ' ');
         std::vector<std::pair<std::string, std::string>> items, parts;
         Lines spine;
         for (int i = 0; i < 5; ++i) {
           const std::string name = std::to_string(i) + ".xhtml";
           items.emplace_back(name, name);
           parts.emplace_back(std::string("OEBPS/").append(name), chapter);
           spine.push_back(name);
         }
         return WriteEpub(folder.Path() + "bomb.epub", EpubPackage("Bomb", items, spine), parts);
       },
       kDocumentTooLarge,
       "inflate to more than 1048576 bytes",
       {},
       {.inflated = kMegabyte}},
      {"an EPUB whose spine leaves the archive",
       [&] { return EpubOfOneChapter(folder.Path() + "outside.epub", "../../etc/passwd"); },
       kDocumentUnreadable,
       "\"../../etc/passwd\" leaves the archive",
       {}},
      {"an EPUB whose container points outside",
       [&] {
         // The container's rootfile path "../content.opf" climbs above the archive's root before
         // any package is read.
         return WriteZip(folder.Path() + "container.epub",
                         {{"mimetype", std::string(kEpubType)},
                          {"META-INF/container.xml", EpubContainer("../content.opf")}},
                         true);
       },
       kDocumentUnreadable,
       "leaves the archive",
       {}},
      {"an EPUB whose spine names one chapter 100000 times",
       [&] { return EpubOfOneChapter(folder.Path() + "loop.epub", "chapter.xhtml", 100000); },
       0,
       "",
       {"Chapter"}},
      {"an EPUB of a malformed package document",
       [&] { return WriteEpub(folder.Path() + "package.epub", "<package><manifest>", {}); },
       kDocumentUnreadable,
       "\"OEBPS/content.opf\" is not well-formed XML",
       {}},
  };
  // make runs inside the loop, so each file is written just before it is converted.
  for (const Case& c : cases) {
    const Converted got = Convert(c.make(), nullptr, c.bounds);
    EXPECT_EQ(got.status.Code(), c.code) << c.what << ": " << got.status.Text();
    // find("") returns 0, so the successful cases, whose reason is "", pass this check with any
    // message.
    EXPECT_NE(got.status.Text().find(c.reason), std::string::npos)
        << c.what << ": " << got.status.Text();
    // Lines are compared only on success; a failed conversion's text is not checked.
    if (got.status.Ok()) {
      EXPECT_EQ(got.text.lines, c.lines) << c.what;
    }
  }
}

TEST(DocumentConversion, AStopEndsEveryConverter) {
  const TempFolder folder;
  // The flag is set before each conversion starts, so every converter must look at it and return
  // kDocumentStopped. The second call, without the flag, shows that the same file still converts.
  const std::atomic<bool> stop = true;
  const std::string paths[] = {
      folder.Write("a.pdf", PdfBytes(SoundPdf())),
      WriteOdf(folder.Path() + "a.odt", kOdtType, SoundOdfContent()),
      EpubOfOneChapter(folder.Path() + "a.epub", "chapter.xhtml"),
  };
  for (const std::string& path : paths) {
    EXPECT_EQ(Convert(path, &stop).status.Code(), kDocumentStopped) << path;
    EXPECT_TRUE(Convert(path).status.Ok()) << path;
  }
}

}  // namespace
}  // namespace tovl
