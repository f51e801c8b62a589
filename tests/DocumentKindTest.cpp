/*
 * Checks that DocumentKindOf names a file's kind only when its extension and its content agree: a
 * PDF signature, or a ZIP whose mimetype entry holds a matching media type, under the matching
 * extension in any case. Each case writes one file in a temporary folder and compares the result.
 * A missing path and a folder give kNone.
 */
#include <gtest/gtest.h>

#include <functional>

#include "doctext/DocumentKind.h"
#include "tests/DocumentFiles.h"
#include "tests/TempFolder.h"

namespace tovl {
namespace {

TEST(DocumentKind, ByNameAndSignature) {
  const TempFolder folder;
  const std::string content = OdfContent("");
  struct Case {
    const char* what;
    std::function<std::string()> make;
    DocumentKind kind;
  };
  // The smallest content the PDF cases need: the signature line and an end marker.
  const std::string pdf = "%PDF-1.4\n%%EOF\n";
  // The two offset cases differ by one leading byte. The signature is found when it starts at 1019
  // and not when it starts at 1020, which fixes where the 1024-byte window ends.
  const Case cases[] = {
      {"a PDF", [&] { return folder.Write("a.pdf", pdf); }, DocumentKind::kPdf},
      {"its extension in capitals", [&] { return folder.Write("b.PDF", pdf); }, DocumentKind::kPdf},
      {"the signature within 1024 bytes",
       [&] { return folder.Write("c.pdf", std::string(1019, ' ') + pdf); }, DocumentKind::kPdf},
      {"the signature past 1024 bytes",
       [&] { return folder.Write("d.pdf", std::string(1020, ' ') + pdf); }, DocumentKind::kNone},
      {"a PDF under another name", [&] { return folder.Write("e.txt", pdf); }, DocumentKind::kNone},
      {"text named .pdf", [&] { return folder.Write("f.pdf", "just text"); }, DocumentKind::kNone},
      {"an ODT, mimetype stored first",
       [&] { return WriteOdf(folder.Path() + "a.odt", kOdtType, content); },
       DocumentKind::kOpenDocument},
      {"an ODT, mimetype deflated",
       [&] {
         // WriteZip without true, the case labelled deflated, still counts as OpenDocument, so the
         // mimetype is read whether it is stored or compressed.
         return WriteZip(folder.Path() + "b.odt",
                         {{"mimetype", std::string(kOdtType)}, {"content.xml", content}});
       },
       DocumentKind::kOpenDocument},
      {"an ODT, mimetype not first",
       [&] {
         // A mimetype stored after content.xml is still found, so it is looked up by name, not by
         // position.
         return WriteZip(folder.Path() + "c.odt",
                         {{"content.xml", content}, {"mimetype", std::string(kOdtType)}}, true);
       },
       DocumentKind::kOpenDocument},
      {"an ODS in capitals", [&] { return WriteOdf(folder.Path() + "d.ODS", kOdsType, content); },
       DocumentKind::kOpenDocument},
      {"an ODP", [&] { return WriteOdf(folder.Path() + "e.odp", kOdpType, content); },
       DocumentKind::kOpenDocument},
      {"a text template",
       [&] {
         return WriteOdf(folder.Path() + "f.ott",
                         "application/vnd.oasis.opendocument.text-template", content);
       },
       DocumentKind::kOpenDocument},
      {"an ODT of another media type",
       [&] { return WriteOdf(folder.Path() + "g.odt", "application/zip", content); },
       DocumentKind::kNone},
      {"an ODT without mimetype",
       [&] {
         // Without a mimetype entry, content.xml alone is not enough.
         return WriteZip(folder.Path() + "h.odt", {{"content.xml", content}});
       },
       DocumentKind::kNone},
      {"no zip named .odt", [&] { return folder.Write("i.odt", "PK but no zip"); },
       DocumentKind::kNone},
      {"an ODT named .zip", [&] { return WriteOdf(folder.Path() + "j.zip", kOdtType, content); },
       DocumentKind::kNone},
      {"an EPUB", [&] { return WriteEpub(folder.Path() + "a.epub", "", {}); }, DocumentKind::kEpub},
      {"an EPUB whose mimetype's size follows its data",
       [&] {
         // Bit 3 of the flags, and sizes of 0 in the local header: they are in a descriptor.
         std::string bytes = ReadBytes(WriteEpub(folder.Path() + "b.epub", "", {}));
         // Offset 6 of the first local header is its general-purpose flag field, and offsets 14 to
         // 25 hold its CRC-32 and its compressed and uncompressed sizes, all of which are zeroed
         // next.
         bytes[6] = static_cast<char>(bytes[6] | 8);
         bytes.replace(14, 12, std::string(12, '\0'));
         // Writing under the same name replaces the archive that WriteEpub made.
         return folder.Write("b.epub", bytes);
       },
       DocumentKind::kEpub},
      {"an ODT named .epub", [&] { return WriteOdf(folder.Path() + "c.epub", kOdtType, content); },
       DocumentKind::kNone},
      {"an EPUB named .odt", [&] { return WriteOdf(folder.Path() + "k.odt", kEpubType, content); },
       DocumentKind::kNone},
      {"no file", [&] { return folder.Path() + "gone.pdf"; }, DocumentKind::kNone},
      {"a folder", [&] { return folder.MakeFolder("folder.pdf"); }, DocumentKind::kNone},
  };
  // Each make runs just before its check, so no case depends on another case's file.
  for (const Case& c : cases) EXPECT_EQ(DocumentKindOf(c.make()), c.kind) << c.what;
}

}  // namespace
}  // namespace tovl
