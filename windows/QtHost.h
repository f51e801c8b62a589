#pragma once
// The host of the windows: message boxes are real boxes, the texts a running operation writes go
// to the controls of that name in the program's windows, and the large display is the large
// display window. The shared windows (large display, pop-up) are made on first use and live as
// long as the host; closing one hides it, so a caller still writing to it never loses it.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "modules/BasicHost.h"

class QPlainTextEdit;

namespace tovl {

class frmLargeDisplay;
class frmPopUp;

class QtHost : public BasicHost {
 public:
  // A QApplication must exist for as long as the host.
  QtHost();
  ~QtHost() override;
  QtHost(const QtHost&) = delete;
  QtHost& operator=(const QtHost&) = delete;

  MsgAnswer MsgBox(std::string_view text, MsgButtons buttons, MsgIcon icon,
                   std::string_view title) override;

  // The control is the widget of that object name in the program's windows, a visible window's
  // before a hidden one's: a label, button, text box or frame. A name no window has keeps its
  // text in the host.
  // A button set to read "Stop" is a running operation's stop request and is enabled, so that
  // the person can press it in a window locked while the operation runs.
  void SetText(std::string_view control, std::string_view text) override;
  std::string Text(std::string_view control) const override;
  // A multi-line text box takes the text at its end. What is appended one piece after another
  // is gathered and shown at once: when events are next processed, before any other text is
  // set or read or a box is shown, and when ShowAppendedText is called, which shows what a
  // caller wrote into the large display window as well.
  void AppendText(std::string_view control, std::string_view text) override;
  void ShowAppendedText();
  // Text a window gathers itself to show at once (the search window's results box) is shown
  // whenever the host shows what it gathered. The window sets how while it lives; an empty
  // function takes it back.
  void ShowGatheredTextWith(std::function<void()> show);
  // Adds text at the end of a text box's document, as AppendText shows it.
  static void AppendLinesTo(QPlainTextEdit& box, std::string_view text);

  // Runs once, the next time the running operation lets events through, before they are
  // processed: a window locks its controls only when a person could reach them.
  void WhenEventsLetThrough(std::function<void()> action);

  LargeDisplay& Display() override;
  void OpenFileWithProgram(const std::string& path) override;

  frmLargeDisplay& LargeDisplayWindow();
  frmPopUp& PopUpWindow();

 protected:
  // Runs the handlers of pending events, which may run long operations of their own that call
  // back here (the large display's pause waits inside one). The host keeps nothing across the
  // call, and windows are hidden rather than destroyed, so such nesting is safe.
  void ProcessEvents() override;
  // What comes before events are processed: the action waiting for them, and the text gathered.
  void BeforeEvents();

 private:
  std::function<void()> beforeEvents_;
  std::function<void()> showGatheredText_;
  std::string appendedControl_;
  std::string appended_;
  std::unique_ptr<frmLargeDisplay> largeDisplay_;
  std::unique_ptr<frmPopUp> popUp_;
};

}  // namespace tovl
