// The windows program: the launcher and the two modules. `tovl` without arguments starts it.
#include <QApplication>

#include "common/HugePageHeap.h"
#include "windows/DesktopSession.h"
#include "windows/ProgramIcon.h"
#include "windows/QtHost.h"
#include "windows/frmMain.h"

int main(int argc, char** argv) {
  // The search module fills a loaded index into fresh memory.
  tovl::PlaceHeapOnHugePages();
  const std::unique_ptr<QApplication> application = tovl::ConnectToDesktop(argc, argv);
  if (!application) return tovl::kNoDesktopStatus;
  QApplication::setApplicationName("tovl");
  QGuiApplication::setDesktopFileName("tovl");
  QApplication::setWindowIcon(tovl::ProgramIcon());
  tovl::QtHost host;
  tovl::frmMain launcher(host);
  if (!launcher.Form_Load()) return 1;
  return QApplication::exec();
}
