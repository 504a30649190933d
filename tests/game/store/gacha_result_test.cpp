/*
 * Feeds hand-built pull results to the gacha result screen and checks its tiles, panels and
 * buttons as well as the amounts and characters that reach the account. The fixture registers and
 * loads the gacha scene, fetches the screen instance and loads the records its items refer to.
 * Each result test then passes in a result, lets frames run and reads the screen's own fields.
 * Time has to pass in between, because the tiles are counted and the panels read after the effect
 * has had its chance to start or finish.
 */
#include "../heroes/heroes_fixture.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "game/shell/scene_transition.h"
#include "game/store/heroes_gacha_canvas.h"
#include "game/store/summon_effects.h"
#include "scenes/gacha/gacha_scene.h"

namespace {

using HalvernCore::Models::Response::ItemInstanceData;
namespace Result = HalvernCore::Models::Result;

// Only the class "character" gets custom data, and its numbers are strings, so "h1" below arrives
// with "0", "1" and "0". Leave uses at 0 for an item that is no stack, such as a hero or a
// building.
ItemInstanceData Granted(std::string id, std::string itemClass, std::string instance, int uses = 0)
{
    ItemInstanceData item;
    item.ItemId = std::move(id);
    item.ItemClass = std::move(itemClass);
    item.ItemInstanceId = std::move(instance);
    item.UsesIncrementedBy = uses;
    if (item.ItemClass == "character")
        item.CustomData = {{"xpTotalKey", "0"}, {"tierKey", "1"}, {"awakenKey", "0"}};
    return item;
}

/// The result scene of the game, without a backend: what it shows and what it adds to the records.
struct GachaResult : heroes_testing::HeroesTest {
    HeroesGachaCanvas* screen = nullptr;

