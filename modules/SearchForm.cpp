/*
 * Copies the report choices out of a search form into a ReportChoices value by field name, so a
 * report reads only the part the form shares with it.
 */
#include "modules/SearchForm.h"

namespace tovl {

ReportChoices ReportChoicesOf(const SearchForm& form) {
  return ReportChoices{
      .caption = form.caption,
      .txbTopFolder = form.txbTopFolder,
      .optSearchSingleFile = form.optSearchSingleFile,
      .txbSearchWords = form.txbSearchWords,
      .cboSearchType = form.cboSearchType,
      .chkSortMatches = form.chkSortMatches,
      .chkDisplayDescriptions = form.chkDisplayDescriptions,
      .chkDisplayFilepaths = form.chkDisplayFilepaths,
      .cboSizeOfExtract = form.cboSizeOfExtract,
  };
}

}  // namespace tovl
