/*
 * Builds OpenDocument files and EPUBs as ZIP archives from XML strings. OdfContent and OdfMeta
 * make an OpenDocument's parts and WriteOdf archives them, while EpubContainer, EpubPackage and
 * Xhtml make an EPUB's parts and WriteEpub archives them. Every archive is written by WriteZip
 * with true as its third argument and the mimetype entry first. Text is pasted in without
 * escaping, so callers pass XML that is already escaped, such as "&amp;".
 */
#pragma once
// OpenDocument files and EPUBs the tests make, from the XML of their parts.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/ZipFile.h"

namespace tovl {

// These are the strings an archive's mimetype entry holds. DocumentKindTest expects a text
// template's type to count as well, and application/zip not to.
inline constexpr std::string_view kOdtType = "application/vnd.oasis.opendocument.text";
inline constexpr std::string_view kOdsType = "application/vnd.oasis.opendocument.spreadsheet";
inline constexpr std::string_view kOdpType = "application/vnd.oasis.opendocument.presentation";
inline constexpr std::string_view kEpubType = "application/epub+zip";

// Declared on each root element, so test bodies can use the office, text, table, draw and dc
// prefixes without declaring them. A part written without these helpers must declare its own.
inline constexpr std::string_view kOdfNamespaces =
    R"( xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0")"
    R"( xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0")"
    R"( xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0")"
    R"( xmlns:draw="urn:oasis:names:tc:opendocument:xmlns:drawing:1.0")"
    R"( xmlns:dc="http://purl.org/dc/elements/1.1/")";

// "content.xml" whose <office:body> holds `body`.
inline std::string OdfContent(std::string_view body) {
  // An empty body gives an empty office:body, which DocumentKindTest uses.
  return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?><office:document-content")
      .append(kOdfNamespaces)
      .append("><office:body>")
      .append(body)
      .append("</office:body></office:document-content>");
}

// "meta.xml" holding the title.
inline std::string OdfMeta(std::string_view title) {
  // The title goes in verbatim, so blanks and newlines a test gives reach the converter.
  return std::string("<?xml version=\"1.0\"?><office:document-meta")
      .append(kOdfNamespaces)
      .append("><office:meta><dc:title>")
      .append(title)
      .append("</dc:title></office:meta></office:document-meta>");
}

// An OpenDocument file of the media type given; no "meta.xml" when `meta` is "".
inline std::string WriteOdf(const std::string& path, std::string_view type,
                            const std::string& content, const std::string& meta = "") {
  // Order matters: mimetype first, then content.xml, then meta.xml if there is one, so without
  // meta, content.xml is the last entry.
  std::vector<std::pair<std::string, std::string>> entries = {{"mimetype", std::string(type)},
                                                              {"content.xml", content}};
  if (!meta.empty()) entries.emplace_back("meta.xml", meta);
  return WriteZip(path, entries, true);
}

inline std::string EpubContainer(std::string_view packagePath) {
  return std::string(
             "<?xml version=\"1.0\"?><container version=\"1.0\" "
             "xmlns=\"urn:oasis:names:tc:opendocument:xmlns:container\"><rootfiles><rootfile "
             "full-path=\"")
      .append(packagePath)
      .append("\" media-type=\"application/oebps-package+xml\"/></rootfiles></container>");
}

// A package document: the title, the manifest's items (id, href; all XHTML) and the spine's ids.
inline std::string EpubPackage(std::string_view title,
                               const std::vector<std::pair<std::string, std::string>>& items,
                               const std::vector<std::string>& spine) {
  // Ids and hrefs go in unchecked, so a spine may name ids the manifest lacks.
  std::string opf =
      "<?xml version=\"1.0\"?><package xmlns=\"http://www.idpf.org/2007/opf\" version=\"3.0\">"
      "<metadata xmlns:dc=\"http://purl.org/dc/elements/1.1/\"><dc:title>";
  opf.append(title).append("</dc:title></metadata><manifest>");
  for (const auto& [id, href] : items) {
    opf += "<item id=\"" + id + "\" href=\"" + href + "\" media-type=\"application/xhtml+xml\"/>";
  }
  opf += "</manifest><spine>";
  for (const std::string& id : spine) opf += "<itemref idref=\"" + id + "\"/>";
  return opf + "</spine></package>";
}

// The head carries a title and a style rule, and neither may reach the converted lines.
inline std::string Xhtml(std::string_view body) {
  return std::string(
             "<?xml version=\"1.0\"?>\n<html xmlns=\"http://www.w3.org/1999/xhtml\">\n"
             "<head><title>Chapter</title><style>p { color: red; }</style></head>\n<body>")
      .append(body)
      .append("</body>\n</html>\n");
}

// An EPUB with its package document at "OEBPS/content.opf" and the parts given beside it.
inline std::string WriteEpub(const std::string& path, const std::string& package,
                             const std::vector<std::pair<std::string, std::string>>& parts) {
  // The given parts follow the package, in the order given.
  std::vector<std::pair<std::string, std::string>> entries = {
      {"mimetype", std::string(kEpubType)},
      {"META-INF/container.xml", EpubContainer("OEBPS/content.opf")},
      {"OEBPS/content.opf", package}};
  entries.insert(entries.end(), parts.begin(), parts.end());
  return WriteZip(path, entries, true);
}

}  // namespace tovl
