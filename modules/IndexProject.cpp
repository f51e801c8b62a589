#include "modules/IndexProject.h"

namespace tovl {

FileSelection SelectionOf(const IndexProject& project) {
  return FileSelection(SelectionChoices{
      .topFolder = project.txbTopFolder,
      .includedFolders = project.txbIncludedFolders,
      .includeSubfoldersOfSubfolders = project.chkIncludeSubfoldersOfSubfolders,
      .excludeFilesInTopFolder = project.chkExcludeFilesInTopFolder,
      .excludedFiles = project.txbExcludedFiles,
      .excludedFilepaths = project.txbExcludedFilepaths,
      .minimumFilesize = project.txbMinimumFilesize,
      .maximumFilesize = project.txbMaximumFilesize,
  });
}

}  // namespace tovl
