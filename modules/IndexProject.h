#pragma once
// The index window's inputs, as typed.
#include <string>

#include "index/FileSelection.h"

namespace tovl {

// Folders end in "/"; multi-line boxes hold their lines separated by CR LF.
struct IndexProject {
  std::string txbProjectName;
  std::string txbTitle;
  std::string txbTopFolder;
  std::string txbIncludedFolders;
  bool chkIncludeSubfoldersOfSubfolders = false;
  bool chkExcludeFilesInTopFolder = false;
  std::string txbExcludedFiles;
  std::string txbExcludedFilepaths;
  std::string txbMinimumFilesize = "400";
  std::string txbMaximumFilesize = "4000";
  std::string txbOutputFolder;

  // What the boxes choose of the files, as a FileSelection is made from it.
  operator SelectionChoices() const;
};

}  // namespace tovl
