/*
 * Plays skill cut scenes and attack portraits from start to end by ticking a world, then reads
 * node activity, texts, positions, music volume and callback counts. The first fixture extends
 * SoundWorld, wires a SkillCutSceneManager to nodes built by hand and starts each scene through
 * Play, whose callback bumps a counter owned by the test. The second fixture needs no sound and
 * ticks a world of its own. Both assign the component's fields inside a build scope, before the
 * first tick, and time moves on only through Run.
 */
#include "../../core/audio/sound_world.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/battle_view/fx/character_attack_portrait.h"
#include "game/battle_view/fx/skill_cut_scene_manager.h"
#include "game/core/audio/sfx_manager.h"
#include "game/shell/settings_api.h"

#include <gtest/gtest.h>

using Brelvik::Tavorin::Settings::SettingsAPI;

namespace {

/// A cut-scene layer as the battle scene has it, a sound manager with a voice group for the
/// skill, and templates for one hero's illustration and the cut-scene effect.
class SkillCutSceneTest : public SoundWorld {
protected:
    SkillCutSceneTest() : SoundWorld("cutscene") {}

    void SetUp() override
    {
        // Base set-up goes first, as the lines below already use the base's sound manager and
        // world.
        SoundWorld::SetUp();
        SettingsAPI::SetSoundsEnabled(true);
        sound->AddGroup({"skill_voice", {"level_up", "heal"}});
        engine::RegisterTemplate("CutSceneTestIllustration", [](engine::Node& root) { root.AddChild("Pose"); });
        engine::RegisterTemplate("CutSceneTestEffect", [](engine::Node&) {});
        {
            engine::World::BuildScope scope;
            world.CreateNode("SFXManager").Add<SFXManager>();
            engine::Node& root = world.CreateNode("CutScene");
            cutscene = &root.Add<SkillCutSceneManager>();
            container = &root.AddChild("Container");
            cutscene->container = container;
            cutscene->characterSpineContainer = &container->AddChild("Spine");
            cutscene->illustration = &container->AddChild("Flat").Add<engine::ui::Image>();
            cutscene->skillNameText = &container->AddChild("Name").Add<engine::ui::Text>();
            // One second is the measure for the waits below: 1.2 s outlasts a scene, while 0.5 s
            // and 0.6 s land in the middle of one.
            cutscene->cutsceneDuration = 1;
        }
        // The preload gets two frames before the group is asked for. If it still isn't there, the
        // fatal assertion in SetUp keeps the test body from running at all.
        SFXManager::PreLoadSoundGroup("skill_voice", "skill_voice");
        Run(2 * frame);
        ASSERT_TRUE(SFXManager::LoadSoundGroup("skill_voice"));
    }

    SkillCutSceneManager::SkillInfo Skill(std::string name, std::string voice = {}) const
    {
        return {"skill_voice", std::move(name), std::move(voice), {}, {}};
    }

    // The callback keeps the raw pointer, so the counter must outlive the playback, or at least
    // last until another Play has replaced it.
    void Play(const std::string& hero, std::string_view illustration, SkillCutSceneManager::SkillInfo skill, int* calls)
    {
        cutscene->StartCutScene(hero, illustration, "CutSceneTestEffect", {}, {}, std::move(skill),
                                [calls] { ++*calls; });
    }

    float Music() { return sound->Playlists().Volume(); }

    SkillCutSceneManager* cutscene = nullptr;
    engine::Node* container = nullptr;
};

} // namespace

TEST_F(SkillCutSceneTest, BuildsEachHeroOnceAndReplacesItForAnother)
{
    int calls = 0;
    EXPECT_FALSE(container->ActiveSelf()) << "hidden until a skill plays";
    Play("Knight", "CutSceneTestIllustration", Skill("Blade Storm"), &calls);
    Run(frame * 2);
    EXPECT_TRUE(container->ActiveSelf());
    // Held as a Ref, not a plain pointer, so that it can be asked later whether the node still
    // exists; it reads false once Archer has replaced Knight.
    engine::Ref<engine::Node> first = cutscene->currentIllustrationSpine();
    ASSERT_TRUE(first);
    EXPECT_FALSE(cutscene->illustration->Node().ActiveSelf()) << "the animated illustration stands in for the flat one";
    Run(1.2);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(container->ActiveSelf());

    // The same hero again reuses what was built, its name text too.
    Play("Knight", "CutSceneTestIllustration", Skill("Other"), &calls);
    Run(1.2);
    EXPECT_EQ(cutscene->currentIllustrationSpine(), first.Get());
    EXPECT_EQ(cutscene->skillNameText->GetText(), "Blade Storm");

    // Another hero without an illustration: the built one goes and the flat picture shows.
    Play("Archer", "", Skill("Rain of Arrows"), &calls);
    Run(frame * 2);
    EXPECT_FALSE(first);
    EXPECT_EQ(cutscene->currentIllustrationSpine(), nullptr);
    EXPECT_EQ(cutscene->currentCharMasterId(), "Archer");
    EXPECT_EQ(cutscene->skillNameText->GetText(), "Rain of Arrows");
    Run(1.2);
    // Three plays, each left to finish, give one callback apiece.
    EXPECT_EQ(calls, 3);
}

