#pragma once
// The search module's window. The launcher makes it once and shows it when the module is called
// up, filling the top folder and index file first when the index module handed an index over;
// quitting or closing it hides it and shows the launcher again.
#include <QWidget>
#include <array>

class QCloseEvent;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tovl {

class frmMain;

class frmSearchMain : public QWidget {
  Q_OBJECT

 public:
  explicit frmSearchMain(frmMain& launcher, QWidget* parent = nullptr);

  QLineEdit* const txbTopFolder;
  QLineEdit* const txbIndexFile;
  QLineEdit* const txbSearchWords;
  std::array<QLabel*, 2> const lblTitle;
  QPushButton* const cmdQuit;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void cmdQuit_Click();

  frmMain& launcher_;
};

}  // namespace tovl
