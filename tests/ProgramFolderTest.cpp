#include "common/ProgramFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace tovl {
namespace {

TEST(ProgramFolder, IsTheFolderOfTheRunningProgram) {
  const std::string& folder = ProgramFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(folder.back(), '/');
  EXPECT_TRUE(std::filesystem::equivalent(folder, TOVL_BINARY_DIR)) << folder;
}

}  // namespace
}  // namespace tovl
