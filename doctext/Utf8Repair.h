#pragma once
// The two repairs that turn the commonest UTF-8 byte sequences of a line read byte by byte back
// into single Windows-1252 characters. Both work in place; a line without the bytes they look
// for (0xC2, 0xC3, 0xC4 and 0xE2 respectively) is left alone after one scan.
#include <string>
#include <string_view>

namespace tovl {

// False for a text that both repairs leave as it is: one without a byte above 127.
bool MayNeedUtf8Repair(std::string_view text);

// Three passes. Lead byte 0xC2: each pair (0xC2, x) with x in 0x80-0x9F is removed, with x in
// 0xA0-0xBF becomes x. Lead byte 0xC3: each pair (0xC3, x) with x in 0x80-0xBF becomes x + 0x40.
// Then (0xC4, 0x8D) becomes "c". A pass meets its lead bytes from left to right, and the first
// time it meets a pair it rewrites every occurrence of that pair in the whole text; its search
// then goes on at the byte after the lead byte it met.
void RepairUtf8Latin(std::string& text);

// Looks at the first (0xE2, 0x80) pair only. When its third byte is one of the listed
// punctuation marks, every listed triple in the text becomes its ASCII spelling (the per-mille
// triple 0xE2 0x80 0x97 becomes the byte 0x89); otherwise only that one triple is removed.
// A text ending in that first pair is left as it is.
void RepairUtf8Punctuation(std::string& text);

// True when neither repair can drop a character of `text` or make an ASCII letter in it: no
// C3 or C4 byte (Latin letters, which may make a C4 8D pair, "c"), no C2 pair that is removed,
// and every E2 begins a listed punctuation mark. Then the ASCII letters of the repaired text
// stand as they stood, and letters side by side there stood side by side before.
bool RepairsMakeNoAsciiLetters(std::string_view text);

}  // namespace tovl
