#pragma once
// The object names of the controls that show a running operation's progress: the windows give
// their controls these names (tests and accessibility find them by name), and the tests'
// scripted index view keeps what it is shown under them.
#include <string_view>

namespace tovl::control {

// The index module window.
inline constexpr std::string_view cmdExtractData = "cmdExtractData";
inline constexpr std::string_view lblNowProcessingFile = "lblNowProcessingFile";
inline constexpr std::string_view lblCurrentFile = "lblCurrentFile";
inline constexpr std::string_view lblAsterisks = "lblAsterisks";
inline constexpr std::string_view lblTotalNumFiles = "lblTotalNumFiles";
inline constexpr std::string_view lblTotalFileSize = "lblTotalFileSize";
inline constexpr std::string_view lblTotalTextSize = "lblTotalTextSize";
inline constexpr std::string_view lblDifferentWordsFoundSoFar = "lblDifferentWordsFoundSoFar";

// The search module window.
inline constexpr std::string_view cmdSearch = "cmdSearch";
inline constexpr std::string_view cmdGenerateHTML = "cmdGenerateHTML";
inline constexpr std::string_view txbFiles = "txbFiles";
inline constexpr std::string_view lblNumFilesFound = "lblNumFilesFound";
inline constexpr std::string_view lblSearchableWords = "lblSearchableWords";
inline constexpr std::string_view lblTitle1 = "lblTitle(1)";

}  // namespace tovl::control
