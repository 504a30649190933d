/*
 * Checks what tapping and holding a portrait does: a tap on an enemy sets or clears the target
 * lock, a hold opens the unit's info panel. Most tests call the manager's portrait handlers
 * directly; one sends pointer events through the touch component to check how a press is sorted
 * into tap or hold. The set-up starts a battle and reports the curtain open, since the tests need
 * portrait input to be allowed from the start.
 */
#include "battle_fixture.h"
#include "game/battle/status/live_status_effect.h"
#include "game/battle/status/status_handler.h"
#include "game/battle_view/hud/character_info_ui.h"
#include "game/battle_view/units/character_instance_portrait.h"
#include "game/battle_view/units/entity_group_views.h"
#include "game/battle_view/units/entity_side_views.h"
#include "game/battle_view/units/ui_touch_handler_player_instance.h"
#include "game/core/popups/input_blocking.h"

namespace battle_test {
namespace {

class PortraitInputTest : public BattleFixture {
protected:
    void SetUp() override
    {
        BattleFixture::SetUp();
        giveViews = GiveViews;
        StartBattle("TwoWaves");
        presentation->Curtain(WaveTransitionEvent::OpenDone);
        engine::Node& panels = world.CreateNode("Panels");
        heroPanel = &panels.AddChild("HeroPanel").Add<CharacterAllInfoUI_Player>();
        enemyPanel = &panels.AddChild("EnemyPanel").Add<CharacterAllInfoUI_Enemy>();
        closer = &world.CreateNode("HideInfo");
        // The closer starts hidden, so finding it active later proves that a hold showed it.
        closer->SetActive(false);
        manager->_hideInfoOverlayBTN = closer;
        ASSERT_TRUE(manager->canInteractWithPortraits());
    }
    // Null means that the player has locked no target.
    CharacterInstance* Locked() const { return manager->TargetingHandler().explicitTarget(); }

