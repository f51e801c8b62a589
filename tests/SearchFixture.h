#pragma once
// A folder of documents, indexed by the index run, and a search module pointed at it.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "ScriptedHost.h"
#include "ScriptedIndexView.h"
#include "ScriptedSearchView.h"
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
  void Index(const std::string& includedFolders = "", const std::string& title = "Test index") {
    IndexProject project;
    project.txbProjectName = "proj";
    project.txbTitle = title;
    project.txbTopFolder = top;
    project.txbOutputFolder = out;
    project.txbIncludedFolders = includedFolders;
    project.chkIncludeSubfoldersOfSubfolders = true;
    project.txbMinimumFilesize = "0";
    project.txbMaximumFilesize = "0";
    ScriptedIndexView indexView;
    indexView.onText = onIndexText;
    IndexModule run(host, indexView);
    // An index made again: the person agrees to overwrite the earlier one.
    if (std::filesystem::exists(indexFile)) host.Answer(MsgAnswer::Yes);
    ASSERT_EQ(run.CreateIndex(project), RunOutcome::Completed);
    host.boxes.clear();
  }

  // Two versions of an index of the same two files, of the same shape: two words each, and index
  // texts of the same length, so that the data file of either has the size and the trailer of the
  // other's. In the first, "alpha" is in a.txt; in the second, a.txt holds "gamma", and the row
  // "alpha" has in the first marks s/b.txt, which holds only "beta". (The run meets the files of
  // a folder before those of its subfolders, and so the words in this order.)
  void IndexFirstVersion() {
    Write("a.txt", "beta alpha\r\n");
    Write("s/b.txt", "beta\r\n");
    Index("s\r\n", "Notes");
  }
  void IndexSecondVersion() {
    Write("a.txt", "gamma\r\n");
    Write("s/b.txt", "beta\r\n");
    Index("s\r\n", "Notes!!");
  }
  // Dates the index file and its data file back by an hour, both alike, as a copy that keeps
  // their times does: an index made next cannot share the index file's time.
  void DateIndexBack() {
    const auto earlier = std::filesystem::last_write_time(indexFile) - std::chrono::hours(1);
    std::filesystem::last_write_time(indexFile, earlier);
    std::filesystem::last_write_time(dataFile, earlier);
  }

  SearchOutcome Search(const std::string& words, std::int16_t type) {
    module.form.txbSearchWords = words;
    module.form.cboSearchType = type;
    return module.Search();
  }

  std::string Results() const { return view.filesFound; }

  ScriptedHost host;
  ScriptedSearchView view;
  TempFolder folder;
  std::string top = folder.Path() + "top/";
  std::string out = folder.Path() + "out/";
  std::string indexFile = out + "proj_index.tovl";
  std::string dataFile = out + "proj_data.tovl";
  SearchModule module{host, view};
  // Runs after each text the index run shows (Index), to act at a known step of it.
  std::function<void(std::string_view control, std::string_view text)> onIndexText;
};

}  // namespace tovl
