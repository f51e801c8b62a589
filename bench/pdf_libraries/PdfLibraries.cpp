// Converts PDF files to text with one of the two PDF libraries the program could read PDF with,
// for comparing them (bench/pdf_libraries/compare.sh): the text of each file goes to OUT/NAME.txt,
// and a line per file on stdout gives its seconds and whether it was read.
//   pdf_libraries poppler|mupdf OUT FILE...
#include <mupdf/fitz.h>
#include <poppler/cpp/poppler-document.h>
#include <poppler/cpp/poppler-global.h>
#include <poppler/cpp/poppler-page.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

// Returns false when the file cannot be loaded or is locked. Otherwise it appends each page's text
// as UTF-8 followed by a newline and skips any page that cannot be created. The unique_ptrs own
// the document and its pages.
bool PopplerText(const std::string& path, std::string& text) {
  std::unique_ptr<poppler::document> doc(poppler::document::load_from_file(path));
  if (!doc || doc->is_locked()) return false;
  for (int i = 0; i < doc->pages(); ++i) {
    std::unique_ptr<poppler::page> page(doc->create_page(i));
    if (!page) continue;
    const poppler::byte_array bytes =
        page->text(poppler::rectf(), poppler::page::non_raw_non_physical_layout).to_utf8();
    text.append(bytes.begin(), bytes.end());
    text += '\n';
  }
  return true;
}

// fz_runetochar returns how many bytes it wrote, and only those bytes are appended.
void AppendUtf8(std::string& text, int c) {
  char buffer[8];
  const int n = fz_runetochar(buffer, c);
  text.append(buffer, static_cast<std::size_t>(n));
}

// fz_var keeps doc usable in the fz_always and fz_catch blocks after a throw. Any failure,
// including a document that needs a password, makes the result false, but text already appended
// stays in text.
bool MupdfText(fz_context* ctx, const std::string& path, std::string& text) {
  fz_document* doc = nullptr;
  bool read = true;
  fz_var(doc);
  fz_try(ctx) {
    doc = fz_open_document(ctx, path.c_str());
    if (fz_needs_password(ctx, doc)) fz_throw(ctx, FZ_ERROR_GENERIC, "encrypted");
    const int pages = fz_count_pages(ctx, doc);
    for (int i = 0; i < pages; ++i) {
      // Only text blocks are read, and each of their lines ends with a newline, so image blocks
      // add nothing.
      fz_stext_page* st = fz_new_stext_page_from_page_number(ctx, doc, i, nullptr);
      for (fz_stext_block* b = st->first_block; b != nullptr; b = b->next) {
        if (b->type != FZ_STEXT_BLOCK_TEXT) continue;
        for (fz_stext_line* line = b->u.t.first_line; line != nullptr; line = line->next) {
          for (fz_stext_char* ch = line->first_char; ch != nullptr; ch = ch->next) {
            AppendUtf8(text, ch->c);
          }
          text += '\n';
        }
      }
      fz_drop_stext_page(ctx, st);
    }
  }
  fz_always(ctx) { fz_drop_document(ctx, doc); }
  fz_catch(ctx) { read = false; }
  return read;
}

// Both callbacks discard the libraries' warning and error messages.
void Quiet(void*, const char*) {}
void QuietPoppler(const std::string&, void*) {}

}  // namespace

// Exits with 2 after the usage line when fewer than three arguments follow the program name. Any
// library name other than "mupdf" selects Poppler.
int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s poppler|mupdf OUT FILE...\n", argv[0]);
    return 2;
  }
  const std::string library = argv[1];
  const std::filesystem::path out = argv[2];
  std::filesystem::create_directories(out);
  poppler::set_debug_error_function(QuietPoppler, nullptr);
  fz_context* ctx = fz_new_context(nullptr, nullptr, FZ_STORE_DEFAULT);
  fz_set_warning_callback(ctx, Quiet, nullptr);
  fz_set_error_callback(ctx, Quiet, nullptr);
  fz_register_document_handlers(ctx);
  double total = 0;
  for (int i = 3; i < argc; ++i) {
    const std::string path = argv[i];
    std::string text;
    // The timing covers only the conversion; writing the text file comes after.
    const auto start = std::chrono::steady_clock::now();
    const bool read = library == "mupdf" ? MupdfText(ctx, path, text) : PopplerText(path, text);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    total += seconds;
    // The output name is the input's base name plus ".txt", so "a/b.pdf" becomes OUT/b.pdf.txt,
    // and inputs with the same base name write to the same file.
    std::ofstream(out / (std::filesystem::path(path).filename().string() + ".txt")) << text;
    // One line per file: its seconds to four places, "read" or "failed", then its path.
    std::printf("%.4f %s %s\n", seconds, read ? "read" : "failed", path.c_str());
  }
  std::printf("%.3f total\n", total);
  fz_drop_context(ctx);
  return 0;
}
