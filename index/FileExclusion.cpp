/*
 * Adds chosen files to the text of an index project's excluded-files box and returns the new text,
 * showing a message box for each kind of refusal. Each path is checked in turn. A folder outside
 * the selection ends the loop, an extension that is never indexed is skipped with one message for
 * all such files, and a path already listed is skipped with a message of its own. The box text is
 * sorted again after each addition.
 */
#include "index/FileExclusion.h"

#include <algorithm>

#include "app/Language.h"
#include "common/Cp1252.h"
#include "common/Folder.h"
#include "common/Formatting.h"
#include "common/Host.h"
#include "common/StrProc.h"
#include "index/CharClasses.h"
#include "index/SelectionCheck.h"

namespace tovl {
namespace {

constexpr int kTheFile = 40, kNotIncluded = 41, kNeverIndexed = 42, kAlreadyExcluded = 54,
              kFilesNotIncluded = 98;

void Tell(const std::string& text, MsgIcon icon, const std::string& title) {
  MsgBox(text, MsgButtons::OK, icon, title);
}

void WarnNotIncluded(const std::vector<std::string>& chosen, const std::string& path,
                     const std::string& title) {
  // With several chosen files the count is of all the chosen files, and the "N" in the text
  // becomes that number in words.
  if (chosen.size() == 1) {
    Tell(GetProgramText(kTheFile) + " " + Utf8ToCp1252(path) + "\r\n" + GetProgramText(kNotIncluded),
         MsgIcon::Exclamation, title);
  } else {
    const auto count = static_cast<std::int32_t>(chosen.size());
    Tell(LowerCase(ReplaceAll(GetProgramText(kFilesNotIncluded), "N", NumberWord(count))),
         MsgIcon::Exclamation, title);
  }
}

std::string Extension(const std::string& path) {
  // rfind returning npos makes npos + 1 equal 0, so a path without '/' is taken whole.
  // "/a/Report.DOCX" gives "docx", and a name without a dot gives "".
  const std::string name = path.substr(path.rfind('/') + 1);
  const std::size_t dot = name.rfind('.');
  return dot == std::string::npos ? "" : LowerCase(name.substr(dot + 1));
}

}  // namespace

std::string AddExcludedFiles(const IndexProject& project, const std::vector<std::string>& chosen,
                             const std::string& title) {
  const FileSelection selection(project);
  std::string box = project.txbExcludedFiles;
  bool extensionTold = false;
  for (const std::string& path : chosen) {
    if (!selection.IsIncludedFolder(FolderOf(path))) {
      WarnNotIncluded(chosen, path, title);
      // Files added before this one stay in the returned text.
      break;
    }
    const std::string extension = Extension(path);
    if (IsExcludedExtension(extension)) {
      if (!extensionTold) {
        Tell(ReplaceAll(GetProgramText(kNeverIndexed), "ocx", Utf8ToCp1252(extension)),
             MsgIcon::Information, title);
      }
      extensionTold = true;
      continue;
    }
    // The included-folder check above lets the top folder's length be cut off as a prefix.
    const std::string relative = path.substr(selection.strTopFolder().size());
    // The box is parsed again for each path, so a path added earlier in this loop also counts as
    // already excluded.
    std::vector<std::string> entries = ParseLines(Trim(box));
    if (std::find(entries.begin(), entries.end(), relative) != entries.end()) {
      Tell(GetProgramText(kTheFile) + " " + Utf8ToCp1252(relative) + "\r\n" +
               GetProgramText(kAlreadyExcluded),
           MsgIcon::Information, title);
      continue;
    }
    box = SortedLines(Trim(box) + "\r\n" + relative);
  }
  return box;
}

}  // namespace tovl
