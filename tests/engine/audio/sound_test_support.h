#pragma once

#include "engine/audio/sound_system.h"
#include "engine/scene/fault.h"
#include "engine/scene/world.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace engine::audio {

/// The baked audio folder the build wrote for the tests.
inline std::filesystem::path BakedAudio()
{
    const char* root = std::getenv("TAVORIN_CONTENT");
    return std::filesystem::path(root ? root : "content") / "audio";
}

/// A world at 60 frames a second with a sound system over the baked content.
class SoundTest : public ::testing::Test {
protected:
    static constexpr float frame = 1.0f / 60;

    void SetUp() override { ResetFaultCount(); }
    void TearDown() override { EXPECT_EQ(FaultCount(), 0); }

    SoundSystem& Sound(Output output = Output::Silent)
    {
        auto& s = world.AddSystem<SoundSystem>(SoundSystem::Options{BakedAudio(), output, {}});
        EXPECT_TRUE(s.Problems().empty()) << s.Problems().front();
        return s;
    }

    /// Ticks until `seconds` of real time have passed.
    void Run(double seconds)
    {
        const double until = world.Clock().UnscaledTime() + seconds - 1e-9;
        while (world.Clock().UnscaledTime() < until)
            world.Tick(frame);
    }

    World world;
};

} // namespace engine::audio
