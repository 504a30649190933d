#include "engine/assets/definition_loader.h"
#include "game/board/tile_status_effect_data.h"
#include "game/data/definitions/game_definitions.h"
#include "game/devtools/soak_world.h"

#include <fmt/format.h>
#include <set>

namespace {

std::string Describe(const BattleSoak::Result& r)
{
    return fmt::format("seed {} {} [{}]: {} after {} turns, {} swipes, {} skills, {} tile effects, {:.0f} s", r.seed,
                       r.level, r.party, BattleSoak::OutcomeName(r.outcome), r.turns, r.swipes, r.skills, r.tileEffects,
                       r.gameSeconds);
}

using BattleSoakTest = tavorin::test::SoakWorld;

// Seeded battles of random levels and parties, with skills and tile effects: each one ends in a
// victory or a defeat without a fault or a minute of game time without progress, and a seed played
// again (after other battles have run in the same world) gives the same battle. Seed 9 is a
// battle whose hero clears a wave by a skill before the turn's first swipe, which used to leave
// auto play waiting for ever.
TEST_F(BattleSoakTest, SeededBattlesEndWithoutFaultOrStallAndReplayExactly)
{
    constexpr int battles = 36;
    std::vector<BattleSoak::Result> results;
    int victories = 0, defeats = 0, skills = 0, tileEffects = 0;
    std::set<std::string> skillEffectKinds, tileEffectsUsed;
    for (int i = 0; i < battles; ++i) {
        const BattleSoak::Result r = soak->Play(1 + static_cast<std::uint64_t>(i));
        const bool ended = r.outcome == BattleSoak::Outcome::Victory || r.outcome == BattleSoak::Outcome::Defeat;
        EXPECT_TRUE(ended) << Describe(r);
        EXPECT_EQ(r.faults, 0) << Describe(r);
        victories += r.outcome == BattleSoak::Outcome::Victory;
        defeats += r.outcome == BattleSoak::Outcome::Defeat;
        skills += r.skills;
        tileEffects += r.tileEffects;
        skillEffectKinds.insert(r.skillEffectKinds.begin(), r.skillEffectKinds.end());
        tileEffectsUsed.insert(r.tileEffectsUsed.begin(), r.tileEffectsUsed.end());
        results.push_back(r);
    }
    // The draws cover what they are meant to: won battles, skills and tile effects.
    EXPECT_GT(victories, 0);
    EXPECT_GT(skills, 0);
    EXPECT_GT(tileEffects, 0);
    // Skills of every kind of effect fire, and every tile effect of the content reaches a board.
    EXPECT_EQ(skillEffectKinds,
              (std::set<std::string>{"attribute", "binary", "tag removal", "tile generation", "tile status"}));
    std::set<std::string> everyTileEffect{"omni"};
    for (const auto* tile : GameDefinitions::Set().All<StatusEffect_TileObject>())
        everyTileEffect.insert(tile->MasterId());
    for (const auto* generator : GameDefinitions::Set().All<StatusEffect_TileGenerationObject>())
        everyTileEffect.insert(generator->MasterId());
    EXPECT_EQ(tileEffectsUsed, everyTileEffect);

    for (std::size_t i : {std::size_t{0}, std::size_t{7}, results.size() - 1}) {
        const BattleSoak::Result again = soak->Play(results[i].seed);
        EXPECT_EQ(again, results[i]) << "first  " << Describe(results[i]) << "\nsecond " << Describe(again);
    }
    EXPECT_EQ(engine::FaultCount(), 0);
}

} // namespace
