#pragma once
// The outcome of a reader or writer: ok, or a failure with its code and a text that says what
// went wrong. Each reader names its own codes (the compressor's kTruncatedFile, the DOCX
// reader's kDocxPartTooLarge, a system error number), so a code is read together with the call
// that gave it; a code that a caller or a stored file sees keeps its value. The text is the
// system's description or the reader's own words, and may be empty when the code says it all.
// The module controllers turn a failure into the message a person reads.
#include <cstdint>
#include <string>
#include <utility>

namespace tovl {

class [[nodiscard]] Status {
 public:
  // The code of a failure that only its text describes.
  static constexpr std::int32_t kFailed = -1;

  // Ok.
  Status() = default;
  // A failure; the code is never 0.
  Status(std::int32_t code, std::string text) : code_(code), text_(std::move(text)) {}
  // A failure that only its text describes.
  static Status Failure(std::string text) { return Status(kFailed, std::move(text)); }
  // A failed system call: its error number (never 0; EIO when the system gave none) and the
  // system's description of it.
  static Status FromErrorNumber(int errorNumber);

  bool Ok() const { return code_ == 0; }
  std::int32_t Code() const { return code_; }
  const std::string& Text() const { return text_; }

 private:
  std::int32_t code_ = 0;
  std::string text_;
};

}  // namespace tovl
