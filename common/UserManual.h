#pragma once
// The program's user manual: HTML pages installed among the program's data files (manual/) and
// opened in the web browser. Where they are not found, the addresses the program texts give
// stand in for them.
#include <cstdint>
#include <string>
#include <string_view>

namespace tovl {

// The pages the windows open: the start page, the index module's and the search module's.
inline constexpr std::string_view kManualStartPage = "index.html";
inline constexpr std::string_view kManualIndexModulePage = "index-module.html";
inline constexpr std::string_view kManualSearchModulePage = "search-module.html";

// The address of `page`: a file:// address where the manual holds it, else the address of
// program text onlineAddress.
std::string UserManualAddress(std::string_view page, std::int32_t onlineAddress);
// Whether the address is one of the manual on this computer rather than online.
bool IsLocalAddress(std::string_view address);
// The file:// address of a file (the file system's bytes; absolute).
std::string FileAddress(std::string_view path);

// Looks for the manual's pages in `folder` (ending in "/") instead of among the program's data
// files (tests); an empty folder restores the program's own.
void SetUserManualFolder(std::string folder);

}  // namespace tovl
