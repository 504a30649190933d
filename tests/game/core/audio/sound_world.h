/*
 * Base fixture for sound tests, with a preferences folder, a silent sound system and a Run that
 * moves the clock frame by frame; a derived SetUp calls this one first, since sound is null until
 * then.
 */
#pragma once

#include "engine/assets/content.h"
#include "engine/audio/sound_system.h"
#include "engine/device/preferences.h"
#include "engine/scene/fault.h"
#include "engine/scene/world.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

/// A silent world with the baked sounds and preferences of its own (the sound switches live there).
class SoundWorld : public ::testing::Test {
protected:
    static constexpr float frame = 1.0f / 60;

    // The process id keeps test processes that run side by side out of each other's folder.
    explicit SoundWorld(const std::string& name)
        : folder(std::filesystem::temp_directory_path() / ("tavorin-" + name + "-" + std::to_string(::getpid())))
    {
    }

    void SetUp() override
    {
        engine::ResetFaultCount();
        // Settings left by an earlier run are gone before the sound system is added.
        std::filesystem::remove_all(folder);
        engine::SetDataPath(folder);
        sound = &world.AddSystem<engine::audio::SoundSystem>(engine::audio::SoundSystem::Options{
            engine::assets::ContentRoot() / "audio", engine::audio::Output::Silent, {}});
    }

    void TearDown() override
    {
        std::filesystem::remove_all(folder);
        EXPECT_EQ(engine::FaultCount(), 0);
    }

    void Run(double seconds)
    {
        // The small margin keeps rounding in the summed frames from costing an extra tick. Time
        // goes in whole frames, so Run(0.01) moves 1/60 s.
        const double until = world.Clock().UnscaledTime() + seconds - 1e-9;
        while (world.Clock().UnscaledTime() < until)
            world.Tick(frame);
    }

    std::filesystem::path folder;
    engine::World world;
    engine::audio::SoundSystem* sound = nullptr;
};
