/*
 * Runs three frames through a fresh host and checks that the engine's frame counter reads exactly
 * three.
 */
#include <gtest/gtest.h>

#include "engine/host/Host.h"

TEST(Smoke, HostSteps) {
  engine::Host host;
  host.RunFrames(3);
  EXPECT_EQ(engine::Time::frameCount(), 3);
}
