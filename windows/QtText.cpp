#include "windows/QtText.h"

#include <QFile>
#include <array>

#include "common/Cp1252.h"

namespace tovl {

namespace {

// Each code-page byte's UTF-16 code unit: every character of the code page is one unit.
const std::array<char16_t, 256> kUnicodeOf = [] {
  std::array<char16_t, 256> table{};
  for (int byte = 0; byte < 256; ++byte) {
    table[byte] = static_cast<char16_t>(Cp1252ToUnicode(static_cast<unsigned char>(byte)));
  }
  return table;
}();

}  // namespace

// Written straight into the string's buffer: a results box of 500 files is some 50,000
// characters, converted at every search.
QString ToQString(std::string_view text) {
  QString out(static_cast<qsizetype>(text.size()), Qt::Uninitialized);
  char16_t* next = reinterpret_cast<char16_t*>(out.data());
  const char16_t* const start = next;
  for (const char c : text) {
    *next = kUnicodeOf[static_cast<unsigned char>(c)];
    next += c != '\r';
  }
  out.truncate(static_cast<qsizetype>(next - start));
  return out;
}

std::string FromQString(const QString& text) {
  std::string out;
  out.reserve(static_cast<std::size_t>(text.size()));
  for (const char32_t codePoint : text.toUcs4()) {
    if (codePoint == U'\r') continue;
    if (codePoint == U'\n') out += '\r';
    out += UnicodeToCp1252(codePoint);
  }
  return out;
}

QString PathToQString(const std::string& path) {
  return QFile::decodeName(QByteArray::fromStdString(path));
}

std::string PathFromQString(const QString& path) { return QFile::encodeName(path).toStdString(); }

}  // namespace tovl
