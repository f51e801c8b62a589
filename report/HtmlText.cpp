#include "report/HtmlText.h"

#include <filesystem>

#include "common/Cp1252.h"

namespace tovl {
namespace {

constexpr std::string_view kBoldMarks[] = {"<b>", "</b>"};

void AppendEscaped(std::string& out, char c) {
  if (c == '<') {
    out += "&lt;";
  } else if (c == '>') {
    out += "&gt;";
  } else {
    out += c;
  }
}

// Letters, digits and "-._~" are left as they are in a URL; "/" is kept so path separators stay
// readable.
bool IsUnreservedOrSlash(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~' || c == '/';
}

}  // namespace

std::string EscapeAngles(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) AppendEscaped(out, c);
  return out;
}

std::string EscapeAnglesKeepingBold(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 16);
  for (std::size_t i = 0; i < text.size();) {
    bool blnMark = false;
    for (const std::string_view mark : kBoldMarks) {
      // Only the exact lowercase marks are kept; "<B>" is escaped like any other text.
      if (text.substr(i).starts_with(mark)) {
        out += mark;
        i += mark.size();
        blnMark = true;
        break;
      }
    }
    if (!blnMark) AppendEscaped(out, text[i++]);
  }
  return out;
}

std::string HtmlPath(std::string_view path) { return EscapeAngles(Utf8ToCp1252Html(path)); }

std::string FileUrl(std::string_view path) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::error_code ignored;
  // If the path cannot be made absolute, the error is ignored and the path's own bytes are
  // encoded.
  const std::filesystem::path absolute =
      std::filesystem::absolute(std::filesystem::path(path), ignored);
  const std::string bytes = absolute.empty() ? std::string(path) : absolute.string();
  std::string url = "file://";
  for (const char ch : bytes) {
    const auto c = static_cast<unsigned char>(ch);
    // Each byte is handled alone, so a multibyte UTF-8 character becomes several %XX codes; a
    // space becomes %20.
    if (IsUnreservedOrSlash(c)) {
      url += ch;
    } else {
      url += '%';
      url += kHex[c >> 4];
      url += kHex[c & 15];
    }
  }
  return url;
}

}  // namespace tovl
