#pragma once
// The title of a file for the lists of found files and the reports, and the content of a named
// meta element of an HTML file. Both read no more than the head of a file and never fail: a
// missing file, a file of the wrong kind and a read error come back as fixed texts.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tovl {

// Yields the next line of an open file, cut by the standard line reader (at CR, at CR LF or at
// the end of the file); false when no line is left.
using NextLine = std::function<bool(std::string& line)>;

// What the finders take from the file text reader: the DOCX test, and opening a file for the
// standard line reader (nullopt when it cannot be opened, with the system's description in
// `error`).
struct FileTextAccess {
  std::function<bool(const std::string& path)> isDocxFile;
  std::function<std::optional<NextLine>(const std::string& path, std::string& error)> openLines;
  // Optional: the first `size` bytes of a file (fewer when it is shorter), nullopt when it cannot
  // be read; valid until the next use of the access. With it, a first line longer than the head
  // (a file whose lines end in LF alone) is not read to its end when the head already decides
  // the answer.
  std::function<std::optional<std::string_view>(const std::string& path, std::size_t size)>
      readHead;
  // Optional: whether a file (anything but a folder) is at the path; the file system is asked
  // when it is not given.
  std::function<bool(const std::string& path)> isFile;
};

// "File not found", "DOCX file", the text of the <title> element of an HTML file (extension
// containing "htm"), "Untitled" when the head or the first 4096 characters hold none, "No title"
// when the file ends first, or "Error: " and the description of a read error. Any other file gives
// "Not HTML or DOCX file", and `firstLine` gets the start of its first line with text, at most
// `limit` characters, its line breaks shown as " / ".
std::string GetHtmlTitle(const std::string& path, std::string& firstLine, std::int16_t limit,
                         const FileTextAccess& access);

// The content of the first meta element of the head whose name is `name`, written on one line as
// <meta name="..." content="...">; "" when there is none in the head or within the first `limit`
// characters. "Not HTML file", "File not found" or "Error: " and a description otherwise.
std::string GetMetaDescription(const std::string& path, std::string_view name, std::int32_t limit,
                               const FileTextAccess& access);

}  // namespace tovl
