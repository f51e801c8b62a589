#pragma once
// The host of the windows: message boxes are real boxes, and the large display is the large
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

  // Shows what was written into the large display window and the text a window gathered
  // (below) at once; done as well when events are next processed and before a box is shown.
  void ShowAppendedText();
  // Text a window gathers itself to show at once (the search window's results box) is shown
  // whenever the host shows what it gathered. The window sets how while it lives; an empty
  // function takes it back.
  void ShowGatheredTextWith(std::function<void()> show);
  // Adds text at the end of a text box's document.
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
  // What comes before events are processed: the action waiting for them, and the text shown.
  void BeforeEvents();

 private:
  std::function<void()> beforeEvents_;
  std::function<void()> showGatheredText_;
  std::unique_ptr<frmLargeDisplay> largeDisplay_;
  std::unique_ptr<frmPopUp> popUp_;
};

}  // namespace tovl
