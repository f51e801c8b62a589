#pragma once
// Parsing an XML part of a document with expat: the elements and the character data handed to a
// handler in document order, names as "NAMESPACE|local" (or "local" outside any namespace).
// A part that declares entities is refused, so no declaration can make the text grow.
#include <cstdint>
#include <string>
#include <string_view>

#include "common/Status.h"
#include "doctext/DocumentText.h"

namespace tovl {

// The attributes of an element as expat gives them: name, value, name, value, ..., null.
class XmlAttributes {
 public:
  explicit XmlAttributes(const char** list) : list_(list) {}
  // The value of the attribute named `name` ("NAMESPACE|local" or "local"); "" when absent.
  std::string_view Get(std::string_view name) const;

 private:
  const char** list_;
};

class XmlHandler {
 public:
  virtual ~XmlHandler() = default;
  virtual void StartElement(std::string_view name, const XmlAttributes& attributes) = 0;
  virtual void EndElement(std::string_view name) = 0;
  // A piece of character data, UTF-8; one text may come in several pieces.
  virtual void Characters(std::string_view text) = 0;
  // Set by the handler to end the parsing early and fail with it (a text over the bound).
  Status failure;
};

// Parses the whole part named `partName` (for the reasons given). Fails with kDocumentUnreadable
// when the XML is malformed, declares entities or nests elements deeper than `maxDepth`, with
// kDocumentStopped when asked to stop, or with the handler's failure.
Status ParseXml(std::string_view xml, std::string_view partName, XmlHandler& handler,
                std::int32_t maxDepth, StopFlag stop);

}  // namespace tovl
