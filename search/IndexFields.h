#pragma once
// Field-by-field reading of an expanded index text: fields are separated by a comma or a line
// end; a quoted field is one field whatever it holds, without its quotes; blanks around an
// unquoted field are dropped. A read that cannot be done throws IndexReadError with the
// description the load reports. The text may still be growing (being expanded on another
// thread): a read that comes to the end of what is there waits for more and is done again, so
// every read gives what it would give on the whole text.
#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "common/GrowingText.h"

namespace tovl {

struct IndexReadError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The descriptions of the read errors.
inline constexpr const char* kOverflow = "Overflow";
inline constexpr const char* kSubscriptOutOfRange = "Subscript out of range";
inline constexpr const char* kTypeMismatch = "Type mismatch";
inline constexpr const char* kInputPastEnd = "Input past end of file";

class IndexFields {
 public:
  explicit IndexFields(std::string_view text, std::size_t position = 0)
      : text_(text), pos_(position) {}
  // Reads a text while it grows.
  explicit IndexFields(GrowingText& growing) : growing_(&growing) {}

  bool AtEnd();
  std::size_t Position() const { return pos_; }
  // At most what is left to read (while the text grows, what its bound leaves).
  std::size_t Remaining() const {
    const std::size_t end = growing_ != nullptr ? bound_ : text_.size();
    return end - std::min(pos_, end);
  }
  // The next field as text; valid until the text goes away.
  std::string_view ReadText();
  // The next field as a 32-bit number.
  std::int32_t ReadLong();
  // A whole record in the form the index run writes, a number and a quoted text (`17,"abbey"`)
  // and its line end, in one go; false, with nothing taken, where the text has another form.
  bool ReadNumberAndQuoted(std::int32_t& number, std::string_view& text);

 private:
  void SkipLineEnds();
  void SkipDelimiter();
  std::string_view ReadFieldHere();
  // Waits for more of a growing text.
  void Grow();

  std::string_view text_;
  std::size_t pos_ = 0;
  GrowingText* growing_ = nullptr;  // while the text is still growing
  std::size_t bound_ = 0;
};

// The leading decimal number of a text (after blanks, with an optional sign) and the length of
// what it took; 0 and 0 when the text begins with no number.
struct LeadingNumber {
  std::int64_t value = 0;
  std::size_t length = 0;
};
LeadingNumber ReadLeadingNumber(std::string_view text);

}  // namespace tovl
