#include "windows/DesktopSession.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace tovl {
namespace {

constexpr const char* kDisplayVariables[] = {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DISPLAY"};

// The display variables that are set, as NAME="value", joined by ", ".
std::string NamedDisplays() {
  std::string named;
  for (const char* variable : kDisplayVariables) {
    const char* value = std::getenv(variable);
    if (value == nullptr || value[0] == '\0') continue;
    if (!named.empty()) named += ", ";
    named += std::string(variable) + "=\"" + value + "\"";
  }
  return named;
}

void TellNoDesktop(const std::string& why) {
  std::fprintf(stderr,
               "tovl: the windows need a desktop session, %s.\n"
               "The command line works without one: \"tovl help\" shows how to use it.\n",
               why.c_str());
  std::fflush(stderr);
}

QtMessageHandler toolkitHandler = nullptr;

// While the application connects, the toolkit's fatal message means that the display named
// could not be reached (or the platform named cannot be loaded). Its other messages pass.
void WhileConnecting(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type != QtFatalMsg) {
    if (toolkitHandler != nullptr) {
      toolkitHandler(type, context, message);
    } else {
      std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
    }
    return;
  }
  TellNoDesktop("and the one named here could not be reached (" + NamedDisplays() + ")");
  _exit(kNoDesktopStatus);
}

}  // namespace

std::unique_ptr<QApplication> ConnectToDesktop(int& argc, char** argv) {
  if (NamedDisplays().empty()) {
    TellNoDesktop("and there is none here (neither DISPLAY nor WAYLAND_DISPLAY is set)");
    return nullptr;
  }
  toolkitHandler = qInstallMessageHandler(WhileConnecting);
  auto application = std::make_unique<QApplication>(argc, argv);
  qInstallMessageHandler(toolkitHandler);
  return application;
}

}  // namespace tovl
