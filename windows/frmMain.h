#pragma once
// The launcher: the window the program starts with. It offers the two modules, shows one at a
// time and hides itself meanwhile, and relays a finished index from the index module to the
// search module. Its public state is what both modules read and set.
#include <QWidget>
#include <string>

namespace tovl {

class frmIndexMain;
class frmSearchMain;

class frmMain : public QWidget {
  Q_OBJECT

 public:
  explicit frmMain(QWidget* parent = nullptr);
  ~frmMain() override;

  // The shared quit flag: set when a module is quit or left, cleared when one is called up. The
  // long runs of both modules poll it through the host as the flag "blnQuit", so this is that
  // flag.
  bool blnQuit() const;
  void SetQuit(bool value);

  // Set by the index module to go straight to the search module with its finished index.
  bool blnIndexModuleToSearchModule = false;
  std::string strTopFolder;
  std::string strIndexFile;

  // A module window was unloaded (quit or closed): the launcher shows itself again and, when
  // the index module handed an index over, passes it on to the search module.
  void ModuleUnloaded();

  frmIndexMain& IndexModuleWindow();
  frmSearchMain& SearchModuleWindow();
};

}  // namespace tovl
