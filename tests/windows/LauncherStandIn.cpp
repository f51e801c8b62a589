// A stand-in for the launcher until its window is built: the public state the module windows
// read and set, and showing itself again when a module is unloaded. The window tests and the
// screenshots run the module windows over it.
#include "windows/frmMain.h"

#include "common/Host.h"
#include "windows/frmIndexMain.h"
#include "windows/frmSearchMain.h"

namespace tovl {
namespace {

frmIndexMain* indexModule = nullptr;
frmSearchMain* searchModule = nullptr;

}  // namespace

frmMain::frmMain(QWidget* parent) : QWidget(parent) {
  setObjectName("frmMain");
  setWindowTitle("Quorvex File Search");
}

frmMain::~frmMain() {
  delete indexModule;
  delete searchModule;
  indexModule = nullptr;
  searchModule = nullptr;
}

bool frmMain::blnQuit() const { return CurrentHost().Flag("blnQuit"); }
void frmMain::SetQuit(bool value) { CurrentHost().SetFlag("blnQuit", value); }

void frmMain::ModuleUnloaded() { show(); }

frmIndexMain& frmMain::IndexModuleWindow() {
  if (indexModule == nullptr) indexModule = new frmIndexMain(*this);
  return *indexModule;
}

frmSearchMain& frmMain::SearchModuleWindow() {
  if (searchModule == nullptr) searchModule = new frmSearchMain(*this);
  return *searchModule;
}

}  // namespace tovl
