#pragma once

#include "engine/device/device_services.h"
#include "engine/scene/fault.h"
#include "memory_store.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace engine::device {

/// A component to own answers, so a test can also destroy the asker.
class Asker : public Component {};

/// A world with device services over a store in memory, signing receipts with a test key.
class DeviceTest : public ::testing::Test {
protected:
    static constexpr float frame = 1.0f / 60;

    void SetUp() override { ResetFaultCount(); }
    void TearDown() override { EXPECT_EQ(FaultCount(), 0); }

    DeviceServices& Services(DeviceSettings settings = Settings())
    {
        return world.AddSystem<DeviceServices>(store, std::move(settings));
    }
    static DeviceSettings Settings()
    {
        DeviceSettings s;
        s.storeKey = "test-signing-key";
        s.adSeconds = 0.5f;
        return s;
    }
    void Run(double seconds)
    {
        const double until = world.Clock().UnscaledTime() + seconds - 1e-9;
        while (world.Clock().UnscaledTime() < until)
            world.Tick(frame);
    }

    MemoryStore store;
    World world;
    Asker& asker = world.CreateNode("Asker").Add<Asker>();
};

} // namespace engine::device
