#include <gtest/gtest.h>

#include <QApplication>

#include "ui/look/application_setup.h"

// One QApplication for the whole binary, on the offscreen platform unless the
// environment already names one (the end-to-end runs use a real X server).
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  zopteran::ui::SetApplicationAttributes();
  QApplication app(argc, argv);
  zopteran::ui::SetUpApplication();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
