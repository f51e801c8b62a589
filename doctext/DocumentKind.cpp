#include "doctext/DocumentKind.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "doctext/EpubText.h"
#include "doctext/FileExtension.h"
#include "doctext/FileStart.h"
#include "doctext/OpenDocumentText.h"
#include "doctext/PdfText.h"
#include "doctext/ZipArchive.h"

namespace tovl {
namespace {

constexpr std::size_t kPdfSignatureWithin = 1024;
constexpr std::string_view kPdfSignature = "%PDF-";
constexpr std::string_view kZipSignature("PK\x03\x04", 4);
constexpr std::string_view kMimetypeEntry = "mimetype";
constexpr std::string_view kOpenDocumentType = "application/vnd.oasis.opendocument.";
constexpr std::string_view kEpubType = "application/epub+zip";
constexpr std::array<std::string_view, 6> kOpenDocumentExtensions = {"odt", "ods", "odp",
                                                                     "ott", "ots", "otp"};
// The longest media type looked at; a longer entry is no media type of these documents.
constexpr std::size_t kMaxMimetype = 128;

std::uint32_t Little(std::string_view bytes, std::size_t at, int count) {
  std::uint32_t value = 0;
  for (int i = count - 1; i >= 0; --i) {
    value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
  }
  return value;
}

// The content of the entry "mimetype" when it stands first in the archive and is stored with
// its size, as both kinds of document have it, read from the head of the file; nullopt
// otherwise (a size of 0 may be one written after the data).
std::optional<std::string> LeadingMimetype(std::string_view head) {
  constexpr std::size_t kNameAt = 30;
  if (head.size() < kNameAt || !head.starts_with(kZipSignature)) return std::nullopt;
  const std::uint32_t method = Little(head, 8, 2);
  const std::uint32_t size = Little(head, 18, 4);
  const std::uint32_t nameLength = Little(head, 26, 2);
  const std::uint32_t extraLength = Little(head, 28, 2);
  const std::size_t dataAt = kNameAt + nameLength + extraLength;
  if (method != 0 || head.substr(kNameAt, nameLength) != kMimetypeEntry || size == 0 ||
      size > kMaxMimetype || dataAt + size > head.size()) {
    return std::nullopt;
  }
  return std::string(head.substr(dataAt, size));
}

// The entry "mimetype" of a zip archive, wherever it stands; "" when it has none or cannot be
// read.
std::string Mimetype(const std::string& path) {
  const FileStart start = ReadFileStart(path, 256);
  if (start.errorNumber != 0 || !start.bytes.starts_with(kZipSignature)) return "";
  if (std::optional<std::string> leading = LeadingMimetype(start.bytes)) return *leading;
  ZipArchive archive;
  std::string mimetype;
  if (!archive.Open(path).Ok() || !archive.ReadEntry(kMimetypeEntry, kMaxMimetype, mimetype).Ok()) {
    return "";
  }
  return mimetype;
}

bool StartsAsPdf(const std::string& path) {
  const FileStart start = ReadFileStart(path, kPdfSignatureWithin);
  return start.errorNumber == 0 && start.bytes.find(kPdfSignature) != std::string::npos;
}

}  // namespace

DocumentKind DocumentKindOf(const std::string& path) {
  const std::string extension = FileExtension(path);
  if (extension == "pdf") return StartsAsPdf(path) ? DocumentKind::kPdf : DocumentKind::kNone;
  if (extension == "epub") {
    return Mimetype(path) == kEpubType ? DocumentKind::kEpub : DocumentKind::kNone;
  }
  if (std::find(kOpenDocumentExtensions.begin(), kOpenDocumentExtensions.end(), extension) !=
      kOpenDocumentExtensions.end()) {
    return Mimetype(path).starts_with(kOpenDocumentType) ? DocumentKind::kOpenDocument
                                                         : DocumentKind::kNone;
  }
  return DocumentKind::kNone;
}

Status ConvertDocument(DocumentKind kind, const std::string& path, DocumentText& text,
                       StopFlag stop, const ConversionBounds& bounds) {
  switch (kind) {
    case DocumentKind::kPdf: return PdfToText(path, text, stop, bounds);
    case DocumentKind::kOpenDocument: return OpenDocumentToText(path, text, stop, bounds);
    case DocumentKind::kEpub: return EpubToText(path, text, stop, bounds);
    case DocumentKind::kNone: break;
  }
  text = {};
  return Status(kDocumentUnreadable, "The file is no document of a kind that is converted.");
}

}  // namespace tovl
