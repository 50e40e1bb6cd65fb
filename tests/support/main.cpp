#include <gtest/gtest.h>

#include "engine/engine.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  const int status = RUN_ALL_TESTS();
  engine::Engine::Shutdown();
  return status;
}
