/*
 * Resolves a reference between zip parts into an entry name. The fragment is cut off, a reference
 * with a scheme is rejected, the rest is percent-decoded and appended to the part's folder. The
 * joined path is then normalised with a stack of names, where '..' pops a name and '.' and empty
 * names are dropped.
 */
#include "doctext/ArchivePath.h"

#include <vector>

namespace tovl {
namespace {

int HexValue(char ch) {
  if (ch >= '0' && ch <= '9') return ch - '0';
  if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
  if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
  return -1;
}

std::string PercentDecoded(std::string_view text) {
  std::string decoded;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A '%' counts as an escape only when two hex digits follow it; otherwise it is kept, so
    // "100%" stays "100%".
    if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 &&
        HexValue(text[i + 2]) >= 0) {
      decoded += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
      i += 2;
    } else {
      decoded += text[i];
    }
  }
  return decoded;
}

}  // namespace

std::optional<std::string> ArchivePath(std::string_view folder, std::string_view reference) {
  reference = reference.substr(0, reference.find('#'));
  const std::size_t colon = reference.find(':');
  if (colon != std::string_view::npos && colon < reference.find('/')) return std::nullopt;
  const std::string path = PercentDecoded(reference);
  // Decoding first means an escaped leading slash such as "%2Fx" is rejected too.
  if (path.starts_with('/')) return std::nullopt;
  std::vector<std::string_view> names;
  const std::string joined = std::string(folder) + path;
  for (std::size_t start = 0; start <= joined.size();) {
    std::size_t end = joined.find('/', start);
    if (end == std::string::npos) end = joined.size();
    const std::string_view name = std::string_view(joined).substr(start, end - start);
    // With folder "OEBPS/", "../x" gives "x", while "../../x" climbs above the top and gives
    // nullopt.
    if (name == "..") {
      if (names.empty()) return std::nullopt;
      names.pop_back();
    } else if (!name.empty() && name != ".") {
      names.push_back(name);
    }
    start = end + 1;
  }
  std::string entry;
  for (const std::string_view name : names) {
    if (!entry.empty()) entry += '/';
    entry += name;
  }
  return entry;
}

std::string_view ArchiveFolder(std::string_view entry) {
  const std::size_t slash = entry.rfind('/');
  return slash == std::string_view::npos ? std::string_view() : entry.substr(0, slash + 1);
}

}  // namespace tovl
