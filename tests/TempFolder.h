#pragma once
// A fresh, empty folder in the system temporary folder for one test, removed with everything in
// it when the test ends.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace tovl {

class TempFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "tovl-test-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
  }
  void TearDown() override {
    // A test may have taken permissions away; give them back so that everything can go.
    std::error_code ignored;
    for (std::filesystem::recursive_directory_iterator it(folder_, ignored), end; it != end;
         it.increment(ignored)) {
      std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                   std::filesystem::perm_options::add, ignored);
    }
    std::filesystem::remove_all(folder_, ignored);
  }

  // The path of a name inside the folder.
  std::string PathOf(const std::string& name) const { return folder_ + "/" + name; }

  // Writes a file (and the folders above it) inside the folder; returns its path.
  std::string MakeFile(const std::string& name, const std::string& content = "x") const {
    const std::string path = PathOf(name);
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << content;
    return path;
  }

  std::string MakeFolder(const std::string& name) const {
    const std::string path = PathOf(name);
    std::filesystem::create_directories(path);
    return path;
  }

  std::string folder_;
};

}  // namespace tovl
