/*
 * Runs the authored battle stage and follows the gong keeper's strike frame by frame, from charge
 * to swing to blow, then checks that both figures return to the pose they began in. The second
 * test drives the keeper through the battle presentation instead of calling its animation
 * directly. The keeper, the gong and the camera shaker are reached through shared instances that
 * exist once the stage is instantiated, so the fixture does that first. Engine faults raised from
 * the building of the stage to the end of a test make that test fail.
 */
#include "engine/animation/clip_player.h"
#include "engine/render/particle_system.h"
#include "engine/scene/fault.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "game/battle_view/fx/lerped_shaker.h"
#include "game/battle_view/rpg_battle_presentation.h"
#include "game/battle_view/stage/entity_container.h"
#include "game/battle_view/units/char_event_linkage.h"
#include "scenes/battle_view/stage_templates.h"

#include <gtest/gtest.h>
#include <map>
#include <string>

namespace {

constexpr float frame = 1.0f / 60;

/// The local pose of every part under `node`, by path.
std::map<std::string, glm::vec3> Pose(const engine::Node& node, const std::string& path = "")
{
    // The map holds the parts below the node but not the node's own pose. Recursion passes the
    // path down, so a part two levels deep gets a key such as "/Arm/Hand turn"; siblings need
    // different names to be told apart.
    std::map<std::string, glm::vec3> pose;
    for (const auto& child : node.Children()) {
        const std::string at = path + "/" + child->Name();
        pose[at + " position"] = child->LocalPosition();
        pose[at + " turn"] = child->LocalEulerAngles();
        pose[at + " scale"] = child->LocalScale();
        pose.merge(Pose(*child, at));
    }
    return pose;
}

void ExpectSamePose(const std::map<std::string, glm::vec3>& before, const std::map<std::string, glm::vec3>& after)
{
    // Unequal sizes end the comparison here, before at() could throw on a part that is missing
    // afterwards.
    ASSERT_EQ(before.size(), after.size());
    for (const auto& [part, value] : before)
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(after.at(part)[i], value[i], 1e-3f) << part;
}

/// The battle stage with its gong keeper and gong, as the stage template authors them.
class WaveGongTest : public ::testing::Test {
protected:
    WaveGongTest()
    {
        // The count is shared by the whole process, so it is cleared before the stage is built and
        // earlier tests cannot fail this one.
        engine::ResetFaultCount();
        scenes::RegisterStageTemplates();
        stage = &world.Instantiate("BattleStage");
        world.Tick(frame);
    }
    // An EXPECT is needed here: the ASSERT macros return from the function, which a destructor
    // does not allow.
    ~WaveGongTest() override { EXPECT_EQ(engine::FaultCount(), 0); }

    // These helpers dereference without checking, so they may be used only while a stage with its
    // keeper and gong exists.
    static EntityContainerActiveEntities& Active() { return *EntityContainerActiveEntities::Instance(); }
    static CharAnimController& Keeper() { return *Active().activeAttacker->Get<CharAnimController>(); }
    static CharAnimController& Gong() { return *Active().activeTargetAnimator; }
    static CharEffectHandler& Effects() { return *Active().activeAttacker->Get<CharEffectHandler>(); }

