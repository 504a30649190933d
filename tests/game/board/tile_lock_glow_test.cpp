#include "engine/assets/definition_loader.h"
#include "engine/render/particle_system.h"
#include "engine/scene/fault.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "game/board/board_tile_status_effect_manager.h"
#include "game/board/match_grid_tile.h"
#include "game/board/tile_parts.h"
#include "game/data/definitions/game_definitions.h"
#include "game/data/definitions/tile_type.h"
#include "scenes/board/board_templates.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using HalvernCore::Match::MatchGridTile;
using HalvernCore::Match::TileType;
using State = MatchGridTile::TileState;

/// The game's own tile, as the board's pool makes it, with the game's tile types.
class TileLockGlow : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::ResetFaultCount();
        scenes::RegisterBoardTemplates();
        tile = world.Instantiate("BoardTile").Get<MatchGridTile>();
        ASSERT_NE(tile, nullptr);
        ASSERT_NE(tile->tileLockManager.Get(), nullptr);
    }
    void TearDown() override { EXPECT_EQ(engine::FaultCount(), 0); }

    static const TileType* Type(const char* id) { return GameDefinitions::Set().Find<TileType>(id); }

    /// The tile names of the glows now shown.
    std::vector<std::string> Glowing() const
    {
        std::vector<std::string> names;
        for (const auto& pair : tile->tileLockManager->lockPairs)
            if (auto* glow = pair.lockParticle.Get(); glow && glow->Node().ActiveInHierarchy() && glow->IsEmitting())
                names.push_back(pair.tileType->TileName());
        return names;
    }
    /// The sparks alive in every glow.
    int Sparks() const
    {
        int count = 0;
        for (const auto& pair : tile->tileLockManager->lockPairs)
            if (auto* glow = pair.lockParticle.Get())
                count += glow->ParticleCount();
        return count;
    }
    void Run(float seconds)
    {
        for (float t = 0; t < seconds; t += 1.0f / 60)
            world.Tick(1.0f / 60);
    }

    engine::World world;
    MatchGridTile* tile = nullptr;
};

TEST_F(TileLockGlow, AMatchedTileGlowsInItsOwnColourUntilItPops)
{
    // Every colour and the wild tile have a glow; the placeholder never stands on the board.
    std::vector<std::string> kinds;
    for (const auto& pair : tile->tileLockManager->lockPairs)
        kinds.push_back(pair.tileType->TileName());
    EXPECT_EQ(kinds.size(), 6u);
    EXPECT_EQ(std::ranges::count(kinds, std::string(TileType::anyTileAssetName)), 0);

    for (const char* colour : {"Red", "Blue", "Yellow", "Purple", "Green"}) {
        tile->Initialize(Type(colour));
        EXPECT_TRUE(Glowing().empty()) << colour;
        tile->SetCurrentTileState(State::Locked);
        EXPECT_EQ(Glowing(), std::vector<std::string>{colour});
        Run(0.1f);
        EXPECT_GT(Sparks(), 0) << colour;
    }

    // The glow lasts through the random wait before the pop and goes out as the pop starts.
    tile->SetCurrentTileState(State::Dead);
    EXPECT_EQ(Glowing(), std::vector<std::string>{"Green"});
    Run(0.2f);
    EXPECT_TRUE(Glowing().empty());

    // A pooled tile placed again as the wild tile glows as the wild tile only, and a locked tile
    // that survives its hit is Active again and stops glowing.
    tile->Initialize(Type("Omni"));
    tile->SetCurrentTileState(State::Locked);
    EXPECT_EQ(Glowing(), std::vector<std::string>{"Omni"});
    tile->SetCurrentTileState(State::Damaged);
    EXPECT_EQ(tile->CurrentTileState(), State::Active);
    EXPECT_TRUE(Glowing().empty());
}

} // namespace
