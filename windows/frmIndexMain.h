#pragma once
// The index module's window. The launcher makes it once and shows it when the module is called
// up; quitting or closing it hides it and shows the launcher again.
#include <QWidget>

class QCloseEvent;
class QLineEdit;
class QPushButton;

namespace tovl {

class frmMain;

class frmIndexMain : public QWidget {
  Q_OBJECT

 public:
  explicit frmIndexMain(frmMain& launcher, QWidget* parent = nullptr);

  QLineEdit* const txbTopFolder;
  QPushButton* const cmdQuit;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void cmdQuit_Click();
  void Form_Unload();

  frmMain& launcher_;
};

}  // namespace tovl
