#pragma once

#include "engine/scene/fault.h"
#include "engine/scene/world.h"

#include <gtest/gtest.h>

namespace animation_test {

/// A world that runs at sixty frames a second; a fault anywhere in it fails the test.
class AnimationWorldTest : public ::testing::Test {
protected:
    static constexpr float frame = 1.0f / 60;

    void SetUp() override { engine::ResetFaultCount(); }
    void TearDown() override { EXPECT_EQ(engine::FaultCount(), 0); }
    /// Ticks until `seconds` of game time have passed.
    void Run(double seconds)
    {
        const double until = world.Clock().Time() + seconds - 1e-9;
        while (world.Clock().Time() < until)
            world.Tick(frame);
    }

    engine::World world;
};

} // namespace animation_test
