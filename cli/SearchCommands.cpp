/*
 * Runs the search and list commands through the same SearchModule the search window drives.
 * Options are read into the module's form, the program texts are loaded, the index file name is
 * checked, and then the module runs. After a run, the console view's text and the host display's
 * text are printed. Bad options are reported straight to stderr with the command's name, while
 * refusals the window would show as messages go through the host. The exit status is 0, 1 or 2.
 */
#include "cli/SearchCommands.h"

#include <cstdio>
#include <filesystem>
#include <string>

#include "cli/Arguments.h"
#include "cli/ConsoleSearchView.h"
#include "cli/Print.h"
#include "common/Cp1252.h"
#include "common/Folder.h"
#include "common/Language.h"
#include "common/ProgramTextNumbers.h"
#include "modules/IndexLoad.h"
#include "modules/ProgramTextLoad.h"
#include "modules/SearchModule.h"
#include "search/IndexLoading.h"

namespace tovl {
namespace {

constexpr int kRefused = 1;
constexpr int kNotLoaded = 2;
// A report that could not be written exits with 1, the same as a refusal, as the manual page's
// exit-status section states.
constexpr int kReportFailed = 1;

// When std::filesystem::absolute fails, the path is kept exactly as given.
std::string Absolute(const std::string& path) {
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(path, error);
  return error ? path : absolute.string();
}

// On an unknown name, type is left untouched and false is returned. Without --type at all, the
// form keeps its own value.
bool ReadType(const std::string& name, std::int16_t& type) {
  if (name == "any") type = kAnyWord;
  else if (name == "all") type = kAllWords;
  else if (name == "phrase") type = kExactPhrase;
  else return false;
  return true;
}

// The search window's choices from the options given; false with `error` for a bad option.
bool ReadForm(Arguments& args, SearchForm& form, std::string& error) {
  form.txbIndexFile = Absolute(args.Value("--index").value_or(""));
  std::string top = args.Value("--top").value_or("");
  // The top folder is made absolute and passed through AddTrailingBackslash before --single uses
  // it, so a relative single-file name can be joined to it directly.
  if (!top.empty()) {
    top = Absolute(top);
    AddTrailingBackslash(top);
  }
  form.txbTopFolder = top;
  if (const auto type = args.Value("--type"); type && !ReadType(*type, form.cboSearchType)) {
    error = "--type takes any, all or phrase";
    return false;
  }
  if (const auto single = args.Value("--single")) {
    form.optSearchSingleFile = true;
    // A name beginning with "/" is taken as it is; any other name is appended to the top folder.
    // For example, top "/home/u/Documents/" with --single letters/a.txt gives
    // "/home/u/Documents/letters/a.txt".
    form.txbSingleFile = single->starts_with('/') ? *single : top + *single;
  }
  form.chkSortMatches = args.Flag("--sort");
  const std::string report = args.Value("--report").value_or("none");
  if (report != "none" && report != "text" && report != "html") {
    error = "--report takes none, text or html";
    return false;
  }
  // Two flags encode three choices: none sets neither, text sets only chkGenerateHTML, and html
  // sets both.
  form.chkGenerateHTML = report != "none";
  form.optHTMLReport = report == "html";
  form.txbMaxNumExtracts = args.Value("--max-extracts").value_or("");
  const std::string size = args.Value("--extract-size").value_or("5");
  // Only a single digit from 1 to 9 passes. It is stored counting from zero, so the default "5"
  // gives cboSizeOfExtract 4.
  if (size.size() != 1 || size[0] < '1' || size[0] > '9') {
    error = "--extract-size takes 1 to 9";
    return false;
  }
  form.cboSizeOfExtract = static_cast<std::int16_t>(size[0] - '1');
  form.chkDisplayDescriptions = !args.Flag("--no-descriptions");
  form.chkDisplayFilepaths = args.Flag("--paths");
  std::string words;
  // The remaining words are joined with single spaces, then converted from UTF-8 to Windows-1252.
  // Rest may set error, so the stem check below runs only when error is still empty.
  for (const std::string& word : args.Rest(error)) words += (words.empty() ? "" : " ") + word;
  form.txbSearchWords = ApplyInputAid(Utf8ToCp1252(words));
  // The window switches its search type to "Any word" for stems; here the person must.
  if (error.empty() && form.cboSearchType != kAnyWord &&
      form.txbSearchWords.find('*') != std::string::npos) {
    error = "a stem (a word ending in *) needs --type any";
  }
  return error.empty();
}

// The index file is checked as the window checks a chosen one: a name that does not end as an
// index file's is refused.
bool IndexFileNameAccepted(const std::string& indexFile, Host& host) {
  // An empty name passes this check.
  if (indexFile.empty() || IsIndexFileName(indexFile)) return true;
  ShowNotAnIndexFileName(host);
  return false;
}

}  // namespace

int SearchCommand(ConsoleHost& host, int argc, char** argv) {
  Arguments args(argc, argv);
  host.OpenFiles(args.Flag("--open"));
  ConsoleSearchView view;
  SearchModule module(host, view);
  std::string error;
  // Options are read before tovl.dat is loaded, so a bad option is refused even when the texts
  // cannot be loaded.
  if (!ReadForm(args, module.form, error)) {
    std::fprintf(stderr, "tovl search: %s\n", error.c_str());
    return kRefused;
  }
  if (!LoadProgramText(host, "tovl.dat")) return kRefused;
  SearchForm& form = module.form;
  // The check is a plain string prefix. With top "/a/b/", the file "/a/b/c.txt" passes, while
  // "/a/bc.txt" fails only because the top folder ends in a separator.
  if (form.optSearchSingleFile && !form.txbSingleFile.starts_with(form.txbTopFolder)) {
    host.MsgBox(GetProgramText(text::kSingleFileOutsideTopFolder), MsgButtons::OK,
                MsgIcon::Exclamation, "Specify file");
    return kRefused;
  }
  if (!IndexFileNameAccepted(form.txbIndexFile, host)) return kRefused;
  const SearchOutcome outcome = module.Search();
  // NotLoaded and Refused print nothing. ReportFailed still prints the files found and their count
  // before returning 1.
  if (outcome == SearchOutcome::NotLoaded) return kNotLoaded;
  if (outcome == SearchOutcome::Refused) return kRefused;
  Print(view.filesFound);
  Print(view.numFilesFound + "\n");
  if (outcome == SearchOutcome::ReportFailed) return kReportFailed;
  // A report is printed only when files were found: for html, the report file's path in the data
  // folder; for text, the host display's text.
  if (form.chkGenerateHTML && module.result().intNumFilesFound > 0) {
    if (form.optHTMLReport) {
      PrintPath(GetAppDataFilePath("tovl.htm", GetProgramText(text::kDataFolder)));
      Print("\n");
    } else {
      Print(host.Display().Text());
    }
  }
  return 0;
}

int ListCommand(ConsoleHost& host, int argc, char** argv) {
  Arguments args(argc, argv);
  ConsoleSearchView view;
  SearchModule module(host, view);
  module.form.txbIndexFile = Absolute(args.Value("--index").value_or(""));
  module.form.optByFolder = args.Flag("--by-folder");
  std::string error;
  if (!args.Rest(error).empty() || !error.empty()) {
    std::fprintf(stderr, "tovl list: %s\n", error.empty() ? "unexpected words" : error.c_str());
    return kRefused;
  }
  if (!LoadProgramText(host, "tovl.dat")) return kRefused;
  if (!IndexFileNameAccepted(module.form.txbIndexFile, host)) return kRefused;
  module.ListIndexedFiles();
  // With no --index given the exit is 1; an index that was named but did not load gives 2.
  if (!module.blnIndexLoaded()) return module.form.txbIndexFile.empty() ? kRefused : kNotLoaded;
  const LoadedIndex& index = module.index();
  // The window tells the only file of an index in a box; here it is the listing as well.
  if (index.numFilesInIndex == 1) {
    PrintPath(index.fileList[1]);
    Print("\n");
    return 0;
  }
  Print(host.Display().Text());
  // The closing newline is printed only when the display held something, so an empty listing
  // prints nothing at all.
  if (!host.Display().Text().empty()) Print("\n");
  return 0;
}

}  // namespace tovl
