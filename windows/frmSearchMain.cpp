#include "windows/frmSearchMain.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "windows/frmMain.h"

namespace tovl {

frmSearchMain::frmSearchMain(frmMain& launcher, QWidget* parent)
    : QWidget(parent, Qt::Window),
      txbTopFolder(new QLineEdit(this)),
      txbIndexFile(new QLineEdit(this)),
      txbSearchWords(new QLineEdit(this)),
      lblTitle{new QLabel(this), new QLabel(this)},
      cmdQuit(new QPushButton("Quit", this)),
      launcher_(launcher) {
  setObjectName("frmSearchMain");
  txbTopFolder->setObjectName("txbTopFolder");
  txbIndexFile->setObjectName("txbIndexFile");
  txbSearchWords->setObjectName("txbSearchWords");
  lblTitle[0]->setObjectName("lblTitle(0)");
  lblTitle[1]->setObjectName("lblTitle(1)");
  cmdQuit->setObjectName("cmdQuit");
  auto* layout = new QVBoxLayout(this);
  for (QWidget* control : {static_cast<QWidget*>(lblTitle[0]), static_cast<QWidget*>(lblTitle[1]),
                           static_cast<QWidget*>(txbTopFolder), static_cast<QWidget*>(txbIndexFile),
                           static_cast<QWidget*>(txbSearchWords), static_cast<QWidget*>(cmdQuit)}) {
    layout->addWidget(control);
  }
  connect(cmdQuit, &QPushButton::clicked, this, &frmSearchMain::cmdQuit_Click);
}

// Quitting and closing take the same steps.
void frmSearchMain::cmdQuit_Click() { close(); }

void frmSearchMain::closeEvent(QCloseEvent* event) {
  launcher_.SetQuit(true);
  event->accept();
  launcher_.ModuleUnloaded();
}

}  // namespace tovl
