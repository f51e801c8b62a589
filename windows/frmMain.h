#pragma once
// The launcher: the window the program starts with. It offers the two modules, shows one at a
// time and hides itself meanwhile, and relays a finished index from the index module to the
// search module. Its public state is what both modules read and set.
#include <QWidget>
#include <memory>
#include <string>

class QCloseEvent;
class QGroupBox;
class QLabel;
class QPushButton;

namespace tovl {

class QtHost;
class frmIndexMain;
class frmSearchMain;

class frmMain : public QWidget {
  Q_OBJECT

 public:
  // The host serves the launcher and the module windows it makes, and must outlive them.
  explicit frmMain(QtHost& host, QWidget* parent = nullptr);
  ~frmMain() override;

  // Start-up: loads the program texts, writes the window's texts, places and shows the window
  // and sets the size limits of the DOCX reader. False when the program texts cannot be loaded:
  // the person has been told why, and the program ends.
  bool Form_Load();

  // The shared quit flag: set when a module is quit or left, cleared when one is called up. The
  // long runs of both modules poll it through their windows' views.
  bool blnQuit() const { return quit_; }
  void SetQuit(bool value) { quit_ = value; }

  // Set by the index module to go straight to the search module with its finished index.
  bool blnIndexModuleToSearchModule = false;
  std::string strTopFolder;
  std::string strIndexFile;

  // The program-text file's name is this tag in lower case with ".dat".
  std::string Tag = "TOVL";
  std::string strProgramTextFile;
  std::string strVersionText;

  // A module window was unloaded (quit or closed): the launcher shows itself again and, when
  // the index module handed an index over, passes it on to the search module.
  void ModuleUnloaded();

  frmIndexMain& IndexModuleWindow();
  frmSearchMain& SearchModuleWindow();

  QGroupBox* const Frame1;
  QPushButton* const cmdIndexModule;
  QPushButton* const cmdSearchModule;
  QPushButton* const cmdHelp;
  QPushButton* const cmdQuit;
  QLabel* const lblIntro;
  QLabel* const lblQuorvexSystems;
  QLabel* const lblQS_URL;
  QLabel* const lblCopyright;

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Form_Activate();
  void cmdIndexModule_Click();
  void cmdSearchModule_Click();
  void cmdHelp_Click();
  void lblQuorvexSystems_Click();
  void cmdQuit_Click();
  void CallUp(QWidget& module);
  void Place();

  QtHost& host_;
  bool quit_ = false;
  std::unique_ptr<frmIndexMain> indexModule_;
  std::unique_ptr<frmSearchMain> searchModule_;
};

}  // namespace tovl
