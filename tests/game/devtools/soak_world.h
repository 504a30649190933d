/*
 * Launches the game headless and silent into an idle scene, in a data folder of its own, and gives
 * tests a `BattleSoak` to play battles with. The soak advances the world only through the runner's
 * steps.
 */
#pragma once

#include "engine/render/app_loop.h"
#include "engine/scene/fault.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "game/devtools/battle_soak.h"
#include "scenes/launch.h"

#include <filesystem>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <spdlog/spdlog.h>

namespace tavorin::test {

/// The whole game's scenes in one world, without drawing, the way the soak bench runs them.
class SoakWorld : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The count outlives a test, so it starts again here.
        engine::ResetFaultCount();
        previousLevel = spdlog::get_level();
        spdlog::set_level(spdlog::level::critical);
        dataDir = std::filesystem::temp_directory_path() / fmt::format("tavorin-soak-{}", std::random_device{}());
        world = std::make_unique<engine::World>(engine::World::Options{7});
        runner = std::make_unique<engine::render::HeadlessRunner>(*world, 540, 960, false);
        // Registered before the launch, which names it as the first scene.
        engine::RegisterScene("SoakIdle", [](engine::Scene&) {});
        scenes::LaunchOptions options;
        options.dataDir = dataDir;
        options.firstScene = "SoakIdle";
        options.soundOutput = engine::audio::Output::Silent;
        ASSERT_TRUE(scenes::Launch(*world, options));
        runner->Step();
        soak = std::make_unique<BattleSoak>(*world, [this] { runner->Step(); });
    }
    void TearDown() override
    {
        // The soak and the runner both refer to the world, so they go before it.
        soak.reset();
        runner.reset();
        world->NotifyQuit();
        world.reset();
        spdlog::set_level(previousLevel);
        // With an error code a failed removal does not throw, and leftovers do not fail the test.
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }

    std::filesystem::path dataDir;
    spdlog::level::level_enum previousLevel = spdlog::level::info;
    std::unique_ptr<engine::World> world;
    std::unique_ptr<engine::render::HeadlessRunner> runner;
    std::unique_ptr<BattleSoak> soak;
};

} // namespace tavorin::test
