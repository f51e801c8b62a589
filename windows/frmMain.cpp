#include "windows/frmMain.h"

#include <QLabel>
#include <QLineEdit>

#include "common/ControlNames.h"
#include "common/Host.h"
#include "windows/QtText.h"
#include "windows/frmIndexMain.h"
#include "windows/frmSearchMain.h"

namespace tovl {

frmMain::frmMain(QWidget* parent) : QWidget(parent) {
  setObjectName("frmMain");
  setWindowTitle("Quorvex File Search");
}

frmMain::~frmMain() = default;

bool frmMain::blnQuit() const { return CurrentHost().Flag(flag::blnQuit); }

void frmMain::SetQuit(bool value) { CurrentHost().SetFlag(flag::blnQuit, value); }

frmIndexMain& frmMain::IndexModuleWindow() {
  static auto* window = new frmIndexMain(*this);
  return *window;
}

frmSearchMain& frmMain::SearchModuleWindow() {
  static auto* window = new frmSearchMain(*this);
  return *window;
}

void frmMain::ModuleUnloaded() {
  show();
  if (!blnIndexModuleToSearchModule) return;
  frmSearchMain& search = SearchModuleWindow();
  search.txbTopFolder->setText(PathToQString(strTopFolder));
  search.txbIndexFile->setText(PathToQString(strIndexFile));
  search.lblTitle[1]->clear();
  search.txbSearchWords->clear();
  hide();
  SetQuit(false);
  blnIndexModuleToSearchModule = false;
  search.show();
}

}  // namespace tovl
