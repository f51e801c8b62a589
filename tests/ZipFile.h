#pragma once
// Archives the tests make: a zip file holding the given entries, deflated (or the first one
// stored, as OpenDocument files and EPUBs store their "mimetype"), the first one at the start of
// the file (a DOCX document when one of them is "word/document.xml").
#include <gtest/gtest.h>
#include <zip.h>

#include <string>
#include <utility>
#include <vector>

namespace tovl {

inline std::string WriteZip(const std::string& path,
                            const std::vector<std::pair<std::string, std::string>>& entries,
                            bool storeFirst = false) {
  int error = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  EXPECT_NE(archive, nullptr);
  for (const auto& [entry, content] : entries) {
    zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
    const zip_int64_t index = zip_file_add(archive, entry.c_str(), source, ZIP_FL_ENC_UTF_8);
    EXPECT_GE(index, 0);
    if (storeFirst && index == 0) {
      EXPECT_EQ(zip_set_file_compression(archive, 0, ZIP_CM_STORE, 0), 0);
    }
  }
  EXPECT_EQ(zip_close(archive), 0);
  return path;
}

}  // namespace tovl
