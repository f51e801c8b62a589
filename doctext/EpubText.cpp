/*
 * Converts an EPUB to text in three stages of archive reads. The container part gives the package
 * document's path. The package gives the title, the manifest and the spine. Each spine chapter
 * with an HTML media type is then read in order and added as markup lines. The two handlers only
 * collect what ParseXml reports to them; every decision is made in EpubToText.
 */
#include "doctext/EpubText.h"

#include <map>
#include <set>
#include <vector>

#include "doctext/ArchivePath.h"
#include "doctext/DocumentArchive.h"
#include "doctext/MarkupText.h"
#include "doctext/XmlNames.h"
#include "doctext/XmlParser.h"

namespace tovl {
namespace {

constexpr std::string_view kContainerPart = "META-INF/container.xml";

// Takes the path of the first <rootfile> of the container.
class ContainerHandler : public XmlHandler {
 public:
  void StartElement(std::string_view name, const XmlAttributes& attributes) override {
    // Only the first rootfile with a path counts. Names are compared in the namespaced form that
    // xml::Name builds.
    if (name == rootFile_ && packagePath.empty()) packagePath = attributes.Get("full-path");
  }
  void EndElement(std::string_view) override {}
  void Characters(std::string_view) override {}
  std::string packagePath;

 private:
  const std::string rootFile_ = xml::Name(xml::kContainer, "rootfile");
};

// Takes the first title, the manifest and the spine of the package document.
class PackageHandler : public XmlHandler {
 public:
  struct Item {
    std::string href;
    std::string mediaType;
  };

  void StartElement(std::string_view name, const XmlAttributes& attributes) override {
    // titleFound_ makes only the first dc:title collect text, even when more follow.
    if (name == title_ && !titleFound_) {
      inTitle_ = titleFound_ = true;
    } else if (name == item_) {
      // emplace keeps the first item when an id is repeated.
      manifest.emplace(attributes.Get("id"), Item{std::string(attributes.Get("href")),
                                                  std::string(attributes.Get("media-type"))});
    } else if (name == itemRef_) {
      spine.emplace_back(attributes.Get("idref"));
    }
  }
  void EndElement(std::string_view name) override {
    if (name == title_) inTitle_ = false;
  }
  void Characters(std::string_view piece) override {
    // Text may come in several pieces. The size is checked before appending, so the title can pass
    // kMaxTitle by at most one piece.
    if (inTitle_ && title.size() < kMaxTitle) title += piece;
  }

  std::string title;
  std::map<std::string, Item, std::less<>> manifest;  // by id
  std::vector<std::string> spine;                     // the ids of the chapters in order

 private:
  static constexpr std::size_t kMaxTitle = 4096;
  const std::string title_ = xml::Name(xml::kDc, "title");
  const std::string item_ = xml::Name(xml::kPackage, "item");
  const std::string itemRef_ = xml::Name(xml::kPackage, "itemref");
  bool inTitle_ = false;
  bool titleFound_ = false;
};

// Any media type containing "html" counts, e.g. "application/xhtml+xml" or "text/html".
bool IsHtml(std::string_view mediaType) { return mediaType.find("html") != std::string_view::npos; }

Status Outside(std::string_view reference) {
  return Status(kDocumentUnreadable,
                std::string("The path \"").append(reference).append("\" leaves the archive."));
}

}  // namespace

Status EpubToText(const std::string& path, DocumentText& text, StopFlag stop,
                  const ConversionBounds& bounds) {
  // Emptied first, so lines of an earlier conversion never mix in. A failure part-way leaves the
  // lines added so far.
  text = {};
  DocumentArchive archive(bounds.inflated);
  if (Status opened = archive.Open(path); !opened.Ok()) return opened;
  std::string part;
  if (Status read = archive.Read(kContainerPart, part); !read.Ok()) return read;
  ContainerHandler container;
  if (Status parsed = ParseXml(part, kContainerPart, container, bounds.xmlDepth, stop);
      !parsed.Ok()) {
    return parsed;
  }
  // The container's path is resolved from the archive root. A path that ArchivePath refuses fails
  // the whole document.
  const std::optional<std::string> packagePath = ArchivePath("", container.packagePath);
  if (!packagePath) return Outside(container.packagePath);
  if (Status read = archive.Read(*packagePath, part); !read.Ok()) return read;
  PackageHandler package;
  if (Status parsed = ParseXml(part, *packagePath, package, bounds.xmlDepth, stop); !parsed.Ok()) {
    return parsed;
  }
  text.title = DocumentTitle(package.title);

  // Chapter hrefs are resolved relative to the package document's folder.
  const std::string_view folder = ArchiveFolder(*packagePath);
  std::set<std::string> read;
  for (const std::string& id : package.spine) {
    // The stop flag is checked once per spine entry, as well as inside ParseXml.
    if (StopRequested(stop)) return Status(kDocumentStopped, "");
    const auto item = package.manifest.find(id);
    // Unknown ids and non-HTML items are passed over.
    if (item == package.manifest.end() || !IsHtml(item->second.mediaType)) continue;
    const std::optional<std::string> chapter = ArchivePath(folder, item->second.href);
    if (!chapter) return Outside(item->second.href);
    // insert runs before Holds, so a chapter listed twice is looked at once, even when the archive
    // lacks it.
    if (!read.insert(*chapter).second || !archive.Holds(*chapter)) continue;
    if (Status got = archive.Read(*chapter, part); !got.Ok()) return got;
    // Fails once the text passes bounds.text, which ends the conversion with that code.
    if (Status added = AddMarkupLines(part, text, bounds.text); !added.Ok()) return added;
  }
  return {};
}

}  // namespace tovl
