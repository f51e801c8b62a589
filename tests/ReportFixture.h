#pragma once
// A finished search for the report tests: the window's choices, the search words and the files
// found, written into a temporary top folder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "modules/DocxDialogue.h"
#include "report/ReportInput.h"
#include "tests/ScriptedHost.h"
#include "tests/ScriptedSearchView.h"
#include "tests/TempFolder.h"

namespace tovl {

// Five occurrences of "river", each with its own neighbours; with extracts of ten characters a
// side they give the extracts of kFiveRiverLines.
inline std::string FiveRivers() {
  std::string text;
  for (char c = 'a'; c <= 'e'; ++c) text += "river " + std::string(20, c) + " ";
  return text;
}

inline const std::vector<std::string> kFiveRiverLines = {
    "1} ... river aaaaaaaaaa ...",
    "2} ... aaaaaaaaaa river bbbbbbbbbb ...",
    "4} ... bbbbbbbbbb river cccccccccc ...",
    "6} ... cccccccccc river dddddddddd ...",
    "8} ... dddddddddd river eeeeeeeeee ...",
};

class ReportTest : public TempFolderTest {
 protected:
  ReportTest() {
    form.txbTopFolder = temp_.Path();
    form.cboSearchType = kAnyWord;
    form.cboSizeOfExtract = 0;
    form.chkDisplayDescriptions = false;
  }

  // Adds a found file with its content, title and description.
  void Found(const std::string& relativePath, const std::string& content, const std::string& title,
             const std::string& description = "") {
    MakeFile(relativePath, content);
    const std::int16_t k = result.intNumFilesFound++;
    result.strFilesFound[k] = relativePath;
    result.strFileTitles[k] = title;
    result.strFileDescriptions[k] = description;
  }

  // The search the report's header tells of: the words as typed and as searched, the size of
  // the index and whether one file was searched.
  void Searched(const std::string& typed, const std::vector<std::string>& searchWords,
                std::int16_t filesInIndex, bool singleFile) {
    form.txbSearchWords = typed;
    words = searchWords;
    numFilesInIndex = filesInIndex;
    form.optSearchSingleFile = singleFile;
  }

  ReportInput Input() {
    return ReportInput{form, words, numFilesInIndex, result, maxNumExtracts, finder};
  }

  static std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
  }

  ScriptedHost host;
  ScriptedSearchView view;
  ReportChoices form;
  std::vector<std::string> words = {"river"};
  std::int16_t numFilesInIndex = 5;
  SearchResult result;
  std::int16_t maxNumExtracts = -1;
  DocxDialogue documents{host};
  ExtractFinder finder{documents};
};

}  // namespace tovl
