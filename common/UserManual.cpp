#include "common/UserManual.h"

#include <filesystem>
#include <system_error>

#include "common/Language.h"
#include "common/ProgramFolder.h"

namespace tovl {
namespace {

constexpr std::string_view kFileScheme = "file://";

std::string& ManualFolderInForce() {
  // Empty means the program's own manual folder is used.
  static std::string folder;
  return folder;
}

bool KeptAsIs(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/' ||
         c == '-' || c == '.' || c == '_' || c == '~';
}

}  // namespace

std::string FileAddress(std::string_view path) {
  constexpr char kHex[] = "0123456789ABCDEF";
  std::string address(kFileScheme);
  for (const unsigned char c : path) {
    // Every other byte is written as %XX in upper-case hex, so a space becomes %20.
    if (KeptAsIs(c)) {
      address += static_cast<char>(c);
    } else {
      address += '%';
      address += kHex[c >> 4];
      address += kHex[c & 15];
    }
  }
  return address;
}

std::string UserManualAddress(std::string_view page, std::int32_t onlineAddress) {
  const std::string& folder = ManualFolderInForce();
  const std::string path =
      folder.empty() ? ProgramDataFile("manual/" + std::string(page)) : folder + std::string(page);
  std::error_code error;
  if (std::filesystem::is_regular_file(path, error)) {
    // The path is made absolute and normalised so that the address holds no relative or dot
    // segments. Errors go into error rather than being thrown.
    return FileAddress(std::filesystem::absolute(path, error).lexically_normal().string());
  }
  return GetProgramText(onlineAddress);
}

bool IsLocalAddress(std::string_view address) { return address.starts_with(kFileScheme); }

void SetUserManualFolder(std::string folder) { ManualFolderInForce() = std::move(folder); }

}  // namespace tovl