TEST_F(SkillCutSceneTest, ARestartRunsOnlyTheNewCallbackOnce)
{
    int first = 0;
    int second = 0;
    Play("Knight", "CutSceneTestIllustration", Skill("A"), &first);
    // Half way through the one-second scene, so the next Play replaces one that is still running.
    Run(0.5);
    Play("Knight", "CutSceneTestIllustration", Skill("A"), &second);
    // Long enough for both scenes to have ended, so a late call of the first callback would be
    // counted too.
    Run(3);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(cutscene->IsPlaying());
}

TEST_F(SkillCutSceneTest, TheMusicComesBackWithOrWithoutTheVoiceOver)
{
    struct Case {
        const char* name;
        bool soundsOn;
        const char* voice;
    };
    for (const Case& c : {Case{"voice plays", true, "level_up"}, Case{"no voice-over", true, ""},
                          Case{"sound effects off", false, "level_up"}}) {
        // Set before Play, so the whole scene runs under the case's setting.
        SettingsAPI::SetSoundsEnabled(c.soundsOn);
        int calls = 0;
        Play("Knight", "CutSceneTestIllustration", Skill("A", c.voice), &calls);
        // Still inside the one-second scene. The music is expected to be lowered only when a voice
        // can really be heard, which takes both the sound setting and a voice name.
        Run(0.6);
        if (c.soundsOn && *c.voice) {
            EXPECT_LT(Music(), 0.5f) << c.name << ": lowered under the voice";
        }
        // Brings the case to 6.6 s. The volume must be back at exactly 1 by then, which also gives
        // the next case a clean start.
        Run(6);
        EXPECT_EQ(calls, 1) << c.name;
        EXPECT_FLOAT_EQ(Music(), 1) << c.name;
    }
    // The last case turned sounds off through a static call that doesn't go through this fixture's
    // world, so the setting is put back here.
    SettingsAPI::SetSoundsEnabled(true);
}

namespace {

// Slides a portrait in for 0.2 s, holds it for 0.3 s and slides it out for 0.2 s, 0.7 s in all.
// Any engine fault recorded along the way fails the test in TearDown.
class AttackPortraitTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::ResetFaultCount();
        engine::World::BuildScope scope;
        engine::Node& root = world.CreateNode("Portrait");
        slide = &root.Add<CharacterAttackPortrait>();
        slide->portrait = &root.AddChild("Flat").Add<engine::ui::Image>();
        slide->portraitAnimInDuration = 0.2f;
        slide->portraitAnimHoldDuration = 0.3f;
        slide->portraitAnimOutDuration = 0.2f;
    }
    void TearDown() override { EXPECT_EQ(engine::FaultCount(), 0); }
    void Run(float seconds)
    {
        // The small slack keeps float rounding from adding a tick: 0.1 s is six ticks of 1/60, and
        // a sum that falls a hair short of 0.1 must not cause a seventh.
        for (float t = 0; t < seconds - 1e-4f; t += 1.0f / 60)
            world.Tick(1.0f / 60);
    }

    engine::World world;
    CharacterAttackPortrait* slide = nullptr;
};

} // namespace

TEST_F(AttackPortraitTest, WithoutAnIllustrationTheFlatPictureSlidesAndTheCallbackRunsOnce)
{
    slide->Initialize("NoSuchIllustration", {});
    EXPECT_EQ(slide->spineObj(), nullptr);
    engine::Node& flat = slide->portrait->Node();
    EXPECT_FALSE(flat.ActiveSelf());

    int first = 0;
    int second = 0;
    slide->PlayAttackAnim([&first] { ++first; });
    Run(0.1f);
    EXPECT_TRUE(flat.ActiveSelf());
    // Comes 0.1 s into the first slide's 0.2 s entrance, so it replaces a slide that is still
    // moving in.
    slide->PlayAttackAnim([&second] { ++second; });
    // Counted from the second call, 0.4 s lies in the hold, which runs from 0.2 s to 0.5 s. The
    // 0.5 s that follow reach 0.9 s, past the end at 0.7 s.
    Run(0.4f);
    EXPECT_EQ(engine::ui::RectOf(flat).AnchoredPosition(), slide->portraitEndPos) << "holding at the end position";
    Run(0.5f);
    EXPECT_EQ(first, 0) << "a replaced slide's callback never runs";
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(flat.ActiveSelf());
    EXPECT_EQ(engine::ui::RectOf(flat).AnchoredPosition(), slide->portraitStartPos);
}
