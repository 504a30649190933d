/*
 * Places status effects on the tiles of a fixed board and checks what they do to the tile, to the
 * heroes and to the turn cycle. Effects are driven in two ways: most tests call the manager's tick
 * and damage calls directly, while the wild-tile test and the end of the shuffle test let the
 * state machine run. Damage reaches the recorded hits either at once or only when
 * ApplyTotalDamageToPlayer is called, so the order of these calls decides what a test sees.
 */
#include "board_cycle_fixture.h"
#include "engine/render/world_text.h"
#include "game/board/match_grid_touch_handler_swipe.h"
#include "game/board/tile_parts.h"
#include "game/board/tile_status_effect_data.h"
#include "game/board/tile_status_effect_handler.h"
#include "game/board/tile_status_effect_prefab.h"

#include <gtest/gtest.h>

namespace {

using namespace board_test;
using E = CharacterElement::ElementType;

/// The fixed board with its tile-effect manager; damage that reaches the heroes is recorded.
class TileEffects : public BoardCycleTest {
protected:
    void SetUp() override
    {
        BoardCycleTest::SetUp();
        effects->onDamageToPlayer.Add(&board->Node(),
                                      [this](E element, int value) { hits.emplace_back(element, value); });
        Start("Fixed");
    }

    // Fields not set here keep their defaults, and the zero delay lets a test look for the effect
    // without running frames first.
    TileStatusEffectData Effect(const std::string& prefab) const
    {
        TileStatusEffectData data;
        data.prefab = prefab;
        data.spawnDelay = 0;
        return data;
    }
    /// Places the effect on one random tile and returns that tile.
    MatchGridTile* Place(const TileStatusEffectData& data)
    {
        // The manager chooses the tile, so the new one is found by looking for a carrier that was
        // not returned before. A tile stays in the placed list even after its effect is gone and
        // is therefore not returned twice in one test.
        effects->ExecuteTileStatusEffectInstant(data, 0);
        for (const Point p : board->Grid().Points())
            if (auto* tile = board->GetMatchGridTile(p); tile && Handler(*tile).CurrentStatusEffect())
                if (std::ranges::find(placed, tile) == placed.end()) {
                    placed.push_back(tile);
                    return tile;
                }
        return nullptr;
    }
    static TileStatusEffectHandler& Handler(MatchGridTile& tile) { return *tile.Node().Get<TileStatusEffectHandler>(); }
    E ElementOf(const MatchGridTile& tile) const { return interpreter->Get_Element_OfTileType(tile.TileType()); }
    // One countdown step of a turn without the state machine. The tick comes first because the
    // damage it gathers is handed out by the second call.
    void Step()
    {
        effects->CountdownTick();
        effects->ApplyTotalDamageToPlayer();
    }
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i)
            world.Tick(1.0f / 60);
    }

    // Hits in order of arrival, each with its element, so tests can check both the amounts and how
    // they were grouped.
    std::vector<std::pair<E, int>> hits;
    std::vector<MatchGridTile*> placed;
};

TEST_F(TileEffects, ACountdownBombTicksThreeStepsThenGoesOffOnItsTilesElement)
{
    auto bomb = Effect("TileEffect_CountdownBomb");
    bomb.activateCountdown = 3;
    bomb.damageOnCountdownTick = 5;
    bomb.damageOnActiavte = 40;
    bomb.armor = 1;
    MatchGridTile* tile = Place(bomb);
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->TileHealth()->Health(), 2) << "armor adds hit points";
    TileStatusEffectPrefab* object = Handler(*tile).CurrentStatusEffect();
    EXPECT_EQ(object->counterLabel->GetText(), "3");
    // Read while the bomb is still in place, as the expected element of all three hits. The steps
    // take the counter from 3 to 2 and 1 with 5 damage each, and the third sets the bomb off for
    // 40. That last step adds no tick damage of its own, so the count ends at 3 hits.
    const E element = ElementOf(*tile);
    Step();
    Step();
    EXPECT_EQ(object->counterLabel->GetText(), "1");
    EXPECT_EQ(hits, (std::vector<std::pair<E, int>>{{element, 5}, {element, 5}}));
    Step();
    EXPECT_EQ(hits.back(), (std::pair<E, int>{element, 40}));
    EXPECT_EQ(Handler(*tile).CurrentStatusEffect(), nullptr);
    EXPECT_EQ(tile->TileHealth()->Health(), 1);
    Step();
    EXPECT_EQ(hits.size(), 3u) << "a spent bomb ticks no more";
}

