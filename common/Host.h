#pragma once
// The host: the one way the core talks to the person using the program. The windows, the
// command line and the tests each provide one. Every text crossing this interface is
// Windows-1252 (see common/Cp1252.h); a host converts where a person reads it.
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/LargeDisplay.h"

namespace tovl {

enum class MsgButtons { OK, OKCancel, YesNo };
enum class MsgIcon { None, Information, Exclamation, Critical, Question };
enum class MsgAnswer { OK, Cancel, Yes, No };

class Host {
 public:
  virtual ~Host() = default;

  // A message box: the text, its buttons and icon, its title; returns the button chosen.
  virtual MsgAnswer MsgBox(std::string_view text, MsgButtons buttons, MsgIcon icon,
                           std::string_view title) = 0;

  // Lets the interface process pending events. Cheap enough to call once per word: the host
  // looks at the clock only every few hundred calls and processes events at most once per
  // interval.
  void DoEvents() { DoEvents(1); }
  // Does what that many calls of DoEvents one after another do, for a loop that counts its
  // steps and lets them through at once.
  void DoEvents(std::uint64_t calls) {
    if (callsSinceClock_ + calls < callsPerClockLook_) {
      callsSinceClock_ += static_cast<std::uint32_t>(calls);
      return;
    }
    LookAtTheClock(calls);
  }
  // An operation starts at a person's click, just after the events were processed: the next
  // processing falls due an interval from now, so an operation quicker than that runs through.
  void RestartEventClock() { lastEvents_ = std::chrono::steady_clock::now(); }
  // How many times events were processed: flags read from the host can only have changed when
  // this has grown, so a loop may keep its own copies until then.
  std::uint64_t EventCount() const { return eventCount_; }

  // The outputs a long operation writes (progress labels, button captions) and reads back
  // (a caption that reads "Stop"), named after their control ("lblNowProcessingFile").
  virtual void SetText(std::string_view control, std::string_view text) = 0;
  virtual std::string Text(std::string_view control) const = 0;
  // Adds text at the end of a control's text (a results box that grows line by line).
  virtual void AppendText(std::string_view control, std::string_view text) {
    SetText(control, Text(control) + std::string(text));
  }

  // Window state a running operation polls: stop, quit and pause requests ("blnStopRun").
  virtual bool Flag(std::string_view name) const = 0;
  virtual void SetFlag(std::string_view name, bool value) = 0;

  // The large display window's text.
  virtual LargeDisplay& Display() = 0;

  // Opens a file with the program the system associates with it (a finished report); a host
  // that can tells the person when this fails.
  virtual void OpenFileWithProgram(const std::string& path) = 0;

 protected:
  virtual void ProcessEvents() = 0;
  // DoEvents(calls) once the calls reach the next look at the clock.
  void LookAtTheClock(std::uint64_t calls);
  std::chrono::milliseconds eventInterval_{40};
  std::uint32_t callsPerClockLook_ = 256;

 private:
  std::uint32_t callsSinceClock_ = 0;
  std::uint64_t eventCount_ = 0;
  std::chrono::steady_clock::time_point lastEvents_{};
};

namespace host_detail {
extern Host* currentHost;
[[noreturn]] void NoHost();
}  // namespace host_detail

// The host of this process. Set once by the front end (or a test) before any core call.
inline Host& CurrentHost() {
  if (host_detail::currentHost == nullptr) host_detail::NoHost();
  return *host_detail::currentHost;
}
void SetCurrentHost(Host* host);

// Shorthand for the common case of a box.
MsgAnswer MsgBox(std::string_view text, MsgButtons buttons, MsgIcon icon, std::string_view title);
inline void DoEvents() { CurrentHost().DoEvents(); }

}  // namespace tovl
