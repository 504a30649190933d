/*
 * Exercises the hero viewer from its plain calculations up to its upgrade panels. The camera,
 * question, carousel, hint and count tests need no account, so they call the code directly or with
 * a bare world. The tests on the Viewer fixture sign a player in, build a panel from the scene
 * builders, show it on a hero and move time forward with Run before they read labels, counts or
 * pending backend calls. Several of them remove the backend's transport to see that a failed call
 * still gives control back to the player.
 */
#include "engine/scene/fault.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "game/backend/backend_client.h"
#include "game/backend/playfab_session_core.h"
#include "game/backend/upgrade_utilities.h"
#include "game/data/definitions/master_id_manager.h"
#include "game/data/definitions/requirement_data.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "game/data/save/saveable_character_data.h"
#include "game/data/save/saveable_currency_data.h"
#include "game/heroes/viewer/card_model_viewer.h"
#include "game/heroes/viewer/card_viewer_camera.h"
#include "game/heroes/viewer/character_power_up.h"
#include "game/heroes/viewer/exp_boost_roulette.h"
#include "game/heroes/viewer/requirement_panel.h"
#include "heroes_fixture.h"
#include "scenes/heroes/card_templates.h"
#include "scenes/heroes/viewer_layout.h"
#include "scenes/heroes/viewer_scenes.h"
#include "scenes/kit/kit.h"
#include "scenes/popups/popup_templates.h"

#include <optional>

