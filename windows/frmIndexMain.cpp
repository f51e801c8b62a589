#include "windows/frmIndexMain.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "windows/frmMain.h"

namespace tovl {

frmIndexMain::frmIndexMain(frmMain& launcher, QWidget* parent)
    : QWidget(parent, Qt::Window),
      txbTopFolder(new QLineEdit(this)),
      cmdQuit(new QPushButton("Quit", this)),
      launcher_(launcher) {
  setObjectName("frmIndexMain");
  txbTopFolder->setObjectName("txbTopFolder");
  cmdQuit->setObjectName("cmdQuit");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(txbTopFolder);
  layout->addWidget(cmdQuit);
  connect(cmdQuit, &QPushButton::clicked, this, &frmIndexMain::cmdQuit_Click);
}

void frmIndexMain::cmdQuit_Click() {
  launcher_.SetQuit(true);
  hide();
  Form_Unload();
}

void frmIndexMain::closeEvent(QCloseEvent* event) {
  event->accept();
  Form_Unload();
}

void frmIndexMain::Form_Unload() { launcher_.ModuleUnloaded(); }

}  // namespace tovl
