#include "doctext/OpenDocumentText.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "doctext/DocumentArchive.h"
#include "doctext/XmlNames.h"
#include "doctext/XmlParser.h"

namespace tovl {
namespace {

// The most blanks one <text:s> stands for: more adds nothing to the text but its size.
constexpr int kMostSpaces = 100;

// Collects the paragraphs of "content.xml". A paragraph inside another (in a note or a frame)
// is a line of its own, given before the rest of the paragraph around it.
class ContentHandler : public XmlHandler {
 public:
  ContentHandler(DocumentText& text, std::uint64_t maxText) : text_(text), maxText_(maxText) {}

  void StartElement(std::string_view name, const XmlAttributes& attributes) override {
    if (skipped_ > 0 || IsSkipped(name)) {
      ++skipped_;
    } else if (name == paragraph_ || name == heading_) {
      open_.emplace_back();
    } else if (open_.empty()) {
      return;  // outside paragraphs nothing is text
    } else if (name == space_) {
      Append(std::string(static_cast<std::size_t>(SpaceCount(attributes.Get(count_))), ' '));
    } else if (name == tab_) {
      Append(" ");
    } else if (name == lineBreak_) {
      EndLine();
    }
  }

  void EndElement(std::string_view name) override {
    if (skipped_ > 0) {
      --skipped_;
    } else if (name == paragraph_ || name == heading_) {
      EndLine();
      open_.pop_back();
    }
  }

  void Characters(std::string_view piece) override {
    if (skipped_ > 0 || open_.empty()) return;
    std::string text(piece);
    // White space in a paragraph is a blank, as a reader of the document sees it.
    std::replace_if(
        text.begin(), text.end(), [](char ch) { return ch == '\t' || ch == '\n' || ch == '\r'; },
        ' ');
    Append(text);
  }

 private:
  bool IsSkipped(std::string_view name) const {
    return name == citation_ || name == trackedChanges_ || name == annotation_;
  }

  static int SpaceCount(std::string_view value) {
    int count = 1;
    std::from_chars(value.data(), value.data() + value.size(), count);
    return std::clamp(count, 1, kMostSpaces);
  }

  void Append(std::string_view piece) {
    std::string& line = open_.back();
    if (text_.size + line.size() + piece.size() > maxText_) {
      failure = TextTooLarge(maxText_);
      return;
    }
    line += piece;
  }

  void EndLine() {
    if (failure.Ok()) failure = AddLine(text_, std::move(open_.back()), maxText_);
    open_.back().clear();
  }

  DocumentText& text_;
  std::uint64_t maxText_;
  std::vector<std::string> open_;  // the text of each paragraph open, the innermost last
  int skipped_ = 0;                // the depth inside an element whose text is no text
  const std::string paragraph_ = xml::Name(xml::kText, "p");
  const std::string heading_ = xml::Name(xml::kText, "h");
  const std::string space_ = xml::Name(xml::kText, "s");
  const std::string count_ = xml::Name(xml::kText, "c");
  const std::string tab_ = xml::Name(xml::kText, "tab");
  const std::string lineBreak_ = xml::Name(xml::kText, "line-break");
  const std::string citation_ = xml::Name(xml::kText, "note-citation");
  const std::string trackedChanges_ = xml::Name(xml::kText, "tracked-changes");
  const std::string annotation_ = xml::Name(xml::kOffice, "annotation");
};

// Takes the text of the first <dc:title> of "meta.xml".
class TitleHandler : public XmlHandler {
 public:
  void StartElement(std::string_view name, const XmlAttributes&) override {
    if (name == title_ && !found_) inTitle_ = found_ = true;
  }
  void EndElement(std::string_view name) override {
    if (name == title_) inTitle_ = false;
  }
  void Characters(std::string_view piece) override {
    if (inTitle_ && title.size() < kMaxTitle) title += piece;
  }
  std::string title;

 private:
  static constexpr std::size_t kMaxTitle = 4096;
  const std::string title_ = xml::Name(xml::kDc, "title");
  bool inTitle_ = false;
  bool found_ = false;
};

}  // namespace

Status OpenDocumentToText(const std::string& path, DocumentText& text, StopFlag stop,
                          const ConversionBounds& bounds) {
  text = {};
  DocumentArchive archive(bounds.inflated);
  if (Status opened = archive.Open(path); !opened.Ok()) return opened;
  std::string part;
  if (Status read = archive.Read("content.xml", part); !read.Ok()) return read;
  ContentHandler content(text, bounds.text);
  if (Status parsed = ParseXml(part, "content.xml", content, bounds.xmlDepth, stop); !parsed.Ok()) {
    return parsed;
  }
  if (!archive.Holds("meta.xml")) return {};
  if (Status read = archive.Read("meta.xml", part); !read.Ok()) return read;
  TitleHandler meta;
  if (Status parsed = ParseXml(part, "meta.xml", meta, bounds.xmlDepth, stop); !parsed.Ok()) {
    return parsed;
  }
  text.title = DocumentTitle(meta.title);
  return {};
}

}  // namespace tovl