namespace {

// Fixture for the panels that need a signed-in account, a canvas and the registered templates.
// Sign-in comes before the definitions are loaded, and a fatal failure in either one stops the
// set-up.
struct Viewer : heroes_testing::HeroesTest {
    void SetUp() override
    {
        HeroesTest::SetUp();
        scenes::RegisterPopupTemplates();
        scenes::RegisterCardTemplates();
        scenes::RegisterViewerScenes();
        OpenCanvas("ViewerTest");
        ASSERT_NO_FATAL_FAILURE(SignIn("viewer-player"));
        ASSERT_NO_FATAL_FAILURE(Load({"Hero_Aster", "Material_PowerUpChip_S"}));
    }
    /// The hero joins the account with a stack of power-up chips, and its power-up panel is shown on it.
    CardModelViewer_CharacterPowerUp& ShowPowerUp(const std::shared_ptr<SaveableCharacterData>& hero, int chips)
    {
        // The hero is passed to the account as the same shared pointer that the panel gets, so a
        // test that later changes hero->xpTotal changes it for both.
        Account().inventorySaveData.ownedCharacters.AddNewCharacter({hero});
        Account().inventorySaveData.ownedMaterials.AddNewMaterial(
            SaveableCurrencyData::NewCurrency("Material_PowerUpChip_S", chips, "chip-stack"));
        engine::Node& root = canvas->AddChild("Root");
        auto& panel = root.Add<CardModelViewer_CharacterPowerUp>();
        scenes::viewer::BuildMaterialPanel(root, panel, "testpowerup", "HeroCombatStatsCard", "POWER UP");
        world->Tick(1.0f / 60);
        panel.Show(hero, {});
        return panel;
    }
};

TEST(CardViewerCamera, RigTargetsFollowFractionsPinchesAndHolds)
{
    engine::World world;
    engine::Node& rig = world.CreateNode("Rig");
    auto& orbit = rig.Add<CameraHandleMovement>();

    // The zoom target runs from -10 at fraction 0 and drops 30 per whole fraction, so 0.5 gives
    // -10 - 15 = -25.
    orbit.SetValues(1, 0, 0.5f);
    EXPECT_FLOAT_EQ(orbit.currentElevateVal, 5);
    EXPECT_FLOAT_EQ(orbit.currentRotateVal, 0);
    EXPECT_FLOAT_EQ(orbit.currentZoomVal, -25);
    orbit.SetValues(2, -1, 0); // clamped to the ranges
    EXPECT_FLOAT_EQ(orbit.currentElevateVal, 5);
    EXPECT_FLOAT_EQ(orbit.currentZoomVal, -10);

    // The pinch starts from the fraction 0 set above and brings it to 0.3, hence -10 - 30 * 0.3 =
    // -19.
    orbit.OnZoomGesture(1.2f);
    EXPECT_NEAR(orbit.currentZoomLerp, 0.3f, 1e-6f);
    EXPECT_NEAR(orbit.currentZoomVal, -19, 1e-5f);

    // SetElevate works from the rig's height: at y = 3 an input of 10 puts the target at 2, not at
    // a value based on the earlier target of 5.
    rig.SetLocalPosition({0, 3, 0});
    orbit.SetElevate(10);
    EXPECT_FLOAT_EQ(orbit.currentElevateVal, 2);
    orbit.OnOneTouchHoldGesture(engine::GestureState::Changed, 4, 100);
    EXPECT_FLOAT_EQ(orbit.currentElevateVal, 1.5f);
    EXPECT_FLOAT_EQ(orbit.currentRotateVal, 12);
    // A hold in the Possible state is ignored: the 50 would turn the rig if it were applied, but
    // the target stays at 12.
    orbit.OnOneTouchHoldGesture(engine::GestureState::Possible, 50, 0);
    EXPECT_FLOAT_EQ(orbit.currentRotateVal, 12);

    // Each frame closes 70% of the gap.
    rig.SetLocalPosition({0, 0, 0});
    // The rig and elevatePos both return to 0, so the gap to the target is exactly 10 and one
    // frame covers 7 of it. The next frame would cover 70% of the remaining 3.
    orbit.elevatePos = {0, 0, 0};
    orbit.currentElevateVal = 10;
    world.Tick(1.0f / 60);
    EXPECT_NEAR(rig.LocalPosition().y, 7, 1e-5f);
}

TEST(CardViewerCamera, TransitionsJumpWithoutDurationAndRestartFromWhereTheyAre)
{
    engine::World world;
    engine::Node& rig = world.CreateNode("Rig");
    auto& move = rig.Add<CameraTransition>();
    move.target = &rig;
    // With a straight curve the progress equals the share of the duration that has passed, which
    // makes the halfway check below predictable.
    move.animationCurve = engine::anim::Curve::Linear(0, 0, 1, 1);

    // No frame runs between the call and the check, so a duration of 0 has to place the rig inside
    // the call itself.
    move.PlayTransitionTo({0, -0.31f, 0}, 0);
    EXPECT_FLOAT_EQ(rig.LocalPosition().y, -0.31f);

    move.PlayTransitionTo({1, 0, 0}, 1);
    // Thirty frames are half of the one-second move. The bounds are wide because the test only
    // needs the rig to be clearly under way.
    for (int i = 0; i < 30; ++i)
        world.Tick(1.0f / 60);
    const float halfway = rig.LocalPosition().x;
    EXPECT_GT(halfway, 0.3f);
    EXPECT_LT(halfway, 0.7f);
    // A new move takes the current position as its start. If it began from the old target instead,
    // x would jump to 1 here.
    move.PlayTransitionTo({0, 0, 0}, 1);
    EXPECT_FLOAT_EQ(rig.LocalPosition().x, halfway);
    // Ninety frames last 1.5 seconds, longer than the move, and the exact comparison demands that
    // it ends on the target itself and not merely near it.
    for (int i = 0; i < 90; ++i)
        world.Tick(1.0f / 60);
    EXPECT_EQ(rig.LocalPosition(), glm::vec3(0));
}

TEST(HeroDismiss, TheQuestionListsTheAmountsOneALineWithNoLeadingSeparator)
{
    // Empty amounts are left out together with their separator. The last case would start with
    // ",\n" if the separator depended on the position in the list and not on what has been written
    // already.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"6 Cinder Fragment"}, "Are you sure you want to dismiss this Angel for\n6 Cinder Fragment?"},
        {{"6 Cinder Fragment", "", "20 Gold"},
         "Are you sure you want to dismiss this Angel for\n6 Cinder Fragment,\n20 Gold?"},
        {{"", "20 Gold"}, "Are you sure you want to dismiss this Angel for\n20 Gold?"},
    };
    for (const auto& [amounts, question] : cases)
        EXPECT_EQ(DismissQuestion(amounts), question);
}

TEST(CardViewerCarousel, PositionsWrapBothWays)
{
    EXPECT_EQ(CardModelViewer::Wrap(0, 3), 0);
    EXPECT_EQ(CardModelViewer::Wrap(-1, 3), 2);
    // In C++ the remainder keeps the sign of the left operand: -4 % 3 is -1, so a negative result
    // has to be shifted by the count to give 2. A count of 0 must be caught before any division
    // and yields 0.
    EXPECT_EQ(CardModelViewer::Wrap(7, 3), 1);
    EXPECT_EQ(CardModelViewer::Wrap(-4, 3), 2);
    EXPECT_EQ(CardModelViewer::Wrap(5, 0), 0);
}

