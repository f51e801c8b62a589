/*
 * Keeps the tick marks of a folder's subfolders and turns them into text. Every tick goes through
 * SetTicked, so a subfolder that CanBeTicked refuses stays unticked whatever asks for it.
 * TickNames restores a choice from a list like the CR LF list TickedNames writes, TotalsOf feeds
 * SelectionSummary, and CaptionName shortens a caption to fit kCaptionLength.
 */
#include "modules/SubfolderSelection.h"

#include "common/CharClasses.h"
#include "common/Formatting.h"
#include "common/NumberFormat.h"
#include "common/StrProc.h"

namespace tovl {
namespace {

constexpr int kCaptionLength = 84;

// Splits on LF, drops a CR before it, then trims each line and skips blank ones, so CR LF text or
// stray empty lines give only names.
std::vector<std::string> Lines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (line.ends_with('\r')) line.remove_suffix(1);
    std::string name = Trim(line);
    if (!name.empty()) lines.push_back(std::move(name));
    start = end + 1;
  }
  return lines;
}

// A byte of the form 10xxxxxx continues a UTF-8 character and is never its first byte.
bool IsUtf8Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

bool SetTicked(Subfolder& subfolder, bool ticked) {
  subfolder.ticked = ticked && CanBeTicked(subfolder);
  return subfolder.ticked;
}

void SetAllTicked(std::vector<Subfolder>& subfolders, bool ticked) {
  for (Subfolder& subfolder : subfolders) SetTicked(subfolder, ticked);
}

// Names arrive trimmed, so the exact pass compares them with untrimmed subfolder names while the
// fallback trims both sides: for a subfolder " Docs" the line Docs has no exact match, but both
// fold to DOCS. Duplicate names tick every match.
void TickNames(std::vector<Subfolder>& subfolders, std::string_view names) {
  SetAllTicked(subfolders, false);
  for (const std::string& name : Lines(names)) {
    bool exact = false;
    for (Subfolder& subfolder : subfolders) {
      if (subfolder.name != name) continue;
      SetTicked(subfolder, true);
      exact = true;
    }
    if (exact) continue;
    const std::string folded = UpperCase(name);
    for (Subfolder& subfolder : subfolders) {
      if (UpperCase(Trim(subfolder.name)) == folded) SetTicked(subfolder, true);
    }
  }
}

std::string TickedNames(const std::vector<Subfolder>& subfolders) {
  std::string names;
  for (const Subfolder& subfolder : subfolders) {
    if (subfolder.ticked) names += subfolder.name + kCrLf;
  }
  return names;
}

SelectionTotals TotalsOf(const std::vector<Subfolder>& subfolders) {
  SelectionTotals totals;
  for (const Subfolder& subfolder : subfolders) {
    if (!subfolder.ticked) continue;
    ++totals.ticked;
    totals.bytes += subfolder.size;
    totals.over = totals.over || subfolder.sizeIsLowerBound;
  }
  return totals;
}

std::string SelectionSummary(const SelectionTotals& totals, int subfolderCount,
                             bool withTotalSize) {
  std::string summary;
  if (totals.ticked == 0) {
    summary = "No subfolders selected.";
  } else if (totals.ticked == 1) {
    summary = "One subfolder selected.";
  } else if (totals.ticked == subfolderCount) {
    summary = "All";
    summary += Str(totals.ticked) + " subfolders selected.";
  } else {
    summary = FormatNumber(totals.ticked, 0, true) + " selected (of " +
              FormatNumber(subfolderCount, 0, true) + ").";
  }
  if (withTotalSize && totals.ticked > 0) {
    summary += kCrLf;
    summary += "A total of ";
    if (totals.over) summary += "over ";
    summary += FormatSizeGb(totals.bytes, 2) + ".";
  }
  return summary;
}

std::string CaptionName(const Subfolder& subfolder) {
  const int detailsLength = static_cast<int>(subfolder.details.size());
  const int detailsPosition = static_cast<int>(subfolder.name.size()) + 2;
  // Example: details of 20 bytes leave room 64; a 60-byte name needs 62 and stays whole, a 70-byte
  // name needs 72 and the text is cut to 64 bytes.
  const int room = kCaptionLength - detailsLength;
  if (room >= detailsPosition) return subfolder.name + " ";
  const std::string text = subfolder.Text();
  // A negative room cuts to nothing; the loop below backs off over continuation bytes so the cut
  // lands on a character's first byte.
  std::size_t kept = room > 0 ? static_cast<std::size_t>(room) : 0;
  while (kept > 0 && kept < text.size() && IsUtf8Continuation(text[kept])) --kept;
  return text.substr(0, kept) + " ... ";
}

}  // namespace tovl
