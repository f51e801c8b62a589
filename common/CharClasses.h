#pragma once
// What a letter and a word character are, how case and accents are folded, and the small text
// operations built on them. The index side and the search side classify and fold through these
// same functions. All of them but ShortenPath work on Windows-1252 bytes.
#include <string>
#include <string_view>
#include <vector>

namespace tovl {

extern const std::string_view strCapitalLetters;
extern const std::string_view strSmallLetters;
extern const std::string_view strLetters;
extern const std::string_view strAccentedCapitals;
extern const std::string_view strAccentedSmall;
extern const std::string_view strAccentedLetters;
extern const std::string_view strUnaccentedLetters;
extern const std::string_view strLigatureLetters;
extern const std::string_view strLigatureSpellings;

// A letter (65-90, 97-122, 192-214, 216-246, 248-255), a digit when blnDigits, or a character
// of strExtra.
bool IsWordChar(char ch, bool blnDigits, std::string_view strExtra = {});

std::string LowerCase(std::string_view s);
char LowerCaseChar(char c);
void LowerCaseInPlace(std::string& s);
std::string UpperCase(std::string_view s);
// Ligatures spelled out first (Œ -> Oe, ß -> ss), then accents removed (é -> e).
std::string FoldAccents(std::string_view s);
// Every character outside strLetters (and the digits, when blnDigits) becomes a blank.
std::string LettersOnly(std::string_view s, bool blnDigits);
bool IsAllLetters(std::string_view s, std::string_view strExtra);

enum class WordCase { Lower = -1, Unchanged = 0, Upper = 1 };
// Cuts s into runs of letters (and digits). A run followed by strJoiner takes it along; a run
// preceded by strPrefix (unless that is empty or a blank) gets it in front. words[0] is left
// empty and the words are words[1..n]; returns n.
int SplitIntoWords(std::string_view s, std::vector<std::string>& words, WordCase intCase,
                   std::string_view strJoiner, std::string_view strPrefix, bool blnDigits);

// True when some character of s is followed by n - 1 equal characters.
bool HasRunOf(std::string_view s, int n);

// The first 3 characters, "..." and the last intMaxLength - 6 characters, when the path is
// longer than intMaxLength (and intMaxLength is above 9). The path is the file system's bytes,
// UTF-8: it is counted and cut in characters, a byte that is not UTF-8 being one.
std::string ShortenPath(std::string_view path, int intMaxLength, bool& blnShortened);

}  // namespace tovl