// Rank Up and Awaken name what they wait for; an open one is not mentioned.
TEST(CardViewerHint, SaysWhatRankUpAndAwakenWaitFor)
{
    struct Case {
        int level, tier, awaken;
        const char* hint;
    };
    // The two parts are independent, and the dot between them appears only when both are present.
    // At level 10 in tier 1 the rank-up is open and drops out; at level 210 with 2 awakenings the
    // awakening is open and drops out.
    for (const Case& c : {
             Case{5, 1, 0, "Rank Up at level 10   ·   Awaken at level 210"},
             Case{10, 1, 0, "Awaken at level 210"},
             Case{150, 6, 0, "Highest rank reached   ·   Awaken at level 210"},
             Case{210, 6, 2, "Highest rank reached"},
             Case{210, 6, 5, "Highest rank reached   ·   Fully awakened"},
         })
        EXPECT_EQ(CardModelViewer_Character::UpgradeHint(c.level, c.tier, c.awaken), c.hint)
            << c.level << "/" << c.tier;
}

// A hero just below the top of its tier takes one more chip and no further one; fewer are always taken.
TEST_F(Viewer, ChipsStopAtTheTiersTopAndFewerAreAlwaysAccepted)
{
    auto hero = std::make_shared<SaveableCharacterData>("Hero_Aster", 0, 1, 0, "viewer-hero");
    const int cap = hero->PeekXP(SaveableCharacterData::PeekMaxLevelInTier(1));
    // Ten XP are still missing, so the first chip is accepted even if it carries the hero past the
    // cap, and the other four are refused.
    hero->xpTotal = cap - 10;
    auto& panel = ShowPowerUp(hero, 9);
    ASSERT_FALSE(panel.loadedCards.empty());
    auto& row = *panel.loadedCards.front();
    ASSERT_NE(row.Material(), nullptr);

    row.Request(5);
    EXPECT_EQ(row.Count(), 1);
    // The increase is the full value of one chip; it is not cut down to the 10 XP that were
    // missing.
    EXPECT_EQ(
        panel.IncreasedXPValue(),
        RPGGameData::Instance().characterPowerUpRequirementManager->consumablePowerUpDataList.front().ScapForXPValue(
            1));
    // Request sets the count and does not add to it, so 0 takes the chip back.
    row.Request(0);
    EXPECT_EQ(row.Count(), 0);
    EXPECT_EQ(panel.IncreasedXPValue(), 0);

    // A hero far from the top takes them all; asking past what is owned offers the shop and keeps the stack.
    hero->xpTotal = 0;
    panel.Show(hero, {});
    // The card is read from loadedCards again, because `row` belongs to the earlier Show. Of the
    // 12 chips asked for, the 9 owned are taken.
    panel.loadedCards.front()->Request(12);
    EXPECT_EQ(panel.loadedCards.front()->Count(), 9);
    Run(0.2f);
}

// Amounts of a thousand and more read short, as everywhere on the hero and gear screens.
TEST_F(Viewer, TheChipCountsAndTheCostReadShortFromAThousand)
{
    // A hero at the start of its second rank, far from its top.
    auto hero = std::make_shared<SaveableCharacterData>("Hero_Aster", 0, 1, 0, "viewer-hero");
    hero->xpTotal = hero->PeekXPByTier(2);
    auto& panel = ShowPowerUp(hero, 1200);
    ASSERT_FALSE(panel.loadedCards.empty());
    auto& row = *panel.loadedCards.front();
    EXPECT_EQ(row.countLabel->GetText(), "0/1.2K");
    row.Request(3);
    ASSERT_EQ(row.Count(), 3);
    // Below a thousand the cost is printed in full, so it has to equal the plain number.
    EXPECT_EQ(panel.powerUpLabel->GetText(), std::to_string(panel.PowerUpCost()));
    row.Request(30);
    // This guards the next check: a cost below a thousand would rightly have no "K".
    ASSERT_GE(panel.PowerUpCost(), 1000) << "thirty chips cost a thousand or more";
    EXPECT_TRUE(panel.powerUpLabel->GetText().ends_with("K")) << panel.powerUpLabel->GetText();
    EXPECT_EQ(panel.powerUpLabel->GetText().find(','), std::string::npos);
    Run(0.2f);
}

