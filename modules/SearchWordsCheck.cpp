/*
 * Checks the search words as typed and tells the person, in a box of the host, why they were
 * refused. PassesCharacterCheck looks only at the characters. ParseSearchWords turns the list item
 * into a search type and lets ParseQuery fill the words, possibly changing the type. It writes a
 * changed type back to the item, then shows the box for any refusal.
 */
#include "modules/SearchWordsCheck.h"

#include "common/Language.h"
#include "common/ProgramTextNumbers.h"
#include "common/StrProc.h"

namespace tovl {
namespace {

// Shows one box per refusal and nothing for None. Only the two boxes about stems in search types
// and about asterisks carry the window's caption; the others are titled "Invalid input".
void TellRefusal(Host& host, const ParsedQuery& parsed, std::string_view windowCaption) {
  switch (parsed.refusal) {
    case QueryRefusal::None: return;
    case QueryRefusal::StemsNeedAnyWord:
      // This box only announces the new type. ParseSearchWords writes back whatever type
      // ParseQuery left in searchType.
      host.MsgBox(std::string("Stems in search words are permitted only in 'Any word' searches.") +
                      kCrLf + "The search type will now be changed to this type.",
                  MsgButtons::OK, MsgIcon::Information, windowCaption);
      return;
    case QueryRefusal::MisplacedAsterisk:
      host.MsgBox("An asterisk can occur only at the end of a search word.", MsgButtons::OK,
                  MsgIcon::Information, windowCaption);
      return;
    case QueryRefusal::NoWords:
      host.MsgBox("No words given.", MsgButtons::OK, MsgIcon::Exclamation, "Invalid input");
      return;
    case QueryRefusal::StemTooShort:
      // parsed.word names the stem that was refused.
      host.MsgBox("The stem '" + parsed.word + "' is too short." + kCrLf +
                      "A stem must have at least two letters.",
                  MsgButtons::OK, MsgIcon::Exclamation, "Invalid input");
      return;
    case QueryRefusal::TooManyStemWords:
      host.MsgBox(std::string("The stems stand for more than 32,767 words.") + kCrLf +
                      "Please make them longer.",
                  MsgButtons::OK, MsgIcon::Exclamation, "Invalid input");
      return;
  }
}

}  // namespace

bool PassesCharacterCheck(Host& host, std::string_view text, std::string_view searchCaption) {
  if (HasOnlySearchWordCharacters(text)) return true;
  host.MsgBox(GetProgramText(text::kSearchWordsInvalid), MsgButtons::OK, MsgIcon::Exclamation,
              searchCaption);
  return false;
}

ParseOutcome ParseSearchWords(Host& host, std::string_view text, std::int16_t& searchTypeItem,
                              const LoadedIndex& index, std::string_view windowCaption,
                              std::vector<std::string>& strSearchWords) {
  // typed is kept so that afterwards it is known whether ParseQuery changed searchType. The list
  // item is rewritten only then, so an unchanged type leaves the selection as it was.
  const SearchType typed = SearchTypeOfItem(searchTypeItem);
  SearchType searchType = typed;
  const ParsedQuery parsed = ParseQuery(text, searchType, index, strSearchWords);
  if (searchType != typed) searchTypeItem = ItemOfSearchType(searchType);
  // The item is already updated when the box shows. The outcome is returned as ParseQuery gave it,
  // whatever the box said.
  TellRefusal(host, parsed, windowCaption);
  return parsed.outcome;
}

}  // namespace tovl
