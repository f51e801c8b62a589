#pragma once
// Program texts: the numbered messages, captions and labels of the program, read once at
// start-up from the program-text file beside the program (tovl.dat; its format is described at
// the top of that file). Any part of the program then asks for text N and gets a string.
#include <cstdint>
#include <string>
#include <string_view>

namespace tovl {

// A text holds at most this many characters.
inline constexpr std::size_t kMaxProgramTextLength = 1024;
// Text numbers are 16-bit: 0 to this.
inline constexpr std::int32_t kMaxProgramTextNumber = 32767;

// Results of loading below 1. A failure at a line carries the line number (counted from 1):
// a missing text gives -500 - line, a text that is too long -1000 - line, a number given twice
// -1500 - line. The first two ranges can tell lines 1 to 500 only; beyond that such a line is
// reported as a bad line.
inline constexpr std::int32_t kProgramTextNothingRead = 0;
inline constexpr std::int32_t kProgramTextCannotOpen = -1;  // missing, or no regular file
inline constexpr std::int32_t kProgramTextTooMuch = -3;     // beyond kMostWholeFileSize
inline constexpr std::int32_t kProgramTextBadLine = -5;     // neither a comment nor NUMBER=TEXT
inline constexpr std::int32_t kProgramTextEmptyFile = -6;
inline constexpr std::int32_t kProgramTextReadError = -7;
inline constexpr std::int32_t kProgramTextOutOfMemory = -8;
inline constexpr std::int32_t kProgramTextMissingAtLine = -500;
inline constexpr std::int32_t kProgramTextTooLongAtLine = -1000;
inline constexpr std::int32_t kProgramTextDuplicateAtLine = -1500;

// Loads the program texts of the file at fullPath in place of those loaded before. Returns the
// number of texts (1 or more) when loaded; otherwise one of the codes above, and no text is kept.
std::int32_t LoadProgramTextFile(const std::string& fullPath);

// What to tell the user about a load result below 1.
std::string ProgramTextLoadMessage(std::int32_t code, std::string_view fullPath);

// Program text N; "" for a number the file lacks and for a text written as "~".
std::string GetProgramText(std::int32_t number);

}  // namespace tovl