// A roll that the backend cannot answer ends the spin on the boost it started from, with the buttons back.
TEST_F(Viewer, AFailedRollEndsOnThePreviousBoost)
{
    engine::Node& root = canvas->AddChild("Root");
    auto& roulette = scenes::viewer::BuildRoulette(root, "testboost");
    world->Tick(1.0f / 60);
    std::optional<int> finished;
    // The roulette starts on boost index 2, whose value is the 20 expected after the failed roll.
    roulette.Show([&finished](int xp) { finished = xp; }, 2);
    roulette.Boost(CardInfoViewer_PowerUp_ExpBoost::BoostType::Normal);
    EXPECT_TRUE(roulette.Rolling());
    Run(1.5f);
    EXPECT_TRUE(roulette.Rolling()); // at least two seconds
    // In total 3.5 seconds have passed, so the roll has to end between 1.5 and 3.5 seconds even
    // without a usable answer.
    Run(2);
    EXPECT_FALSE(roulette.Rolling());
    EXPECT_FLOAT_EQ(roulette.boostValue, 20);
    // The value is spread over three labels with one digit each and padded in front: 20 becomes
    // "0", "2", "0".
    EXPECT_EQ(roulette.valueLabel[0]->GetText() + roulette.valueLabel[1]->GetText() + roulette.valueLabel[2]->GetText(),
              "020");

    // Without a transport the second roll fails at the call itself, and it has to end in the same
    // state as the first.
    backend::BackendClient::SetTransport(nullptr);
    roulette.Boost(CardInfoViewer_PowerUp_ExpBoost::BoostType::Ads);
    EXPECT_TRUE(roulette.Rolling());
    Run(4);
    EXPECT_FALSE(roulette.Rolling());
    EXPECT_EQ(roulette.boostIndex, 2);
    EXPECT_TRUE(roulette.footerButtons[3]->ActiveSelf());
    // The callback given to Show did not run for either failed roll, so the optional is still
    // empty.
    EXPECT_FALSE(finished.has_value());
}

// Every upgrade call reaches its failure callback when the call itself fails, so no waiting box stays.
TEST_F(Viewer, AFailedUpgradeCallReachesItsFailureCallback)
{
    backend::BackendClient::SetTransport(nullptr);
    int failures = 0;
    auto fail = [&failures](const backend::BackendError&) { ++failures; };
    // The success callbacks do nothing, so the counter moves only on failure. The exact 4 also
    // catches a call that reports its failure twice.
    Feature::PowerUpUtility::PowerUpUtility::PowerUp(
        "x", {{"y", 1}}, [](const auto&) {}, fail);
    Feature::PowerUpUtility::PowerUpUtility::ClaimBoost([](const auto&) {}, fail);
    Feature::RankUpUtility::RankUpUtility::RankUp(
        "x", {}, [](const auto&) {}, fail);
    Feature::AwakenUtility::AwakenUtility::Awaken(
        "x", {}, [](const auto&) {}, fail);
    Run(0.2f);
    EXPECT_EQ(failures, 4);
}

TEST(UpgradeAnswers, CountsAreReadOnlyFromWholeDecimalText)
{
    // The whole text has to be digits. std::stoi would read "3a" and " 3" as 3, while here both
    // are refused. The long number does not fit an int, and an empty text gives no value rather
    // than 0.
    const std::pair<const char*, std::optional<int>> cases[] = {{"3", 3},
                                                                {"0", 0},
                                                                {"12", 12},
                                                                {"", std::nullopt},
                                                                {"3a", std::nullopt},
                                                                {"x", std::nullopt},
                                                                {" 3", std::nullopt},
                                                                {"99999999999", std::nullopt}};
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(ParseCount(text), expected) << text;
}

// The rank-up button waits for the requirement rows: a tap before they load sends nothing.
TEST_F(Viewer, RankUpWaitsForItsRequirementsAndRefusesWithoutThem)
{
    auto hero = std::make_shared<SaveableCharacterData>("Hero_Aster", 0, 1, 0, "viewer-rank");
    // The hero stands at the top level of its first tier and the account holds currency, which
    // leaves the missing materials as the reason for the refusal below.
    hero->xpTotal = hero->PeekXP(SaveableCharacterData::PeekMaxLevelInTier(1));
    Account().inventorySaveData.ownedCharacters.AddNewCharacter({hero});
    Account().AddResource("Rerozode", "", 100000, false);

    engine::Node& root = canvas->AddChild("Root");
    auto& panel = root.Add<CardModelViewer_CharacterRankUp>();
    scenes::viewer::BuildRequirementPanel(root, panel, "testrankup", "HeroCombatStatsCard", "Rank Up", "RANK UP");
    world->Tick(1.0f / 60);
    panel.Show(hero, {});
    // Show returns before the requirement rows exist. The tap that follows must leave no call
    // pending, since there is nothing yet to check it against.
    EXPECT_FALSE(panel.Loaded());
    panel.UpgradeButtonClicked();
    EXPECT_EQ(backend::BackendClient::Pending(), 0);
    Run(0.5f);
    ASSERT_TRUE(panel.Loaded());
    EXPECT_EQ(panel.rows.Requirements().size(), 2u);
    // No fragment and no rank-up chips: the check refuses and nothing is sent or spent.
    const int before = Account().GetSaveableCurrencyCurrentValue("Rerozode");
    EXPECT_FALSE(panel.CanUpgrade());
    panel.UpgradeButtonClicked();
    EXPECT_EQ(backend::BackendClient::Pending(), 0);
    EXPECT_EQ(Account().GetSaveableCurrencyCurrentValue("Rerozode"), before);
    EXPECT_EQ(hero->tier(), 1);
}

} // namespace
