#pragma once
// The numbers of the program texts the code asks for, by what each text says. The texts are
// in the program-text file (tovl.dat); GetProgramText turns a number into its text.
#include <cstdint>

namespace tovl::text {

// Start-up and the launcher.
inline constexpr std::int32_t kMakerSite = 6;  // the maker's web address
inline constexpr std::int32_t kSettingsSaved = 17;
// The launcher's introduction: 60 and 61 joined by a blank, then 62 and 63 on lines of their own.
inline constexpr std::int32_t kIntroStart = 60;
inline constexpr std::int32_t kIntroContinued = 61;
inline constexpr std::int32_t kIntroIndexModule = 62;
inline constexpr std::int32_t kIntroSearchModule = 63;
inline constexpr std::int32_t kLauncherManual = 83;      // the user manual's online address
inline constexpr std::int32_t kOpeningManualNote = 151;  // the note while it is being opened

// The index run.
inline constexpr std::int32_t kNoProjectName = 28;
inline constexpr std::int32_t kWalkCaption = 30;  // the start button during a walk: "Pause"
inline constexpr std::int32_t kRunPaused = 31;    // the "Paused" box
inline constexpr std::int32_t kNoTitle = 34;
inline constexpr std::int32_t kNoTopFolder = 35;
inline constexpr std::int32_t kTopFolderMissing = 36;
inline constexpr std::int32_t kNoOutputFolder = 37;
inline constexpr std::int32_t kOutputFolderMissing = 38;
inline constexpr std::int32_t kCountingLabel = 43;
inline constexpr std::int32_t kTotalFilesLabel = 45;
inline constexpr std::int32_t kDifferentWordsLabel = 47;
inline constexpr std::int32_t kDataFileErrorTitle = 48;
inline constexpr std::int32_t kAfterWalkCaption = 50;  // "Please wait"
inline constexpr std::int32_t kNotRelative = 56;
inline constexpr std::int32_t kNotRelativeTitle = 57;
inline constexpr std::int32_t kNoFilesNoSubfolders = 90;
inline constexpr std::int32_t kNoFilesNoSubfoldersExclusions = 91;
inline constexpr std::int32_t kNoFilesSubfolders = 92;
inline constexpr std::int32_t kNoFilesSubfoldersExclusions = 93;

// The index module window.
inline constexpr std::int32_t kIndexManualAddress = 2;
inline constexpr std::int32_t kIndexModuleName = 4;
inline constexpr std::int32_t kExcludeSpecialLetters = 18;
inline constexpr std::int32_t kIndexIntro = 19;
inline constexpr std::int32_t kExcludedFilesTip = 20;
inline constexpr std::int32_t kNoTopFolderYet = 23;
inline constexpr std::int32_t kSelectSubfoldersCaption = 24;
inline constexpr std::int32_t kNoSubfoldersIncluded = 25;
inline constexpr std::int32_t kOneSubfolderIncluded = 26;
inline constexpr std::int32_t kSubfoldersIncluded = 27;
inline constexpr std::int32_t kTopFolderNoSubfolders = 29;
inline constexpr std::int32_t kTheFile = 40;
inline constexpr std::int32_t kNotInIncludedFolder = 41;
inline constexpr std::int32_t kExtensionNeverIndexed = 42;
inline constexpr std::int32_t kTopFolderEmpty = 53;
inline constexpr std::int32_t kAlreadyExcluded = 54;
inline constexpr std::int32_t kFilesExcluded = 55;
inline constexpr std::int32_t kResetQuestion = 58;
inline constexpr std::int32_t kResetWarning = 59;
inline constexpr std::int32_t kIncludeSubfoldersOfOne = 88;
inline constexpr std::int32_t kIncludeSubfoldersOfSeveral = 89;
inline constexpr std::int32_t kFilesNotInIncludedFolder = 98;
inline constexpr std::int32_t kSelectFilesToExclude = 99;
// The search.
inline constexpr std::int32_t kSearchManual = 3;  // the search module's online manual address
inline constexpr std::int32_t kSearchModuleName = 5;
inline constexpr std::int32_t kTopFolderFirst = 23;
inline constexpr std::int32_t kCopySelectionToClipboard = 32;
inline constexpr std::int32_t kCopyAllToClipboard = 33;
inline constexpr std::int32_t kChooseTopFolder = 64;
inline constexpr std::int32_t kChooseIndexFile = 65;
inline constexpr std::int32_t kChooseSingleFile = 71;
inline constexpr std::int32_t kFileNotInIndex = 73;
inline constexpr std::int32_t kSearchWordsChanged = 66;
inline constexpr std::int32_t kSearchAgainBeforeReport = 68;
inline constexpr std::int32_t kSingleFileOutsideTopFolder = 72;
inline constexpr std::int32_t kSingleFileNotIndexed = 74;
inline constexpr std::int32_t kFileNotIndexedTitle = 75;
inline constexpr std::int32_t kNoSingleFile = 76;
inline constexpr std::int32_t kThenTryAgain = 86;
inline constexpr std::int32_t kSearchWordsInvalid = 100;

// The large display window's copy button.
inline constexpr std::int32_t kCopyAllCaption = 185;
inline constexpr std::int32_t kCopySelectionCaption = 424;
inline constexpr std::int32_t kPauseCaption = 428;
inline constexpr std::int32_t kContinueCaption = 429;

// The name of the program's folder for its data (settings, the report, expanded indexes).
inline constexpr std::int32_t kDataFolder = 310;

}  // namespace tovl::text
