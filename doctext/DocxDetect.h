#pragma once
// Recognising a DOCX document: a zip archive named *.docx.
#include <cstdint>
#include <string>

namespace tovl {

// 1 when the file begins with the zip signature "PK" 3 4; 0 when it does not, when fewer than
// 10 bytes can be read, or when it cannot be read; -1 when there is no such file.
std::int16_t IsZipFile(const std::string& path);

// True when the extension, without regard to case, is "docx" and the file is a zip archive.
bool IsDocxFile(const std::string& path);

}  // namespace tovl