    void SetUp() override
    {
        HeroesTest::SetUp();
        // The scene and the transition template are looked up by name, so both are registered
        // before LoadScene runs.
        scenes::RegisterGachaScene();
        engine::RegisterTemplate(SceneTransition::RESOURCE_NAME,
                                 [](engine::Node& root) { root.Add<SceneTransition>(); });
        OpenCanvas("GachaResultTest");
        world->LoadScene(HeroesGachaCanvas::sceneName, engine::LoadMode::Additive);
        world->Tick(1.0f / 60);
        screen = HeroesGachaCanvas::Instance();
        // A fatal failure in SetUp keeps the test body from running, so no test dereferences a
        // null screen.
        ASSERT_NE(screen, nullptr);
        // A fatal assertion inside a helper only leaves that helper; the wrapper makes SetUp stop
        // as well.
        ASSERT_NO_FATAL_FAILURE(Load({"Hero_Aster", "Fragment_Aster", "Fragment_Bramble"}));
    }
    int Tiles() const
    {
        int live = 0;
        // The list can hold empty entries and tiles already on their way out, and neither counts.
        // The null check has to come first, because the second half dereferences the tile.
        for (const auto& tile : screen->disposableItemInstances)
            live += tile && !tile->Node().Destroying();
        return live;
    }
    void Press(const char* button) { screen->ExecuteButtonClick(button, "gacha"); }
};

TEST_F(GachaResult, FragmentsShowOneTilePerDrawAndAreAddedOnceEach)
{
    // Both balances are read before the result is set, so the checks below compare differences and
    // do not depend on what the account starts with.
    const int fragments = Account().GetSaveableCurrencyCurrentValue("Fragment_Aster");
    const int bramble = Account().GetSaveableCurrencyCurrentValue("Fragment_Bramble");
    Result::PurchaseGacha result;
    // The backend lists a fragment stack once per pull that drew it; the amounts of each draw are in the map.
    result.GachaItems = {Granted("Fragment_Aster", "consumable", "stack-a", 10), Granted("Hero_Aster", "character", "h1"),
                         Granted("Fragment_Bramble", "consumable", "stack-b", 3), Granted("Building_X", "building", "b")};
    // Two entries of 5 split the granted 10 into two draws: two tiles, but 10 added in total
    // rather than 20. Bramble has no entry here, so its 3 give neither a tile nor an amount.
    result.GachaFragments = {{"Fragment_Aster", {5, 5}}};
    screen->SetItems(result);
    Run(0.2f);
    EXPECT_EQ(Tiles(), 3) << "the hero and two fragment draws; no entry, no tile";
    EXPECT_EQ(Account().GetSaveableCurrencyCurrentValue("Fragment_Aster"), fragments + 10);
    EXPECT_EQ(Account().GetSaveableCurrencyCurrentValue("Fragment_Bramble"), bramble);
    EXPECT_TRUE(Account().inventorySaveData.ownedCharacters.FindSavableCharacterData("h1"));
    ASSERT_TRUE(screen->firstItemGacha);
    EXPECT_EQ(screen->firstItemGacha->avatarName->GetText(), "Aster");

    // The effect has started, so the skip reveals the panel; with no item to sell again there is no buy-again.
    EXPECT_TRUE(screen->canCancelAnimation);
    EXPECT_TRUE(screen->stopAnimationPanel->ActiveSelf());
    Press("StopAnimationButton");
    EXPECT_TRUE(screen->gachaPanel->ActiveSelf());
    EXPECT_TRUE(screen->backButton->ActiveSelf());
    EXPECT_FALSE(screen->buyAgainButton->ActiveSelf());

    // A following single result forgets the tiles, the first one included.
    Result::PurchaseGacha single;
    // With a single item the map is left empty, and this time Bramble's 3 do count: they are added
    // to the balance and named in the featured text.
    single.GachaItems = {Granted("Fragment_Bramble", "consumable", "stack-b", 3)};
    // This names the item to sell again, which the first result lacked; it is why buy-again shows
    // once the panel opens.
    screen->SetPurchaseAnotherButton("Gacha_Hero_Single", "normal_hero_gacha");
    screen->NewGacha(single);
    // These two checks run before any frame, so the reset has to happen inside NewGacha itself.
    EXPECT_FALSE(screen->firstItemGacha);
    EXPECT_FALSE(screen->gachaPanel->ActiveSelf());
    Run(0.2f);
    EXPECT_EQ(Tiles(), 0);
    EXPECT_EQ(Account().GetSaveableCurrencyCurrentValue("Fragment_Bramble"), bramble + 3);
    EXPECT_EQ(screen->featuredItemName->GetText(), "Bramble Fragment 3");
    // Nobody presses skip here; five seconds are enough for the effect to reach its end.
    Run(5);
    EXPECT_TRUE(screen->gachaPanel->ActiveSelf()) << "the summon's own moment reveals the panel";
    EXPECT_TRUE(screen->buyAgainButton->ActiveSelf());
}

TEST_F(GachaResult, AResultWithNothingToFeatureShowsThePanelWithItsCloseButton)
{
    Result::PurchaseGacha result;
    // Neither item leads to a tile: the fragment has no draw entry and the building is not shown.
    // With no effect to wait for, the panel is open after 0.2 seconds and no skip is offered.
    result.GachaItems = {Granted("Fragment_Bramble", "consumable", "stack-b", 3), Granted("Building_X", "building", "b")};
    screen->SetItems(result);
    Run(0.2f);
    EXPECT_EQ(Tiles(), 0);
    EXPECT_TRUE(screen->gachaPanel->ActiveSelf());
    EXPECT_TRUE(screen->backButton->ActiveSelf());
    EXPECT_FALSE(screen->stopAnimationPanel->ActiveSelf());
}

TEST_F(GachaResult, ASkipBeforeAnyEffectHasStartedDoesNothing)
{
    // No result has been set yet, so the press arrives while the screen is still idle.
    Press("StopAnimationButton");
    EXPECT_FALSE(screen->gachaPanel->ActiveSelf());
}

} // namespace
