/*
 * Runs the character cut-scene inside a started battle and checks when it shows, hides and reports
 * back. Each test begins with Open, which starts a two-hero battle and finds the CutSceneManager
 * that the other helpers read. Time moves only through Run and PlayUntil, so an expectation placed
 * right after a call checks what that call did before any tick. The last test reaches the same
 * manager through a flow state machine instead of calling Show.
 */
#include "../../battle/battle_fixture.h"
#include "engine/animation/animator.h"
#include "engine/animation/figure.h"
#include "engine/flow/state_machine.h"
#include "engine/flow/template_library.h"
#include "engine/render/layers.h"
#include "engine/scene/node.h"
#include "engine/scene/pool.h"
#include "game/battle_view/stage/cut_scene_manager.h"
#include "game/core/ui/ui_listener_handler.h"
#include "game/tutorials/sequences/sequence_actions.h"
#include "scenes/battle_view/stage_templates.h"

#include <gtest/gtest.h>

namespace {

// Ember names a worldAsset and is the hero expected to appear; the tests expect Knight, who has no
// entry here, to show nothing.
constexpr std::string_view cutSceneContent = R"([
  {"type": "CharacterObject", "id": "Ember", "character": {"elementProperties": "Red",
    "displayStats": {"worldAsset": "figures/ember"},
    "combatStats": {"lifeTotal": {"curveDataTemplate": "Life"}, "offensePower": {"curveDataTemplate": "Attack"}}}},
  {"type": "PartyObject", "id": "EmberAndKnight", "slot1Saveable": {"masterID": "Ember"},
   "slot2Saveable": {"masterID": "Knight"}}
])";

class CutSceneTest : public battle_test::BattleFixture {
protected:
    CutSceneTest() { extraContent = cutSceneContent; }

    // Templates must be registered before Instantiate asks for one by name. This is a void method
    // rather than constructor code because ASSERT macros return from the function they stand in.
    void Open()
    {
        scenes::RegisterCutSceneTemplates();
        StartBattle("TwoWaves", "EmberAndKnight");
        engine::Node& root = world.Instantiate("CharacterCutScene");
        cutScene = root.Get<CutSceneManager>();
        ASSERT_NE(cutScene, nullptr);
        ASSERT_EQ(CutSceneManager::Instance(), cutScene);
    }
    // Returns null for an id outside the party. The tests dereference the result directly, so they
    // pass only Ember or Knight.
    CharacterInstance* Unit(const std::string& id) const
    {
        for (CharacterInstance* hero : Heroes())
            if (hero->characterObject()->MasterId() == id)
                return hero;
        return nullptr;
    }
    engine::Node& Camera() const { return cutScene->targetCamAnim->Node(); }

    CutSceneManager* cutScene = nullptr;
};

TEST_F(CutSceneTest, TheCameraFliesInThenTheModelPlaysThenTheCameraFliesOutAndTheCallbackRunsOnce)
{
    Open();
    EXPECT_FALSE(cutScene->isShowing());
    EXPECT_FALSE(Camera().ActiveSelf());

    int hidden = 0;
    // The first preset is the flight in and the second the flight out, so the animator should be
    // in the first as soon as Show returns.
    cutScene->Show(*Unit("Ember"), CutSceneManager::AnimationPreset::ZoomOutRightToLeft,
                   CutSceneManager::AnimationPreset::Rotate180, [&hidden] { ++hidden; });
    EXPECT_TRUE(cutScene->isShowing());
    EXPECT_TRUE(Camera().ActiveSelf());
    EXPECT_EQ(cutScene->targetCamAnim->CurrentState(), "ZoomOutRightToLeft");
    EXPECT_TRUE(cutScene->targetCamAnim->GetBool("Show"));
    auto* model = cutScene->spawnPool->Node().GetInChildren<engine::anim::Figure>();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->Node().Layer(), engine::render::Layers::NameToLayer(CutSceneManager::renderLayer));

    ASSERT_TRUE(PlayUntil([this] { return cutScene->targetCamAnim->CurrentState() == "Rotate180"; }, 10));
    // Reaching the second preset means the camera is only starting its way out, so the callback
    // must still be waiting.
    EXPECT_EQ(hidden, 0);
    ASSERT_TRUE(PlayUntil([&hidden] { return hidden > 0; }, 5));
    EXPECT_FALSE(cutScene->isShowing());
    EXPECT_FALSE(Camera().ActiveSelf());
    EXPECT_EQ(cutScene->spawnPool->Node().GetInChildren<engine::anim::Figure>(), nullptr) << "the model went back";
    // Extra time after hiding would expose a second call of the callback.
    Run(3);
    EXPECT_EQ(hidden, 1);
}

