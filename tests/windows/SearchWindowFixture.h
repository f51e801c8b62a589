#pragma once
// The search window over a small indexed folder, driven as a person drives it: controls found by
// name, clicks and keys through QTest, boxes answered through the host and file dialogs through
// their seam. The program itself built the index and prints the searches the window is
// compared with.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <QAbstractButton>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <cstdio>
#include <deque>
#include <string>
#include <vector>

#include "ScriptedQtHost.h"
#include "WhenShown.h"
#include "tests/ScopedEnv.h"
#include "tests/TempFolder.h"
#include "windows/CommonDialog.h"
#include "windows/QtText.h"
#include "windows/frmMain.h"
#include "windows/frmSearchMain.h"

namespace tovl {

class SearchWindowFixture : public testing::Test {
 public:
  SearchWindowFixture() {
    folder.Write("docs/a.txt", "The old garden wall.\r\n");
    folder.Write("docs/sub/b.htm",
                 "<html><head><title>Caf\xC3\xA9 garden &amp; more</title></head>"
                 "<body>An old garden.</body></html>\r\n");
    folder.Write("docs/c.txt", "An old rose.\r\n");
    folder.Write("docs/d.txt", "A garden, old and wild.\r\n");
    for (int i = 10; i < 40; ++i) {
      folder.Write("docs/sub/n" + std::to_string(i) + ".txt", "hedge\r\n");
    }
    std::filesystem::create_directories(out);
    IndexDocs();
    SetFileDialogAnswerer([this](const FileDialogRequest& request) {
      dialogs.push_back(request);
      if (dialogAnswers.empty()) return std::string();
      const std::string answer = dialogAnswers.front();
      dialogAnswers.pop_front();
      return answer;
    });
  }
  ~SearchWindowFixture() override { SetFileDialogAnswerer({}); }

  // Indexes the documents with the command line, as the program's user can while the window is
  // open; an earlier index is overwritten.
  void IndexDocs() {
    const std::string indexed = Tovl("index --project p --title 'Garden notes' --top " + top +
                                     " --out " + out + " --include sub --min-size 0 --yes");
    EXPECT_FALSE(indexed.starts_with("exit ")) << indexed;
  }

  // The window as the launcher makes and shows it.
  frmSearchMain& Window() {
    frmSearchMain& window = launcher.SearchModuleWindow();
    if (!window.isVisible()) window.show();
    return window;
  }

  template <typename T>
  T* Control(const char* name) {
    T* control = Window().findChild<T*>(name);
    EXPECT_NE(control, nullptr) << name;
    return control;
  }
  void Click(const char* name) {
    QTest::mouseClick(Control<QAbstractButton>(name), Qt::LeftButton);
  }
  // What the results box shows, with the line ends a person copies.
  QString Results() { return Control<QPlainTextEdit>("txbFiles")->toPlainText(); }
  QString LabelText(const char* name) { return Control<QLabel>(name)->text(); }

  void ChooseIndexFile(const std::string& path) {
    dialogAnswers.push_back(path);
    Click("cmdIndexFile");
  }
  void ChooseTopFolder(const std::string& path) {
    WhenModalShown<QFileDialog>([path](QFileDialog& dialog) {
      dialog.setDirectory(PathToQString(path));
      QDialog& asked = dialog;
      asked.accept();
    });
    Click("cmdTopFolder");
  }
  // Selects what the box holds and types over it.
  void Type(const char* name, const std::string& text) {
    auto* box = Control<QLineEdit>(name);
    box->selectAll();
    if (text.empty()) {
      QTest::keyClick(box, Qt::Key_Delete);
    } else {
      QTest::keyClicks(box, ToQString(text));
    }
  }
  // Index file, top folder and search words named, no report on completion.
  void ReadyToSearch(const std::string& words) {
    ChooseIndexFile(indexFile);
    ChooseTopFolder(top);
    Type("txbSearchWords", words);
    if (Control<QAbstractButton>("chkGenerateHTML")->isChecked()) Click("chkGenerateHTML");
  }

  // Runs the program with the arguments; its standard output, or its standard error when it
  // fails.
  std::string Tovl(const std::string& arguments) {
    const std::string errFile = folder.Path() + "stderr.txt";
    const std::string command =
        std::string(TOVL_BINARY_DIR) + "/tovl " + arguments + " 2>" + errFile;
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    char buffer[4096];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
      output.append(buffer, got);
    }
    const int status = WEXITSTATUS(pclose(pipe));
    return status == 0 ? output : "exit " + std::to_string(status) + ": " + ReadBytes(errFile);
  }

  TempFolder folder;
  std::string top = folder.Path() + "docs/";
  std::string out = folder.Path() + "out/";
  std::string indexFile = out + "p_index.tovl";
  std::string dataFile = out + "p_data.tovl";
  ScopedEnv dataHome{"XDG_DATA_HOME", folder.Path() + "data"};
  ScriptedQtHost host;
  std::deque<std::string> dialogAnswers;
  std::vector<FileDialogRequest> dialogs;
  frmMain launcher{host};
};

}  // namespace tovl