    CharacterAllInfoUI_Player* heroPanel = nullptr;
    CharacterAllInfoUI_Enemy* enemyPanel = nullptr;
    engine::Node* closer = nullptr;
};

TEST_F(PortraitInputTest, TappingAnEnemyLocksItAndTappingItAgainOrADeadOneClearsTheLock)
{
    CharacterInstance* first = Enemies()[0];
    CharacterInstance* second = Enemies()[1];
    manager->OnEnemyPortraitClicked(first);
    EXPECT_EQ(Locked(), first);
    manager->OnEnemyPortraitClicked(second);
    EXPECT_EQ(Locked(), second);
    manager->OnEnemyPortraitClicked(second);
    EXPECT_EQ(Locked(), nullptr);

    manager->OnEnemyPortraitClicked(first);
    // The lock is on the first enemy when the second one dies, so a tap on a dead unit clears the
    // lock even if it belongs to another.
    Kill({second});
    manager->OnEnemyPortraitClicked(second);
    EXPECT_EQ(Locked(), nullptr) << "a tap on a dead enemy clears the lock";
}

TEST_F(PortraitInputTest, TapsAreRefusedWhileAPanelIsOpenBehindABlockerAfterTheMatchAndOutsideTheHook)
{
    CharacterInstance* enemy = Enemies()[0];
    CharacterInstance* hero = Heroes()[0];

    // A hold opens the hero's panel and the full-screen closer; taps wait until it closes.
    manager->OnCharacterPortraitHeld(hero);
    EXPECT_EQ(heroPanel->CurrentState(), CharacterGameInfoUI::State::Active);
    EXPECT_TRUE(CharacterAllInfoUI_Player::isShow());
    EXPECT_TRUE(closer->ActiveSelf());
    // The enemy is alive and unlocked, so only the open panel can be what refuses this tap.
    manager->OnEnemyPortraitClicked(enemy);
    EXPECT_EQ(Locked(), nullptr);
    manager->HideInfoOverlay();
    EXPECT_EQ(heroPanel->CurrentState(), CharacterGameInfoUI::State::Hidden);
    EXPECT_FALSE(CharacterAllInfoUI_Player::isShow());
    EXPECT_FALSE(closer->ActiveSelf());

    manager->OnEnemyPortraitHeld(enemy);
    EXPECT_EQ(enemyPanel->CurrentState(), CharacterGameInfoUI::State::Active);
    EXPECT_FALSE(manager->canInteractWithPortraits());
    manager->HideInfoOverlay();
    EXPECT_TRUE(manager->canInteractWithPortraits());

    {
        engine::Node& blocker = world.CreateNode("Blocker");
        blocker.Add<InputBlocking>();
        EXPECT_FALSE(manager->canInteractWithPortraits());
        // The blocker is destroyed and a frame is run, so that it no longer counts when the later
        // steps tap again.
        blocker.Destroy();
        world.Tick(frame);
    }

    // A tutorial hook that lets only the second enemy through.
    CharacterInstance* allowed = Enemies()[1];
    // The hook's return value is a veto: false refuses both taps and holds on that unit.
    manager->OnPicked.Add(&manager->Node(), [allowed](CharacterInstance* unit) { return unit == allowed; });
    manager->OnEnemyPortraitClicked(enemy);
    EXPECT_EQ(Locked(), nullptr);
    manager->OnEnemyPortraitHeld(enemy);
    EXPECT_EQ(enemyPanel->CurrentState(), CharacterGameInfoUI::State::Hidden);
    manager->OnEnemyPortraitClicked(allowed);
    EXPECT_EQ(Locked(), allowed);
    // The hook has to go before the next step; it would refuse the first enemy by itself and hide
    // whether the match does.
    manager->OnPicked.RemoveAll(&manager->Node());

    Swipe(Element::Red);
    EXPECT_FALSE(manager->canInteractWithPortraits()) << "the turn's first match ends portrait input";
    manager->OnEnemyPortraitClicked(enemy);
    // The lock stays on the allowed enemy: a refused tap neither moves nor clears it.
    EXPECT_EQ(Locked(), allowed);
}

TEST_F(PortraitInputTest, AHoldOnADeadHeroOpensNothingAndTheMatchEndClosesAnOpenPanel)
{
    CharacterInstance* hero = Heroes()[1];
    Kill({hero});
    manager->OnCharacterPortraitHeld(hero);
    EXPECT_EQ(heroPanel->CurrentState(), CharacterGameInfoUI::State::Hidden);

    manager->OnCharacterPortraitHeld(Heroes()[0]);
    EXPECT_EQ(heroPanel->CurrentState(), CharacterGameInfoUI::State::Active);
    manager->OnMatchEnded(ComboData::Shared());
    EXPECT_EQ(heroPanel->CurrentState(), CharacterGameInfoUI::State::Hidden);
    // Hiding changes the panel's state at once, but its node stays active for half a second; 0.6
    // seconds is just past that.
    Run(0.6f);
    EXPECT_FALSE(heroPanel->Node().ActiveSelf()) << "the panel deactivates half a second after it hides";
}

TEST_F(PortraitInputTest, APortraitPressIsATapBeforeAQuarterSecondAndAHoldAfterItNeverBoth)
{
    CharacterInstance* hero = Heroes()[0];
    engine::Node& node = world.CreateNode("Portrait");
    auto& portrait = node.Add<CharacterInstancePortrait>();
    portrait.unit = hero;
    // The portrait reaches the battle through the hero's group, which holds it.
    auto* group = dynamic_cast<EntityGroup_Player*>(manager->GetEntityGroup_OfCharacterInstance(hero));
    ASSERT_NE(group, nullptr);
    ASSERT_NE(HeroViewsOf(group), nullptr);
    // Holding the unit is not enough: the group's views must know the portrait before the presses
    // below can reach the battle.
    HeroViewsOf(group)->Register_PortraitInstance(&portrait);
    auto& touch = node.Add<UITouchHandler_PlayerInstance>();
    touch._cip = &portrait;
    engine::ui::PointerEventData press;
    press.hovered = &node;
    engine::ui::PointerEventData away;
    // A release is judged by the node under the pointer, so this event hovers over a node that is
    // not the portrait.
    away.hovered = &world.CreateNode("Elsewhere");
    // Every tap and hold asks the pick hooks about the unit first.
    int picks = 0;
    // Returning true lets the pick through, so this hook counts without changing the result.
    manager->OnPicked.Add(&manager->Node(), [&picks](CharacterInstance*) {
        ++picks;
        return true;
    });

    touch.OnPointerDown(press);
    // The extra 0.05 seconds carries the press safely past the threshold despite frame steps.
    Run(CharacterInstanceRenderer_Holdable::HOLD_THRESHOLD + 0.05f);
    EXPECT_EQ(heroPanel->CurrentState(), CharacterGameInfoUI::State::Active) << "a hold opens the hero's panel";
    manager->HideInfoOverlay();
    // The count is kept and compared instead of being fixed at a number, because the test does not
    // depend on how often one hold asks the hooks.
    const int afterHold = picks;
    EXPECT_GT(afterHold, 0);
    touch.OnPointerUp(press);
    EXPECT_EQ(picks, afterHold) << "the release after a hold is not a tap";

    // A short press that slides off does nothing; over the portrait it is a tap, not a hold.
    touch.OnPointerDown(press);
    // At 0.1 seconds the press is well short of a hold, so only the exit decides that it comes to
    // nothing.
    Run(0.1f);
    touch.OnPointerExit(away);
    touch.OnPointerUp(away);
    EXPECT_EQ(picks, afterHold);
    touch.OnPointerDown(press);
    Run(0.1f);
    touch.OnPointerUp(press);
    EXPECT_GT(picks, afterHold);
    // Waiting past the threshold after the release shows that the tap also ended the hold timer;
    // otherwise the panel would open now.
    Run(0.5f);
    EXPECT_EQ(heroPanel->CurrentState(), CharacterGameInfoUI::State::Hidden);
    manager->OnPicked.RemoveAll(&manager->Node());
}

TEST_F(PortraitInputTest, AHeldUnitsPanelListsTheStatusEffectsLiveOnIt)
{
    CharacterInstance* enemy = Enemies()[0];
    StatusEffect_Binary stun;
    stun._procEvent = StatusEnums::ProcStage::Instant;
    // The two counts differ on purpose, 0 procs against 2 turns, so the check on the displayed
    // number can tell which one is shown.
    stun._procExpiryCondition = {0, false};
    stun._durationExpiryCondition = {2, false};
    stun._targetAttribute = StatusEnums::TargetBinary::CanUseSkill;
    stun.displayName = "Stunned";
    auto effect = manager->statusHandler().AddNewStatusEffect(stun, Heroes()[0], enemy);
    ASSERT_TRUE(effect);
    // The stats list is attached before the hold, because opening the panel is what fills it.
    enemyPanel->_statsUI = &world.CreateNode("Stats").Add<CharacterInfoStatsUI>();

    manager->OnEnemyPortraitHeld(enemy);
    ASSERT_EQ(enemyPanel->_statsUI->activeEffects.size(), 1u);
    const DisplayedStatusEffect* shown = enemyPanel->_statsUI->activeEffects[0].Get();
    EXPECT_EQ(shown->displayName(), "Stunned");
    EXPECT_EQ(shown->turnsUntilExpiry(), 2) << "icons count the turns left, not the procs";
}

} // namespace
} // namespace battle_test
