// Programme principal des tests : une application graphique hors écran.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/application.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  ::testing::InitGoogleTest(&argc, argv);
  Tapplication application(argc, argv);
  return RUN_ALL_TESTS();
}
