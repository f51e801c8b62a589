#pragma once
// The text of a DOCX document: the text runs of its main part "word/document.xml", as one line.
// Headers, footers, notes, comments and every other part of the archive are not read.
#include <cstdint>
#include <string>
#include <string_view>

#include "common/Pace.h"
#include "common/Status.h"

namespace tovl {

// The sizes of a document part (uncompressed, in bytes) that the reader holds a part to.
struct DocxLimits {
  // A part larger than this is refused...
  std::int32_t maxPartSize = 10485760;
  // ...and one larger than this is scanned only when the person agrees.
  std::int32_t bigPartSize = 5242880;
};

// The codes of DocxToText's failures (0 when converted).
inline constexpr std::int32_t kDocxConverted = 0;
inline constexpr std::int32_t kDocxChecksumDeclined =
    -2;                                                  // CRC mismatch, the user chose not to scan
inline constexpr std::int32_t kDocxNoDocumentPart = -3;  // no entry "word/document.xml"
inline constexpr std::int32_t kDocxPartTooLarge = -4;    // above DocxLimits::maxPartSize
inline constexpr std::int32_t kDocxBigPartDeclined = -5;  // above DocxLimits::bigPartSize, declined
inline constexpr std::int32_t kDocxUnreadable = -6;       // not a readable zip archive

// What the reader asks the person mid-way, answered by the module that started the reading, and
// the pace it reads at.
class DocxQuestions {
 public:
  virtual ~DocxQuestions() = default;
  // Whether to scan a part above DocxLimits::bigPartSize; asked at most once per document.
  virtual bool ScanBigPart(std::string_view path) = 0;
  // Whether to scan a part whose checksum does not match.
  virtual bool ScanDespiteChecksum(std::string_view path) = 0;
  // Whether the reading is to end at once (the index run was stopped).
  virtual bool StopRequested() = 0;
  virtual Pace& ReadingPace() = 0;
};

// Reads the document part of the DOCX document at `path` straight from the archive and sets
// `text` to the text of its runs (only when converted). The size the archive records for the
// part is checked before anything is inflated, and inflating stops past the limits' maximum
// whatever that record says. Asks before scanning a big part and before scanning a part whose
// checksum does not match. A failure's code is one of the kDocx codes above; its text is the
// reason of kDocxNoDocumentPart and kDocxUnreadable.
Status DocxToText(const std::string& path, std::string& text, DocxQuestions& questions,
                  const DocxLimits& limits = {});

// The text of the runs of a document part: the text of each <w:t> element, entities &amp; &lt;
// &gt; decoded, repaired; one blank after a run that a line break or a paragraph end separates
// from the next run; a run of blanks only, or an empty one, gives one blank. Returns "" at once
// when the reading is asked to stop.
std::string DocumentPartText(std::string_view part, DocxQuestions& questions);

}  // namespace tovl
