#pragma once
// PDF documents the tests make: pages of text lines in the standard font Helvetica, written
// with a correct cross-reference table, and the pieces to make damaged and hostile ones.
#include <string>
#include <vector>

namespace tovl {

struct PdfFixture {
  std::vector<std::vector<std::string>> pages;  // the lines of each page, top to bottom
  std::string title;                            // the document information's, when not ""
  std::string extraTrailer;                     // entries added to the trailer dictionary
  std::vector<std::string> extraObjects;        // objects numbered after the fixture's own
  std::string pageExtra;                        // entries added to every page dictionary
  std::string pagesOverride;                    // the page tree root's body, when not ""
};

// The trailer entries of a document encrypted by the standard security handler, whose password
// nobody gives.
inline std::string EncryptedTrailer() {
  return " /Encrypt << /Filter /Standard /V 1 /R 2 /O <" + std::string(64, 'A') + "> /U <" +
         std::string(64, 'B') +
         "> /P -4 >> /ID [<00112233445566778899AABBCCDDEEFF> "
         "<00112233445566778899AABBCCDDEEFF>]";
}

// The number of the first object of PdfFixture::extraObjects.
inline int FirstExtraObject(const PdfFixture& pdf) {
  return 4 + 2 * static_cast<int>(pdf.pages.size());
}

inline std::string PdfBytes(const PdfFixture& pdf) {
  // 1 catalog, 2 page tree, 3 font, then a page and its content for each page, then extras;
  // the information dictionary last.
  std::vector<std::string> objects = {"<< /Type /Catalog /Pages 2 0 R >>", "",
                                      "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>"};
  std::string kids;
  for (std::size_t i = 0; i < pdf.pages.size(); ++i) {
    const int page = 4 + 2 * static_cast<int>(i);
    kids += std::to_string(page) + " 0 R ";
    std::string content = "BT /F1 12 Tf 14 TL 72 720 Td\n";
    for (const std::string& line : pdf.pages[i]) content += "(" + line + ") Tj T*\n";
    content += "ET\n";
    objects.push_back(
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Resources "
        "<< /Font << /F1 3 0 R >> >> /Contents " +
        std::to_string(page + 1) + " 0 R " + pdf.pageExtra + ">>");
    objects.push_back("<< /Length " + std::to_string(content.size()) + " >>\nstream\n" + content +
                      "endstream");
  }
  objects[1] = !pdf.pagesOverride.empty() ? pdf.pagesOverride
                                          : "<< /Type /Pages /Kids [" + kids + "] /Count " +
                                                std::to_string(pdf.pages.size()) + " >>";
  for (const std::string& extra : pdf.extraObjects) objects.push_back(extra);
  std::string trailerInfo;
  if (!pdf.title.empty()) {
    objects.push_back("<< /Title (" + pdf.title + ") >>");
    trailerInfo = " /Info " + std::to_string(objects.size()) + " 0 R";
  }
  std::string bytes = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
  std::vector<std::size_t> offsets;
  for (std::size_t i = 0; i < objects.size(); ++i) {
    offsets.push_back(bytes.size());
    bytes += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
  }
  const std::size_t xref = bytes.size();
  bytes += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
  for (const std::size_t offset : offsets) {
    const std::string number = std::to_string(offset);
    bytes += std::string(10 - number.size(), '0') + number + " 00000 n \n";
  }
  bytes += "trailer\n<< /Size " + std::to_string(objects.size() + 1) + " /Root 1 0 R" +
           trailerInfo + pdf.extraTrailer + " >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
  return bytes;
}

}  // namespace tovl