TEST_F(CutSceneTest, TheSkipButtonEndsItAtOnceAndAUnitWithoutAModelShowsNothing)
{
    Open();
    int hidden = 0;
    // With no model to show, the callback is dropped rather than called at once, so a caller
    // cannot rely on it alone to continue.
    cutScene->Show(*Unit("Knight"), [&hidden] { ++hidden; });
    EXPECT_FALSE(cutScene->isShowing());
    EXPECT_EQ(hidden, 0);

    cutScene->Show(*Unit("Ember"), [&hidden] { ++hidden; });
    EXPECT_EQ(cutScene->targetCamAnim->CurrentState(), "ZoomOutBackToFront");
    Run(0.2f);
    // No tick follows the click before the checks, so hiding and the callback must both happen
    // inside Raise.
    UIListenerHandler::executeButtonClickEvt->Raise("SkipCutSceneButton", "cutscene");
    EXPECT_FALSE(cutScene->isShowing());
    EXPECT_EQ(hidden, 1);
    Run(3);
    EXPECT_EQ(hidden, 1);
}

/// A sequence that shows `hero` and then talks.
std::string RallyFlow(const std::string& hero)
{
    // The hero's id is spliced in twice, as the suffix of the flow's name and as the character to
    // show: "Ember" gives "TestRally_Ember". It is not escaped, so it must hold no quotes or
    // backslashes. Talk has no transitions, so a machine that gets there stays.
    return R"({"name": "TestRally_)" + hero + R"(", "start": "Rally", "states": {
      "Rally": {"actions": [{"action": "ShowCharacterCutScene", "characterMasterId": ")" +
           hero + R"(",
                             "cameraIn": "ZoomOutRightToLeft", "onCutSceneHiddenEvent": "Rallied"}],
                "transitions": {"Rallied": "Talk"}},
      "Talk": {}}})";
}

// A story sequence waits while its hero is shown, and never on a cut-scene that cannot show.
TEST_F(CutSceneTest, ASequenceShowsAHeroOfThePartyAndGoesOnOnceItHasHidden)
{
    Open();
    KTR::Sequencing::RegisterSequenceActions();
    struct Case {
        const char* hero;
        bool shown;
    };
    // Ember can be shown, Knight is in the party but has no model, and Nobody is not in the party.
    // The last two must already be in Talk after the first 0.1 seconds.
    for (const Case& c : {Case{"Ember", true}, Case{"Knight", false}, Case{"Nobody", false}}) {
        SCOPED_TRACE(c.hero);
        ASSERT_TRUE(engine::flow::Templates().LoadText(RallyFlow(c.hero), "rally.json").empty());
        auto& node = world.CreateNode("Sequence");
        auto& machine = node.Add<engine::flow::StateMachine>(std::string("TestRally_") + c.hero);
        Run(0.1f);
        EXPECT_EQ(cutScene->isShowing(), c.shown);
        if (c.shown) {
            EXPECT_EQ(cutScene->targetCamAnim->CurrentState(), "ZoomOutRightToLeft");
            EXPECT_EQ(machine.ActiveStateName(), "Rally");
            ASSERT_TRUE(PlayUntil([&machine] { return machine.ActiveStateName() == "Talk"; }, 10));
            EXPECT_FALSE(cutScene->isShowing());
        }
        EXPECT_EQ(machine.ActiveStateName(), "Talk");
        // The machine goes with its node, and the short run lets that settle before the next
        // hero's case starts.
        node.Destroy();
        Run(0.1f);
    }
}

} // namespace
