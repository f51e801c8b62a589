#pragma once
// The namespaces of the XML parts the converters read, as the parser joins them to local names.
#include <string>
#include <string_view>

namespace tovl::xml {

inline constexpr std::string_view kOffice = "urn:oasis:names:tc:opendocument:xmlns:office:1.0";
inline constexpr std::string_view kText = "urn:oasis:names:tc:opendocument:xmlns:text:1.0";
inline constexpr std::string_view kDc = "http://purl.org/dc/elements/1.1/";
inline constexpr std::string_view kContainer = "urn:oasis:names:tc:opendocument:xmlns:container";
inline constexpr std::string_view kPackage = "http://www.idpf.org/2007/opf";

// The parser's name of the element or attribute `local` of namespace `space`.
inline std::string Name(std::string_view space, std::string_view local) {
  return std::string(space).append("|").append(local);
}

}  // namespace tovl::xml
