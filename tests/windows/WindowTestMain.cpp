// The window tests: GoogleTest cases that need a QApplication and the program texts.
#include <gtest/gtest.h>

#include <QApplication>

#include "common/Language.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  if (tovl::LoadProgramTextFile(TOVL_BINARY_DIR "/tovl.dat") < 1) {
    ADD_FAILURE() << "cannot load the program texts";
  }
  return RUN_ALL_TESTS();
}
