/*
 * Turns the typed window fields into the SelectionChoices that a FileSelection is built from, one
 * field each. The project name, the title and the output folder play no part in choosing files.
 */
#include "modules/IndexProject.h"

namespace tovl {

IndexProject::operator SelectionChoices() const {
  return SelectionChoices{
      .topFolder = txbTopFolder,
      .includedFolders = txbIncludedFolders,
      .includeSubfoldersOfSubfolders = chkIncludeSubfoldersOfSubfolders,
      .excludeFilesInTopFolder = chkExcludeFilesInTopFolder,
      .excludedFiles = txbExcludedFiles,
      .excludedFilepaths = txbExcludedFilepaths,
      .minimumFilesize = txbMinimumFilesize,
      .maximumFilesize = txbMaximumFilesize,
  };
}

}  // namespace tovl
