#pragma once
// Choosing among the subfolders of a folder: which can be ticked, the names chosen before,
// the summary of a choice, the names chosen and a subfolder's caption.
#include <string>
#include <string_view>
#include <vector>

#include "modules/SubfolderList.h"

namespace tovl {

// An empty or unreadable subfolder has nothing to index and cannot be ticked.
inline bool CanBeTicked(const Subfolder& subfolder) { return !subfolder.emptyOrUnreadable; }

// Ticks the subfolder or leaves it unticked when it cannot be ticked; returns its state.
bool SetTicked(Subfolder& subfolder, bool ticked);
void SetAllTicked(std::vector<Subfolder>& subfolders, bool ticked);

// Ticks the subfolders named in names (one a line, blanks around them ignored) and unticks the
// others. A name ticks the subfolder of exactly that name; a name no subfolder has ticks the
// subfolders it names in another letter case (a list written where letter case does not count).
void TickNames(std::vector<Subfolder>& subfolders, std::string_view names);

// The names of the ticked subfolders in their order, each followed by CR LF.
std::string TickedNames(const std::vector<Subfolder>& subfolders);

struct SelectionTotals {
  int ticked = 0;
  double bytes = 0;
  bool over = false;  // some ticked subfolder's size is a lower bound
};
SelectionTotals TotalsOf(const std::vector<Subfolder>& subfolders);

// "No subfolders selected.", "One subfolder selected.", "All 3 subfolders selected.",
// "2 selected (of 3)."; with withTotalSize and something ticked, a second line
// "A total of [over ]<size>.".
std::string SelectionSummary(const SelectionTotals& totals, int subfolderCount, bool withTotalSize);

// The caption of a subfolder is CaptionName(subfolder) + its details: the text up to the
// details, or, when the text would be longer than 84 characters, as much of it as leaves room
// for the details, followed by " ... ". A name is never cut inside a UTF-8 character.
std::string CaptionName(const Subfolder& subfolder);

}  // namespace tovl
