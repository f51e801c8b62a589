/*
 * Splits an expanded index text into fields separated by commas or line ends, keeping one read
 * position that every read moves past the field and its delimiter. ReadText handles quoted and
 * unquoted fields. ReadLong checks through ReadLeadingNumber that a field is wholly a 32-bit
 * number. ReadNumberAndQuoted takes the usual record shape in one pass or leaves the position
 * untouched.
 */
#include "search/IndexFields.h"

#include <charconv>
#include <limits>

namespace tovl {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool EndsField(char c) { return c == ',' || c == '\r' || c == '\n'; }

}  // namespace

// Passes the comma or the line end after a field, and anything before it.
void IndexFields::SkipDelimiter() {
  while (pos_ < text_.size() && !EndsField(text_[pos_])) ++pos_;
  if (pos_ >= text_.size()) return;
  // A CR LF pair counts as one delimiter, and so does a lone CR or LF.
  if (text_[pos_] == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n') ++pos_;
  ++pos_;
}

std::string_view IndexFields::ReadText() {
  // Line ends between records belong to no field.
  while (pos_ < text_.size() &&
         (IsBlank(text_[pos_]) || text_[pos_] == '\r' || text_[pos_] == '\n')) {
    ++pos_;
  }
  if (AtEnd()) throw IndexReadError(kInputPastEnd);
  std::string_view field;
  if (text_[pos_] == '"') {
    const std::size_t start = pos_ + 1;
    const std::size_t close = text_.find('"', start);
    // An unclosed quote runs the field to the end of the text.
    const std::size_t end = close == std::string_view::npos ? text_.size() : close;
    field = text_.substr(start, end - start);
    pos_ = close == std::string_view::npos ? end : close + 1;
  } else {
    const std::size_t start = pos_;
    while (pos_ < text_.size() && !EndsField(text_[pos_])) ++pos_;
    std::size_t end = pos_;
    while (end > start && IsBlank(text_[end - 1])) --end;
    field = text_.substr(start, end - start);
  }
  // After a quoted field, anything up to the next comma or line end is skipped: `"ab"x,` gives ab.
  SkipDelimiter();
  return field;
}

std::int32_t IndexFields::ReadLong() {
  const std::string_view field = ReadText();
  const LeadingNumber number = ReadLeadingNumber(field);
  // The number must fill the whole field: "12" passes, while "12x" or an empty field is a type
  // mismatch.
  if (number.length == 0 || number.length != field.size()) throw IndexReadError(kTypeMismatch);
  if (number.value > std::numeric_limits<std::int32_t>::max() ||
      number.value < std::numeric_limits<std::int32_t>::min()) {
    throw IndexReadError(kOverflow);
  }
  return static_cast<std::int32_t>(number.value);
}

bool IndexFields::ReadNumberAndQuoted(std::int32_t& number, std::string_view& text) {
  std::size_t p = pos_;
  std::int32_t value = 0;
  const std::size_t digitsStart = p;
  // Nine digits at most, so that the value cannot overflow.
  while (p < text_.size() && p - digitsStart < 9 && text_[p] >= '0' && text_[p] <= '9') {
    value = value * 10 + (text_[p++] - '0');
  }
  // The digits must be followed directly by a comma and an opening quote. A tenth digit fails here
  // too, which leaves longer numbers to ReadLong's overflow test.
  if (p == digitsStart || p + 2 > text_.size() || text_[p] != ',' || text_[p + 1] != '"')
    return false;
  const std::size_t start = p + 2;
  const std::size_t close = text_.find('"', start);
  if (close == std::string_view::npos || close + 3 > text_.size() || text_[close + 1] != '\r' ||
      text_[close + 2] != '\n') {
    return false;
  }
  // Nothing was changed before this point, so a false return leaves pos_ where it was.
  number = value;
  text = text_.substr(start, close - start);
  pos_ = close + 3;
  return true;
}

LeadingNumber ReadLeadingNumber(std::string_view text) {
  std::size_t pos = 0;
  while (pos < text.size() && IsBlank(text[pos])) ++pos;
  bool negative = false;
  if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) {
    negative = text[pos] == '-';
    ++pos;
  }
  std::int64_t magnitude = 0;
  const char* first = text.data() + pos;
  const auto [last, error] = std::from_chars(first, text.data() + text.size(), magnitude);
  if (last == first) return {};
  if (error == std::errc::result_out_of_range) {
    // An out-of-range magnitude is clamped to the int64 maximum, which ReadLong then reports as an
    // overflow.
    magnitude = std::numeric_limits<std::int64_t>::max();
  }
  // The length counts from the start of the text, blanks and sign included: " -42" gives -42 and
  // 4.
  return {negative ? -magnitude : magnitude, static_cast<std::size_t>(last - text.data())};
}

}  // namespace tovl
