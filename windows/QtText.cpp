#include "windows/QtText.h"

#include <QFile>

#include "common/Cp1252.h"

namespace tovl {

QString ToQString(std::string_view text) {
  QString out;
  out.reserve(static_cast<qsizetype>(text.size()));
  for (const char c : text) {
    if (c != '\r') out += QChar(static_cast<char16_t>(Cp1252ToUnicode(static_cast<unsigned char>(c))));
  }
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
