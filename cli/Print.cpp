#include "cli/Print.h"

#include <signal.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "common/Cp1252.h"

namespace tovl {
namespace {

// The marks around a run of a path's own bytes in a text: shift out, shift in.
constexpr char kRunStart = '\x0e';
constexpr char kRunEnd = '\x0f';

constexpr char32_t kMalformed = 0xFFFD;  // what DecodeUtf8 gives for a byte that is not UTF-8

// The error of the first write to stdout that failed; 0 while none did.
int firstWriteError = 0;

// C0, DEL and C1.
bool IsControl(char32_t codePoint) {
  return codePoint < 0x20 || (codePoint >= 0x7F && codePoint < 0xA0);
}

void AppendEscaped(std::string& out, char32_t codePoint) {
  char escaped[5];
  std::snprintf(escaped, sizeof escaped, "\\x%02x", static_cast<unsigned>(codePoint));
  out += escaped;
}

// Whether the control character at `i` is a line end or a tab, which the texts hold as text.
bool IsLayout(std::string_view text, std::size_t i) {
  return text[i] == '\n' || text[i] == '\t' ||
         (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n');
}

// Whether a byte can be in a run of a marked path: only bytes of characters the code page lacks,
// which are never ASCII.
bool CanBeInRun(char c) { return static_cast<unsigned char>(c) >= 0x80; }

// The length of the run of a marked path that begins at text[i], its marks included; 0 when none
// begins there.
std::size_t MarkedRunLength(std::string_view text, std::size_t i) {
  if (text[i] != kRunStart) return 0;
  std::size_t end = i + 1;
  while (end < text.size() && CanBeInRun(text[end])) ++end;
  const bool closed = end > i + 1 && end < text.size() && text[end] == kRunEnd;
  return closed ? end + 1 - i : 0;
}

void AppendPathBytes(std::string& out, std::string_view path) {
  for (std::size_t i = 0; i < path.size();) {
    const std::size_t start = i;
    const char32_t codePoint = DecodeUtf8(path, i);
    if (codePoint == kMalformed && i - start == 1) {
      AppendEscaped(out, static_cast<unsigned char>(path[start]));
    } else if (IsControl(codePoint)) {
      AppendEscaped(out, codePoint);
    } else {
      out += path.substr(start, i - start);
    }
  }
}

// Ends the program by SIGPIPE when `error` tells that the reader closed the pipe; otherwise
// keeps the error when it is the first.
void WriteFailed(int error) {
  if (error == EPIPE) {
    signal(SIGPIPE, SIG_DFL);
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    sigprocmask(SIG_UNBLOCK, &pipe, nullptr);
    raise(SIGPIPE);
  }
  if (firstWriteError == 0) firstWriteError = error != 0 ? error : EIO;
}

void Write(const std::string& text) {
  errno = 0;
  if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size()) WriteFailed(errno);
}

}  // namespace

std::string MarkedPath(std::string_view path) {
  std::string out;
  bool inRun = false;
  for (std::size_t i = 0; i < path.size();) {
    const std::size_t start = i;
    const char32_t codePoint = DecodeUtf8(path, i);
    const char held = UnicodeToCp1252(codePoint);
    const bool lacking = held == '?' && codePoint != U'?';
    if (lacking != inRun) out += lacking ? kRunStart : kRunEnd;
    inRun = lacking;
    if (lacking) {
      out += path.substr(start, i - start);
    } else {
      out += held;
    }
  }
  if (inRun) out += kRunEnd;
  return out;
}

std::string TerminalText(std::string_view cp1252Text) {
  std::string out;
  std::size_t converted = 0;  // the text before it is in `out`
  const auto convertUpTo = [&](std::size_t end) {
    out += Cp1252ToUtf8(cp1252Text.substr(converted, end - converted));
  };
  for (std::size_t i = 0; i < cp1252Text.size();) {
    const char32_t codePoint = Cp1252ToUnicode(static_cast<unsigned char>(cp1252Text[i]));
    if (const std::size_t run = MarkedRunLength(cp1252Text, i)) {
      convertUpTo(i);
      AppendPathBytes(out, cp1252Text.substr(i + 1, run - 2));
      converted = i += run;
    } else if (IsControl(codePoint) && !IsLayout(cp1252Text, i)) {
      convertUpTo(i);
      AppendEscaped(out, codePoint);
      converted = ++i;
    } else {
      ++i;
    }
  }
  convertUpTo(cp1252Text.size());
  return out;
}

void Print(std::string_view cp1252Text) { Write(TerminalText(cp1252Text)); }

void PrintPath(std::string_view path) {
  std::string out;
  AppendPathBytes(out, path);
  Write(out);
}

int FinishOutput() {
  errno = 0;
  if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) WriteFailed(errno);
  return firstWriteError;
}

}  // namespace tovl
