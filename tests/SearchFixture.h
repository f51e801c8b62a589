#pragma once
// A folder of documents, indexed by the index run, and a search module pointed at it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "ScriptedHost.h"
#include "TempFolder.h"
#include "common/Language.h"
#include "common/NumberFormat.h"
#include "modules/IndexModule.h"
#include "modules/SearchModule.h"

namespace tovl {

class SearchFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_GT(LoadProgramTextFile(TOVL_SOURCE_DIR "/common/tovl.dat"), 0);
    SetNumberFormat({'.', ','});
    std::filesystem::create_directories(top);
    std::filesystem::create_directories(out);
    module.form.txbIndexFile = indexFile;
    module.form.txbTopFolder = top;
    module.form.chkGenerateHTML = false;
  }

  // Writes a document under the top folder.
  void Write(const std::string& relative, const std::string& content) {
    folder.Write("top/" + relative, content);
  }

  // Indexes the top folder and every subfolder; files of any size.
  void Index(const std::string& includedFolders = "") {
    IndexProject project;
    project.txbProjectName = "proj";
    project.txbTitle = "Test index";
    project.txbTopFolder = top;
    project.txbOutputFolder = out;
    project.txbIncludedFolders = includedFolders;
    project.chkIncludeSubfoldersOfSubfolders = true;
    project.txbMinimumFilesize = "0";
    project.txbMaximumFilesize = "0";
    IndexModule run;
    ASSERT_EQ(run.cmdExtractData_Click(project), RunOutcome::Completed);
    host.boxes.clear();
  }

  SearchOutcome Search(const std::string& words, std::int16_t type) {
    module.form.txbSearchWords = words;
    module.form.cboSearchType = type;
    return module.cmdSearch_Click();
  }

  std::string Results() const { return host.Text("txbFiles"); }

  ScriptedHost host;
  TempFolder folder;
  std::string top = folder.Path() + "top/";
  std::string out = folder.Path() + "out/";
  std::string indexFile = out + "proj_index.tovl";
  std::string dataFile = out + "proj_data.tovl";
  SearchModule module;
};

}  // namespace tovl
