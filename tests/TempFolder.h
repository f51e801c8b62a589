#pragma once
// A folder of its own under the system's temporary folder for one test's fixture files;
// removed with everything in it when the test ends.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace tovl {

class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tovl-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "cannot make a temporary folder";
    path_ = pattern + "/";
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  // The folder, ending in "/".
  const std::string& Path() const { return path_; }

  // Writes a file of the given bytes into the folder; returns its path.
  std::string Write(std::string_view name, std::string_view content) const {
    const std::string file = path_ + std::string(name);
    std::ofstream(file, std::ios::binary).write(content.data(), content.size());
    return file;
  }

 private:
  std::string path_;
};

}  // namespace tovl
