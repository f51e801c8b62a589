#pragma once
// The text model. Document text, program texts and messages are std::string of Windows-1252
// bytes, one byte per character. Unicode appears only where a person reads or types text:
// these conversions are the only crossing.
#include <string>
#include <string_view>

namespace tovl {

// The Unicode code point of a Windows-1252 byte. The five bytes the code page leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 controls of the same value.
char32_t Cp1252ToUnicode(unsigned char byte);

// The Windows-1252 byte of a code point, or '?' when the code page lacks it.
char UnicodeToCp1252(char32_t codePoint);

std::string Cp1252ToUtf8(std::string_view text);

// The code point of the UTF-8 sequence at text[pos], pos moved past it. A malformed byte gives
// U+FFFD and moves pos by that one byte.
char32_t DecodeUtf8(std::string_view text, std::size_t& pos);

// UTF-8 to Windows-1252: a character the code page lacks, and every malformed byte, becomes '?'.
std::string Utf8ToCp1252(std::string_view text);

// The same for the text of an HTML page: a character the code page lacks becomes a numeric
// character reference ("&#1046;"); a malformed byte still becomes '?'.
std::string Utf8ToCp1252Html(std::string_view text);

}  // namespace tovl