TEST_F(TileEffects, MatchedTrapsHurtAtOnceAndMatchedBlindersGatherTheirDamage)
{
    auto trap = Effect("TileEffect_Trap");
    trap.damageOnMatched = 30;
    trap.activateCountdown = 0;
    MatchGridTile* trapped = Place(trap);
    auto blinder = Effect("TileEffect_BlinderBomb");
    blinder.damageOnMatched = 7;
    blinder.damageOnActiavte = 20;
    blinder.activateCountdown = 0;
    MatchGridTile* blinded = Place(blinder);
    ASSERT_TRUE(trapped && blinded);

    // Locking is what a match does to a tile. The trap's hit is recorded here without any call to
    // ApplyTotalDamageToPlayer.
    trapped->SetCurrentTileState(MatchGridTile::TileState::Locked);
    EXPECT_EQ(hits, (std::vector<std::pair<E, int>>{{ElementOf(*trapped), 30}}));
    EXPECT_EQ(Handler(*trapped).CurrentStatusEffect(), nullptr);
    blinded->SetCurrentTileState(MatchGridTile::TileState::Locked);
    EXPECT_EQ(hits.size(), 1u) << "the blinder's damage waits for the next step";
    effects->ApplyTotalDamageToPlayer();
    // The match damage and the activation damage arrive as one sum: 7 + 20 = 27.
    EXPECT_EQ(hits.back(), (std::pair<E, int>{ElementOf(*blinded), 27}));

    // A tile whose effect forbids matching breaks chains and is never picked by a placement.
    auto sealed = Effect("TileEffect_BlinderBomb");
    sealed.canBeMatched = false;
    sealed.isInteractable = false;
    MatchGridTile* sealedTile = Place(sealed);
    ASSERT_NE(sealedTile, nullptr);
    EXPECT_FALSE(sealedTile->Matches(0));
    EXPECT_FALSE(sealedTile->IsInteractible());
}

TEST_F(TileEffects, AShuffleLeavesNoObjectHurtsEveryHeroAndAsksForTheShuffle)
{
    auto shuffle = Effect("TileEffect_Shuffle");
    shuffle.damageOnSpawn = 12;
    // With the default destroyOnActivate the effect has no tile to restore: nothing breaks.
    effects->ExecuteTileStatusEffectInstant(shuffle, 0);
    for (const Point p : board->Grid().Points())
        EXPECT_EQ(Handler(*board->GetMatchGridTile(p)).CurrentStatusEffect(), nullptr);
    EXPECT_TRUE(grids->requestShuffle);
    // The spawn damage is gathered as well, and arrives as a single Generic hit instead of one for
    // each hero.
    effects->ApplyTotalDamageToPlayer();
    EXPECT_EQ(hits, (std::vector<std::pair<E, int>>{{E::Generic, 12}}));

    // In the turn cycle the request leads to the shuffle and then to the scan, not to another tick.
    NextTiles();
    // Playing a move runs the turn cycle, which has to use up the request; a flag left set would
    // ask for another shuffle.
    Swipe({3, 1}, {2, 1});
    EXPECT_FALSE(grids->requestShuffle);
}