    engine::World world;
    engine::Node* stage = nullptr;
};

TEST_F(WaveGongTest, TheStrikeChargesThenSwingsThenLandsWithAShakeTheGongsHurtAndSparksAtOnce)
{
    ASSERT_NE(EntityContainerActiveEntities::Instance(), nullptr);
    ASSERT_TRUE(Active().activeAttacker && Active().activeTargetAnimator);
    ASSERT_EQ(&Gong().Node(), Active().activeTarget.Get()) << "the target's clips are its own";
    ASSERT_TRUE(Effects()._attackChargeFX && Effects()._attackSwingFX && Effects()._attackHitFX);
    LerpedShaker* shaker = LerpedShaker::Instance();
    ASSERT_NE(shaker, nullptr);
    ASSERT_EQ(shaker->Node().Find("Lens"), scenes::StageLens(*stage)) << "the blow shakes the stage camera";
    // A copy of the generator before the strike; its next draw is compared with the world's at the
    // end.
    const engine::Random untouched = world.Random();

    // The first frame on which each moment of the strike shows.
    std::map<std::string, int> first;
    // Keeps the first frame for each moment and ignores later sightings, so effects that come and
    // go still give one number.
    const auto note = [&first](const char* moment, int f, bool seen) {
        if (seen && !first.contains(moment))
            first[moment] = f;
    };
    const auto keeperPose = Pose(Keeper().Node());
    const auto gongPose = Pose(Gong().Node());
    Keeper().PlayAnimState_Attack();
    // 240 frames are four seconds, time enough for both clips and the shake to finish before the
    // checks below.
    for (int f = 0; f < 240; ++f) {
        world.Tick(frame);
        const auto& chargeFx = *Effects()._attackChargeFX;
        note("charge", f, chargeFx.IsEmitting());
        note("swing", f, Effects()._attackSwingFX->IsEmitting());
        // This has to follow the swing's note, since it looks for that entry; in this order both
        // can fall on the same frame. It asks for IsPlaying, so particles already in the air must
        // be gone too.
        note("charge cleared", f, first.contains("swing") && !chargeFx.IsPlaying());
        note("shake", f, shaker->IsShaking());
        note("hurt", f, Gong()._animator->IsPlaying("Hurt"));
        note("hit", f, Effects()._attackHitFX->IsPlaying());
    }
    // Checked before the comparisons, because first[...] would quietly create a missing moment as
    // frame 0.
    for (const char* moment : {"charge", "swing", "charge cleared", "shake", "hurt", "hit"})
        ASSERT_TRUE(first.contains(moment)) << moment << " never shows";
    // More than ten frames is over a sixth of a second of visible charging.
    EXPECT_GT(first["swing"] - first["charge"], 10) << "the charge gathers through the wind-up";
    EXPECT_EQ(first["charge cleared"], first["swing"]) << "the swing clears the charge";
    EXPECT_GT(first["shake"], first["swing"]);
    EXPECT_EQ(first["hurt"], first["shake"]) << "the blow shakes the camera and the gong on one frame";
    EXPECT_EQ(first["hit"], first["shake"]) << "and the sparks burst with it";

    // Each clip ends by asking for the idle pose, which is where the strike began.
    EXPECT_FALSE(Keeper()._animator->IsPlaying());
    EXPECT_FALSE(Gong()._animator->IsPlaying());
    ExpectSamePose(keeperPose, Pose(Keeper().Node()));
    ExpectSamePose(gongPose, Pose(Gong().Node()));
    EXPECT_FALSE(shaker->IsShaking()) << "a shake fades out; it never lasts";
    EXPECT_EQ(shaker->Node().LocalPosition(), glm::vec3(0));
    engine::Random copy = untouched;
    EXPECT_EQ(world.Random().Next(), copy.Next()) << "the pair leaves the battle's random draws alone";
}

TEST_F(WaveGongTest, TheKeeperMarchesAsTheStageMovesOnAndStrikesWhenTheCurtainIsOpen)
{
    auto& presentation = world.CreateNode("Presentation").Add<RPGBattlePresentation>();
    presentation.AnimateEnvironment(1);
    EXPECT_TRUE(Keeper()._animator->IsPlaying("Move"));

    int opened = 0;
    // The listener hears all the transition's events but counts OpenDone alone.
    presentation.PlayWaveTransition(
        1, 2, true, 0, 1, [&opened](WaveTransitionEvent event) { opened += event == WaveTransitionEvent::OpenDone; });
    EXPECT_FALSE(Keeper()._animator->IsPlaying("Attack")) << "the wave is not in view yet";
    world.Tick(frame);
    EXPECT_EQ(opened, 1);
    // The strike hangs on the curtain's report: it was not playing when the call returned, and it
    // is by the tick that has delivered OpenDone.
    EXPECT_TRUE(Keeper()._animator->IsPlaying("Attack"));
}

} // namespace
