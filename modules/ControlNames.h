#pragma once
// The names of the controls a running operation writes through the host, and of the flags it
// polls: the windows give their controls these object names, and the console and test hosts
// keep texts and flags under them.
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

namespace tovl::flag {

// Set when a module is quit or left; every long operation of both modules stops on it.
inline constexpr std::string_view blnQuit = "blnQuit";
// The index run's stop (the pause box's Cancel).
inline constexpr std::string_view blnStopRun = "blnStopRun";
// A search's stop (its button reads "Stop" while it runs).
inline constexpr std::string_view blnStop = "blnStop";
// The report's stop.
inline constexpr std::string_view blnStopHTMLReport = "blnStopHTMLReport";

}  // namespace tovl::flag
