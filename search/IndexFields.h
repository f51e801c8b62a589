#pragma once
// Field-by-field reading of an expanded index text: fields are separated by a comma or a line
// end; a quoted field is one field whatever it holds, without its quotes; blanks around an
// unquoted field are dropped. A read that cannot be done throws IndexReadError with the
// description the load reports.
#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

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

  bool AtEnd() const { return pos_ >= text_.size(); }
  std::size_t Position() const { return pos_; }
  std::size_t Remaining() const { return text_.size() - std::min(pos_, text_.size()); }
  // The next field as text; valid until the text goes away.
  std::string_view ReadText();
  // The next field as a 32-bit number.
  std::int32_t ReadLong();
  // A whole record in the form the index run writes, a number and a quoted text (`17,"abbey"`)
  // and its line end, in one go; false, with nothing taken, where the text has another form.
  bool ReadNumberAndQuoted(std::int32_t& number, std::string_view& text);

 private:
  void SkipDelimiter();

  std::string_view text_;
  std::size_t pos_ = 0;
};

// The leading decimal number of a text (after blanks, with an optional sign) and the length of
// what it took; 0 and 0 when the text begins with no number.
struct LeadingNumber {
  std::int64_t value = 0;
  std::size_t length = 0;
};
LeadingNumber ReadLeadingNumber(std::string_view text);

}  // namespace tovl