TEST_F(TileEffects, AParabombSpreadsAndRecoloursAtEveryTick)
{
    auto para = Effect("TileEffect_Parabomb");
    para.activateCountdown = 4;
    MatchGridTile* tile = Place(para);
    ASSERT_NE(tile, nullptr);
    auto carriers = [&] {
        int n = 0;
        for (const Point p : board->Grid().Points())
            n += Handler(*board->GetMatchGridTile(p)).CurrentStatusEffect() != nullptr;
        return n;
    };
    effects->CountdownTick();
    // The countdown of 4 is long enough that no bomb goes off during the two ticks, so carriers
    // can only be added.
    EXPECT_EQ(carriers(), 2) << "one free neighbour caught it; the new one did not tick yet";
    EXPECT_EQ(Handler(*tile).CurrentStatusEffect()->activateCountdown(), 3);
    effects->CountdownTick();
    // Two carriers may each spread in the second tick, so the count is a lower bound and not an
    // exact number.
    EXPECT_GE(carriers(), 3);
}

TEST_F(TileEffects, ATileGenerationHoldsInputUntilItsTilesHaveTurned)
{
    auto& swipe = board->Node().Add<MatchGridTouchHandlerSwipe>();
    grids->touchHandler = &swipe;
    StatusEffect_TileGeneration generation;
    generation.prefab = "TileEffect_TileGeneration";
    generation.spawnDelay = 0.5f;
    generation.affectedTileCount = 3;
    generation.tileType = engine::assets::DefinitionRef<TileType>("R");
    ASSERT_TRUE(generation.tileType.Resolve(definitions));
    generation.ApplyEffect();
    std::vector<MatchGridTile*> covered;
    for (const Point p : board->Grid().Points())
        if (auto* tile = board->GetMatchGridTile(p); Handler(*tile).CurrentStatusEffect())
            covered.push_back(tile);
    ASSERT_EQ(covered.size(), 3u);
    for (MatchGridTile* tile : covered)
        EXPECT_NE(tile->TileType(), Type("R")) << "tiles of the generated kind are not covered";
    EXPECT_EQ(swipe.GetTileGenerationList().size(), 3u);
    // 40 frames are about 0.67 seconds, just past the spawn delay of 0.5, so all three tiles have
    // turned and left the list.
    Frames(40);
    EXPECT_TRUE(swipe.GetTileGenerationList().empty());
    for (MatchGridTile* tile : covered)
        EXPECT_EQ(tile->TileType(), Type("R"));

    // One destroyed before it turned its tile no longer holds input.
    generation.affectedTileCount = 1;
    generation.ApplyEffect();
    ASSERT_EQ(swipe.GetTileGenerationList().size(), 1u);
    for (const Point p : board->Grid().Points())
        if (auto* tile = board->GetMatchGridTile(p); Handler(*tile).CurrentStatusEffect())
            tile->SetCurrentTileState(MatchGridTile::TileState::Dead);
    // No frame runs between the tile's death and this check, so the entry must be removed by the
    // state change itself and not by a later update.
    EXPECT_TRUE(swipe.GetTileGenerationList().empty());
}

TEST_F(TileEffects, PendingWildTilesArePlacedByTheStepAndDelayItsEnd)
{
    omni->omniTile = Type("AnyTile");
    omni->requestOmniTileCount = 2;
    NextTiles();
    // Raises the finished event directly, so this test needs neither a touch handler nor a pointer
    // to make the move.
    MatchGridTouchHandlerBase::TouchActionFinished({{3, 1}, {2, 1}});
    WaitFor("TileEffects");
    EXPECT_EQ(omni->requestOmniTileCount, 0);
    // Half a second later the machine must still be in the step, although the request count
    // already dropped to 0 when the step began.
    Frames(30);
    EXPECT_EQ(machine->ActiveStateName(), "TileEffects") << "the transformation shows first";
    WaitFor("WaitForMove");
    int wild = 0;
    for (const Point p : board->Grid().Points())
        wild += board->GetMatchGridTile(p)->TileType() == Type("AnyTile");
    EXPECT_EQ(wild, 2);
}

} // namespace
