/*
 * Runs expat over an XML part in slices and forwards its events to an XmlHandler, with a
 * ParseState as expat's user data. Each callback calls the handler and then checks the handler's
 * failure. A handler failure, an element past the depth bound or any entity declaration stops the
 * parser, and ParseXml turns whatever stopped it into a Status once the slice returns. The stop
 * flag is read before each slice, so a request to stop waits for at most one slice.
 */
#include "doctext/XmlParser.h"

#include <expat.h>

#include <algorithm>
#include <memory>

namespace tovl {
namespace {

constexpr std::size_t kSlice = 1 << 20;  // parsed between two looks at the stop flag

struct FreeParser {
  void operator()(XML_Parser parser) const { XML_ParserFree(parser); }
};

struct ParseState {
  XML_Parser parser;
  XmlHandler& handler;
  std::int32_t maxDepth;
  std::int32_t depth = 0;
  std::string refusal;  // why the parser was stopped, "" when it was not

  // Only the first reason is kept, so a later Refuse("") after a handler failure cannot blank a
  // depth or entity reason; XML_FALSE makes the stop final rather than resumable.
  void Refuse(std::string reason) {
    if (refusal.empty()) refusal = std::move(reason);
    XML_StopParser(parser, XML_FALSE);
  }
};

void OnStart(void* data, const XML_Char* name, const XML_Char** attributes) {
  auto& state = *static_cast<ParseState*>(data);
  // The depth counts the element being opened, so with maxDepth 2 the third nested start is
  // refused before the handler sees it, and the handler gets no matching end.
  if (++state.depth > state.maxDepth) {
    state.Refuse("elements nested deeper than " + std::to_string(state.maxDepth));
    return;
  }
  state.handler.StartElement(name, XmlAttributes(attributes));
  if (!state.handler.failure.Ok()) state.Refuse("");
}

void OnEnd(void* data, const XML_Char* name) {
  auto& state = *static_cast<ParseState*>(data);
  --state.depth;
  state.handler.EndElement(name);
  if (!state.handler.failure.Ok()) state.Refuse("");
}

void OnCharacters(void* data, const XML_Char* text, int length) {
  auto& state = *static_cast<ParseState*>(data);
  state.handler.Characters(std::string_view(text, static_cast<std::size_t>(length)));
  if (!state.handler.failure.Ok()) state.Refuse("");
}

void OnEntityDeclaration(void* data, const XML_Char*, int, const XML_Char*, int, const XML_Char*,
                         const XML_Char*, const XML_Char*, const XML_Char*) {
  // Any entity declaration stops the parse, whether or not the entity is used.
  static_cast<ParseState*>(data)->Refuse("an entity declaration");
}

}  // namespace

std::string_view XmlAttributes::Get(std::string_view name) const {
  // The list is walked two pointers at a time until the null name; a null list reads as having no
  // attributes.
  for (const char** attribute = list_; attribute != nullptr && *attribute != nullptr;
       attribute += 2) {
    if (name == attribute[0]) return attribute[1];
  }
  return {};
}

Status ParseXml(std::string_view xml, std::string_view partName, XmlHandler& handler,
                std::int32_t maxDepth, StopFlag stop) {
  const std::unique_ptr<XML_ParserStruct, FreeParser> parser(XML_ParserCreateNS(nullptr, '|'));
  if (!parser) return Status(kDocumentUnreadable, "Out of memory.");
  ParseState state{parser.get(), handler, maxDepth, 0, ""};
  XML_SetUserData(parser.get(), &state);
  XML_SetElementHandler(parser.get(), OnStart, OnEnd);
  XML_SetCharacterDataHandler(parser.get(), OnCharacters);
  XML_SetEntityDeclHandler(parser.get(), OnEntityDeclaration);
  const std::string part(partName);
  std::size_t done = 0;
  // A do loop, so an empty part still gets one final XML_Parse call and expat can report it.
  do {
    if (StopRequested(stop)) return Status(kDocumentStopped, "");
    const std::size_t slice = std::min(kSlice, xml.size() - done);
    // Only the slice that reaches the end is final: a 2.5 MiB part goes as 1 MiB, 1 MiB and then a
    // final 0.5 MiB.
    const bool last = done + slice == xml.size();
    const XML_Status parsed =
        XML_Parse(parser.get(), xml.data() + done, static_cast<int>(slice), last);
    done += slice;
    // The handler's failure is checked first and the refusal next, because a stopped parser also
    // returns an error status; in the other order a refused part would be reported as malformed
    // XML.
    if (!handler.failure.Ok()) return handler.failure;
    if (!state.refusal.empty()) {
      return Status(kDocumentUnreadable, "The part \"" + part + "\" holds " + state.refusal + ".");
    }
    if (parsed != XML_STATUS_OK) {
      return Status(kDocumentUnreadable,
                    "The part \"" + part + "\" is not well-formed XML (line " +
                        std::to_string(XML_GetCurrentLineNumber(parser.get())) + ": " +
                        XML_ErrorString(XML_GetErrorCode(parser.get())) + ").");
    }
  } while (done < xml.size());
  return {};
}

}  // namespace tovl
