/*
 * Extracts a PDF's text with MuPDF under a memory bound and a stop flag. A Context routes MuPDF's
 * allocations through Allocate, Reallocate and Free, which count bytes in an Allocations record,
 * mark it refused past the bound and turn a stop into an abort in the cookie that page runs watch.
 * PdfToText opens the document, checks the password and the page count, reads the title, then adds
 * each page's lines, checking the cookie and the refused flag after every page.
 */
#include "doctext/PdfText.h"

#include <mupdf/fitz.h>
#include <mupdf/pdf.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace tovl {
namespace {

constexpr int kMaxTitle = 4096;

// MuPDF's allocations, counted: one past the bound fails, and MuPDF then gives up what it was
// doing. Each allocation also looks at the stop flag, so a long page ends soon after a stop.
struct Allocations {
  StopFlag stop;
  std::size_t most;
  // Handed to fz_run_page; Allocate sets its abort field when a stop is requested.
  fz_cookie cookie{};
  // Bytes handed out now, headers excluded; never above most.
  std::size_t bytes = 0;
  // Stays set after a refusal, so the caller can tell running out of the bound from other
  // failures.
  bool refused = false;
};

// Each block begins with its size, in a header that keeps the block aligned.
constexpr std::size_t kHeader = alignof(std::max_align_t);

void* Allocate(void* user, std::size_t size) {
  auto& allocations = *static_cast<Allocations*>(user);
  if (StopRequested(allocations.stop)) allocations.cookie.abort = 1;
  // Compared as a difference so bytes + size cannot overflow: with most 100 and bytes 90, a
  // request of 20 is refused. A stop does not refuse this allocation; MuPDF sees it in the cookie.
  if (size > allocations.most - allocations.bytes) {
    allocations.refused = true;
    return nullptr;
  }
  // A failed malloc returns null without marking the request refused.
  auto* block = static_cast<char*>(std::malloc(size + kHeader));
  if (block == nullptr) return nullptr;
  std::memcpy(block, &size, sizeof size);
  allocations.bytes += size;
  return block + kHeader;
}

void Free(void* user, void* pointer) {
  if (pointer == nullptr) return;
  char* block = static_cast<char*>(pointer) - kHeader;
  std::size_t size = 0;
  std::memcpy(&size, block, sizeof size);
  static_cast<Allocations*>(user)->bytes -= size;
  std::free(block);
}

void* Reallocate(void* user, void* pointer, std::size_t size) {
  // The new block is taken before the old is freed, so both count against the bound for a moment;
  // when it is refused the old block is left as it was.
  if (pointer == nullptr) return Allocate(user, size);
  std::size_t old = 0;
  std::memcpy(&old, static_cast<char*>(pointer) - kHeader, sizeof old);
  void* moved = Allocate(user, size);
  if (moved == nullptr) return nullptr;
  std::memcpy(moved, pointer, std::min(old, size));
  Free(user, pointer);
  return moved;
}

// Silences MuPDF's messages; errors still arrive in the fz_catch blocks.
void Quiet(void*, const char*) {}

// A context of MuPDF's for one conversion, on the thread that converts.
class Context {
 public:
  // MuPDF's cache of decoded objects takes at most an eighth of the memory allowed.
  explicit Context(Allocations& allocations)
      : allocator_{&allocations, Allocate, Reallocate, Free},
        ctx_(fz_new_context(&allocator_, nullptr, allocations.most / 8)) {
    if (ctx_ == nullptr) return;
    fz_set_warning_callback(ctx_, Quiet, nullptr);
    fz_set_error_callback(ctx_, Quiet, nullptr);
  }
  ~Context() {
    if (ctx_ != nullptr) fz_drop_context(ctx_);
  }
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;
  fz_context* get() const { return ctx_; }

