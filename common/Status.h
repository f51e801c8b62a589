#pragma once
// The outcome of a reader or writer: ok, or a failure with its code and a text that says what
// went wrong. Each reader names its own codes (the compressor's kTruncatedFile, the DOCX
// reader's kDocxPartTooLarge, a system error number), so a code is read together with the call
// that gave it; a code that a caller or a stored file sees keeps its value. A reader whose codes
// are an enum of its own makes its failures from that enum, and they are asked with Is(), which
// never takes another reader's code of the same number for one of them. The text is the
// system's description or the reader's own words, and may be empty when the code says it all.
// The module controllers turn a failure into the message a person reads.
#include <cstdint>
#include <string>
#include <type_traits>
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
  // A failure with a code of a reader's own enum, whose codes are never 0.
  template <typename Code>
  requires std::is_enum_v<Code> Status(Code code, std::string text)
      : code_(static_cast<std::int32_t>(code)), enum_(&kEnumTag<Code>), text_(std::move(text)) {}
  // A failed system call: its error number (never 0; EIO when the system gave none) and the
  // system's description of it.
  static Status FromErrorNumber(int errorNumber);

  bool Ok() const { return code_ == 0; }
  std::int32_t Code() const { return code_; }
  // Whether this is the failure `code` of the reader whose enum it is of.
  template <typename Code>
  requires std::is_enum_v<Code>
  bool Is(Code code) const {
    return enum_ == &kEnumTag<Code> && code_ == static_cast<std::int32_t>(code);
  }
  const std::string& Text() const { return text_; }

 private:
  // One for each enum of codes; its address tells the enum.
  template <typename Code>
  static constexpr char kEnumTag = 0;

  std::int32_t code_ = 0;
  const char* enum_ = nullptr;  // the enum of the code, none for a plain number
  std::string text_;
};

}  // namespace tovl
