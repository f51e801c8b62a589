#include "cli/Print.h"

#include <cstdio>
#include <string>

#include "common/Cp1252.h"

namespace tovl {
namespace {

constexpr unsigned char kUtf8C1Lead = 0xC2;  // leads the UTF-8 form of U+0080 to U+009F

// C0, DEL and C1.
bool IsControl(char32_t codePoint) {
  return codePoint < 0x20 || (codePoint >= 0x7F && codePoint < 0xA0);
}

void AppendEscaped(std::string& out, char32_t codePoint) {
  char escaped[5];
  std::snprintf(escaped, sizeof escaped, "\\x%02x", static_cast<unsigned>(codePoint));
  out += escaped;
}

// Whether the control character at `i` is a line end or a tab, which the texts hold as text.
bool IsLayout(std::string_view text, std::size_t i) {
  return text[i] == '\n' || text[i] == '\t' ||
         (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n');
}

void Write(const std::string& text) { std::fwrite(text.data(), 1, text.size(), stdout); }

}  // namespace

std::string TerminalText(std::string_view cp1252Text) {
  std::string out;
  std::size_t converted = 0;
  for (std::size_t i = 0; i < cp1252Text.size(); ++i) {
    const char32_t codePoint = Cp1252ToUnicode(static_cast<unsigned char>(cp1252Text[i]));
    if (!IsControl(codePoint) || IsLayout(cp1252Text, i)) continue;
    out += Cp1252ToUtf8(cp1252Text.substr(converted, i - converted));
    AppendEscaped(out, codePoint);
    converted = i + 1;
  }
  out += Cp1252ToUtf8(cp1252Text.substr(converted));
  return out;
}

void Print(std::string_view cp1252Text) { Write(TerminalText(cp1252Text)); }

void PrintPath(std::string_view path) {
  std::string out;
  out.reserve(path.size());
  for (std::size_t i = 0; i < path.size(); ++i) {
    const auto byte = static_cast<unsigned char>(path[i]);
    const auto next = i + 1 < path.size() ? static_cast<unsigned char>(path[i + 1]) : 0;
    if (byte < 0x80 && IsControl(byte)) {
      AppendEscaped(out, byte);
    } else if (byte == kUtf8C1Lead && next >= 0x80 && IsControl(next)) {
      AppendEscaped(out, next);
      ++i;
    } else {
      out += path[i];
    }
  }
  Write(out);
}

}  // namespace tovl