 private:
  // Declared before ctx_ so it exists when fz_new_context is given its address.
  fz_alloc_context allocator_;
  fz_context* ctx_;
};

// The document opened, or null; MuPDF's reason in `error`.
fz_document* OpenPdf(fz_context* ctx, const char* path, char* error, std::size_t size) {
  // volatile because fz_try is built on setjmp: a local set inside it and read after a throw must
  // not live only in a register.
  fz_document* volatile doc = nullptr;
  fz_try(ctx) { doc = &pdf_open_document(ctx, path)->super; }
  fz_catch(ctx) { std::snprintf(error, size, "%s", fz_caught_message(ctx)); }
  return doc;
}

// Whether the document can be read without a password (an empty one is tried).
bool Unlocked(fz_context* ctx, fz_document* doc) {
  volatile bool unlocked = false;
  fz_try(ctx) {
    unlocked = !fz_needs_password(ctx, doc) || fz_authenticate_password(ctx, doc, "") != 0;
  }
  // An error while checking counts as locked.
  fz_catch(ctx) {}
  return unlocked;
}

int PageCount(fz_context* ctx, fz_document* doc) {
  // Stays -1 when counting throws, which PdfToText reports as unreadable.
  volatile int count = -1;
  fz_try(ctx) { count = fz_count_pages(ctx, doc); }
  fz_catch(ctx) {}
  return count;
}

// The text of page `number`, or null when it cannot be read.
fz_stext_page* PageText(fz_context* ctx, fz_document* doc, int number, fz_cookie* cookie) {
  fz_page* volatile page = nullptr;
  fz_stext_page* volatile text = nullptr;
  fz_device* volatile device = nullptr;
  fz_try(ctx) {
    page = fz_load_page(ctx, doc, number);
    text = fz_new_stext_page(ctx, fz_bound_page(ctx, page));
    device = fz_new_stext_device(ctx, text, nullptr);
    fz_run_page(ctx, page, device, fz_identity, cookie);
    fz_close_device(ctx, device);
  }
  // Runs on success and failure alike, so only the text page leaves this function.
  fz_always(ctx) {
    fz_drop_device(ctx, device);
    fz_drop_page(ctx, page);
  }
  fz_catch(ctx) {
    fz_drop_stext_page(ctx, text);
    text = nullptr;
  }
  return text;
}

std::string Title(fz_context* ctx, fz_document* doc) {
  char title[kMaxTitle] = "";
  fz_try(ctx) {
    if (fz_lookup_metadata(ctx, doc, FZ_META_INFO_TITLE, title, sizeof title) < 0) title[0] = 0;
  }
  fz_catch(ctx) { title[0] = 0; }
  return DocumentTitle(title);
}

Status AddPageLines(fz_stext_page* page, DocumentText& text, std::uint64_t maxText) {
  std::string line;
  char utf8[FZ_UTFMAX];
  for (const fz_stext_block* block = page->first_block; block != nullptr; block = block->next) {
    // Image blocks and other non-text blocks add nothing.
    if (block->type != FZ_STEXT_BLOCK_TEXT) continue;
    for (const fz_stext_line* l = block->u.t.first_line; l != nullptr; l = l->next) {
      line.clear();
      for (const fz_stext_char* ch = l->first_char; ch != nullptr; ch = ch->next) {
        // fz_runetochar writes the character as UTF-8 and returns its byte count.
        line.append(utf8, static_cast<std::size_t>(fz_runetochar(utf8, ch->c)));
      }
      if (Status added = AddLine(text, line, maxText); !added.Ok()) return added;
    }
  }
  return {};
}

class Document {
 public:
  Document(fz_context* ctx, fz_document* doc) : ctx_(ctx), doc_(doc) {}
  // PdfToText declares this after the Context, so the document is dropped while its context is
  // still alive.
  ~Document() { fz_drop_document(ctx_, doc_); }
  Document(const Document&) = delete;
  Document& operator=(const Document&) = delete;

 private:
  fz_context* ctx_;
  fz_document* doc_;
};

Status OutOfMemory(std::size_t most) {
  return Status(kDocumentTooLarge, "Reading the document needs more than " + std::to_string(most) +
                                       " bytes of memory.");
}

}  // namespace

Status PdfToText(const std::string& path, DocumentText& text, StopFlag stop,
                 const ConversionBounds& bounds) {
  text = {};
  // Declared before the Context, which keeps its address in the allocator, so it outlives every
  // MuPDF allocation.
  Allocations allocations{stop, bounds.pdfMemory};
  const Context context(allocations);
  fz_context* ctx = context.get();
  if (ctx == nullptr) return OutOfMemory(bounds.pdfMemory);
  char error[256] = "";
  fz_document* doc = OpenPdf(ctx, path.c_str(), error, sizeof error);
  if (doc == nullptr) {
    // An open that failed after a refused allocation is reported as too large, not unreadable.
    if (allocations.refused) return OutOfMemory(bounds.pdfMemory);
    return Status(kDocumentUnreadable,
                  std::string("The document cannot be opened: ") + error + ".");
  }
  const Document document(ctx, doc);
  if (!Unlocked(ctx, doc)) return Status(kDocumentEncrypted, "The document is encrypted.");
  const int pages = PageCount(ctx, doc);
  if (pages < 0) return Status(kDocumentUnreadable, "The document's pages cannot be found.");
  // Checked before any page is read, so an oversized document costs only the open.
  if (pages > bounds.pages) {
    return Status(kDocumentTooLarge,
                  "The document has more than " + std::to_string(bounds.pages) + " pages.");
  }
  text.title = Title(ctx, doc);
  for (int number = 0; number < pages; ++number) {
    if (StopRequested(stop)) return Status(kDocumentStopped, "");
    fz_stext_page* page = PageText(ctx, doc, number, &allocations.cookie);
    // The abort and refused checks come before the null check, since a stopped or starved page may
    // return null.
    if (allocations.cookie.abort != 0) {
      fz_drop_stext_page(ctx, page);
      return Status(kDocumentStopped, "");
    }
    if (allocations.refused) {
      fz_drop_stext_page(ctx, page);
      return OutOfMemory(bounds.pdfMemory);
    }
    // Any other unreadable page is passed over.
    if (page == nullptr) continue;
    const Status added = AddPageLines(page, text, bounds.text);
    fz_drop_stext_page(ctx, page);
    if (!added.Ok()) return added;
  }
  return {};
}

}  // namespace tovl
