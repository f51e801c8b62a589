/*
 * Scans a file's head for a UTF-8 declaration as its bytes arrive. HeadPart cuts each block where
 * the counted lines end, Take appends that part to a window and searches it, then keeps only the
 * window's last kOverlap bytes so a text split between blocks is still found whole.
 */
#include "doctext/Utf8HeadScan.h"

#include <algorithm>
#include <functional>

namespace tovl {
namespace {

constexpr std::string_view kCharset = "charset=";
constexpr std::string_view kUtf8 = "UTF-8";
constexpr std::string_view kQuotedUtf8 = "\"UTF-8\"";
constexpr std::string_view kPunctuationLead = "\xE2\x80";
// What a search must see again of the bytes before: one byte short of the longest text.
constexpr std::size_t kOverlap = kCharset.size() + kQuotedUtf8.size() - 1;

bool HoldsDeclaration(std::string_view text) {
  if (text.find(kPunctuationLead) != std::string_view::npos) return true;
  static const std::boyer_moore_horspool_searcher charset(kCharset.begin(), kCharset.end());
  for (auto it = std::search(text.begin(), text.end(), charset); it != text.end();
       it = std::search(it + 1, text.end(), charset)) {
    const std::string_view rest =
        text.substr(static_cast<std::size_t>(it - text.begin()) + kCharset.size());
    if (rest.starts_with(kUtf8) || rest.starts_with(kQuotedUtf8)) return true;
  }
  return false;
}

}  // namespace

std::size_t Utf8HeadScan::HeadPart(std::string_view block) {
  std::size_t pos = 0;
  while (pos < block.size()) {
    // The CR ended the previous block, so this LF ends the same line, not an empty one.
    if (afterCr_ && block[pos] == '\n') ++pos;  // the LF of a CR LF line end
    afterCr_ = false;
    const std::size_t cr = block.find('\r', pos);
    if (cr == std::string_view::npos) {
      lineHasText_ = lineHasText_ || pos < block.size();
      return block.size();
    }
    // A line with no bytes is not counted; lineHasText_ carries a line begun in an earlier block.
    if (lineHasText_ || cr > pos) --linesLeft_;
    lineHasText_ = false;
    afterCr_ = true;
    pos = cr + 1;
    if (linesLeft_ <= 0) {
      done_ = true;
      // With one line left, the block "ab\rcd" gives 2: the CR and what follows are outside the
      // head.
      return cr;
    }
  }
  return block.size();
}

bool Utf8HeadScan::Take(std::string_view bytes) {
  if (done_) return false;
  const std::size_t headPart = HeadPart(bytes);
  window_.append(bytes.substr(0, headPart));
  if (HoldsDeclaration(window_)) {
    declared_ = done_ = true;
    return false;
  }
  // The last kOverlap bytes are kept so that a text cut by the block end is searched whole with
  // the next block.
  window_.erase(0, window_.size() - std::min(window_.size(), kOverlap));
  return !done_;
}

}  // namespace tovl
