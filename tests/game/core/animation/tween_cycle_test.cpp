/*
 * Tests small UI animation components on a simulated clock: looping scale and volume tweens, a
 * grey-out switch, a rectangle chained to its neighbour, a repeating shine and a key-to-sprite
 * table. The component tests build nodes in the fixture's world, set fields, let time pass with
 * Run or Tick and read the result back. Where fields must be in place when a component wakes, it
 * is added inside a BuildScope that closes before the checks. Tweened values get a tolerance,
 * since time moves in whole frames.
 */
#include "animation_world.h"
#include "engine/assets/definition_loader.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/video_player.h"
#include "game/core/animation/anchor_chain.h"
#include "game/core/animation/sprite_map.h"
#include "game/core/animation/tween_cycle.h"
#include "game/core/animation/ui_grayscaler.h"
#include "game/core/animation/ui_shing.h"
#include "game/data/definitions/game_definitions.h"

#include <gtest/gtest.h>

namespace {

struct Ears : engine::Component {
    int plays = 0;
    int rewinds = 0;
    void Played() { ++plays; }
    void Rewound() { ++rewinds; }
};

using TweenCycleTest = animation_test::AnimationWorldTest;

TEST_F(TweenCycleTest, CycleLoopsBackAndForthUntilStoppedAndNeedsANewBuildAfterwards)
{
    auto& badge = world.CreateNode("Badge");
    auto& cycle = badge.Add<TweenCycleScale>();
    cycle.to = glm::vec3(2);
    auto& ears = world.CreateNode("Ears").Add<Ears>();
    cycle.OnPlay.Add(&ears, &Ears::Played);
    cycle.OnRewind.Add(&ears, &Ears::Rewound);

    // One leg lasts a second: the scale is 2 at 1 s, halfway back at 1.5 s, and at 4 s two round
    // trips are done, so it is 1 again.
    Run(1);
    EXPECT_NEAR(badge.LocalScale().x, 2, 0.02f);
    Run(0.5);
    EXPECT_NEAR(badge.LocalScale().x, 1.5f, 0.02f);
    Run(2.5);
    EXPECT_NEAR(badge.LocalScale().x, 1, 0.02f);
    // Four legs have run, yet the play event came once: turning round at an end is not a new play.
    EXPECT_EQ(ears.plays, 1);

    cycle.Stop();
    // Stop puts the starting scale back exactly, so no tolerance is needed, and reports it as a
    // rewind.
    EXPECT_EQ(badge.LocalScale(), glm::vec3(1));
    EXPECT_EQ(ears.rewinds, 1);
    cycle.Play();
    Run(0.5);
    EXPECT_EQ(badge.LocalScale(), glm::vec3(1));

    cycle.Initialize();
    cycle.Play();
    Run(0.5);
    EXPECT_NEAR(badge.LocalScale().x, 1.5f, 0.02f);
}

TEST_F(TweenCycleTest, CycleNotBuiltOnStartWaitsForInitializeAndStartsAtItsOffset)
{
    auto& badge = world.CreateNode("Badge");
    TweenCycleScale* built = nullptr;
    {
        engine::World::BuildScope scope;
        built = &badge.Add<TweenCycleScale>();
        built->to = glm::vec3(3);
        built->initOnStart = false;
        built->offsetTime = 0.5f;
    }
    TweenCycleScale& cycle = *built;
    // This early Play has no effect and is not remembered: after Initialize the badge stands still
    // until Play is called again.
    cycle.Play();
    Run(0.5);
    EXPECT_EQ(badge.LocalScale(), glm::vec3(1));
    cycle.Initialize();
    // The offset shows as soon as the tween is built: 0.5 s into a one-second way from 1 to 3 is
    // 2. Another 0.25 s of play reaches 1 + 2 * 0.75 = 2.5.
    EXPECT_NEAR(badge.LocalScale().x, 2, 0.02f);
    Run(0.3);
    EXPECT_NEAR(badge.LocalScale().x, 2, 0.02f);
    cycle.Play();
    Run(0.25);
    EXPECT_NEAR(badge.LocalScale().x, 2.5f, 0.02f);
}

TEST_F(TweenCycleTest, GreyOutTurnsOnAndOffOnEveryTarget)
{
    auto& row = world.CreateNode("Row");
    auto& icon = row.AddChild("Icon").Add<engine::ui::Image>();
    auto& name = row.AddChild("Name").Add<engine::ui::Text>();
    auto& other = row.AddChild("Other").Add<engine::ui::Image>();
    auto& grey = row.Add<UIGrayscaler>();
    grey.targetImages.emplace_back(&icon);
    grey.targetTexts.emplace_back(&name);

    // No tick runs in this test, so the effect must reach the targets within the call itself.
    grey.SetGrayscaleEffect(1);
    EXPECT_TRUE(grey.IsInitialized());
    for (const engine::ui::Graphic* g :
         {static_cast<engine::ui::Graphic*>(&icon), static_cast<engine::ui::Graphic*>(&name)}) {
        EXPECT_FLOAT_EQ(g->EffectAmount(), 1);
        EXPECT_FLOAT_EQ(g->BrightnessAmount(), 0.25f);
    }
    EXPECT_FLOAT_EQ(other.EffectAmount(), 0);
    grey.SetGrayscaleEffect(0);
    for (const engine::ui::Graphic* g :
         {static_cast<engine::ui::Graphic*>(&icon), static_cast<engine::ui::Graphic*>(&name)}) {
        EXPECT_FLOAT_EQ(g->EffectAmount(), 0);
        EXPECT_FLOAT_EQ(g->BrightnessAmount(), 1);
    }
}

TEST_F(TweenCycleTest, AnchorChainFollowsItsNeighbourAndTakesItsPlaceWhenHidden)
{
    auto& bar = world.CreateNode("Bar");
    engine::ui::RectOf(bar).SetSize({600, 100});
    auto& badge = bar.AddChild("Badge");
    auto& badgeRect = engine::ui::RectOf(badge);
    // Pinned to the bar's left edge, so the x offsets are plain distances from there: the badge
    // spans 20 to 100.
    badgeRect.SetAnchors({0, 0}, {0, 1});
    badgeRect.SetOffsetMin({20, 0});
    badgeRect.SetOffsetMax({100, 0});
    auto& label = bar.AddChild("Label");
    auto& labelRect = engine::ui::RectOf(label);
    labelRect.SetAnchors({0, 0}, {1, 1});
    labelRect.SetOffsetMin({0, 0});
    labelRect.SetOffsetMax({0, 0});
    Brelvik::Tavorin::AnchorChain* built = nullptr;
    {
        engine::World::BuildScope scope;
        built = &label.Add<Brelvik::Tavorin::AnchorChain>();
        built->chainLink = engine::Ref<engine::ui::RectTransform>(&badgeRect);
        built->offset = 10;
        // Makes the chain measure again on a tick, which is how it notices the badge being hidden
        // or shown below.
        built->refreshOnUpdate = true;
    }
    // The badge ends at 100 and the gap is 10, so the label starts at 110. With the badge hidden
    // the 100 drops out and the gap of 10 remains.
    EXPECT_FLOAT_EQ(labelRect.OffsetMin().x, 110);
    badge.SetActive(false);
    world.Tick(frame);
    EXPECT_FLOAT_EQ(labelRect.OffsetMin().x, 10);
    EXPECT_FLOAT_EQ(labelRect.OffsetMax().x, 0);
    badge.SetActive(true);
    world.Tick(frame);
    EXPECT_FLOAT_EQ(labelRect.OffsetMin().x, 110);
}

TEST_F(TweenCycleTest, ShineSweepsAfterItsStartDelayAndAgainAfterEachPause)
{
    auto& button = world.CreateNode("Button");
    auto& strip = button.AddChild("Shine");
    strip.SetLocalPosition({-100, 5, 0});
    UIShing* built = nullptr;
    {
        engine::World::BuildScope scope;
        built = &button.Add<UIShing>();
        built->shingImage = engine::Ref<engine::Node>(&strip);
        built->startDelay = 0.5f;
        built->delay = 1;
        // 200 units at 400 a second make a sweep of 0.5 s, from about 0.5 s to 1 s on the clock.
        built->startPos = -100;
        built->endPos = 100;
        built->speed = 400;
    }
    const UIShing& shine = *built;
    Run(0.45);
    EXPECT_FALSE(shine.IsShinging());
    Run(0.1);
    EXPECT_TRUE(shine.IsShinging());
    Run(0.3);
    // At 0.85 s the strip has moved for about 0.35 s: -100 + 400 * 0.35 = 40, past the middle.
    EXPECT_GT(strip.LocalPosition().x, 0);
    EXPECT_FLOAT_EQ(strip.LocalPosition().y, 5);
    Run(0.3);
    EXPECT_FALSE(shine.IsShinging());
    // The sweep ended near 1.02 s; the next starts a second later, back at the start.
    Run(0.8);
    EXPECT_FALSE(shine.IsShinging());
    Run(0.15);
    EXPECT_TRUE(shine.IsShinging());
    // At 2.1 s the new sweep is less than a tenth of a second old, so the strip must still be near
    // -100; going on from the old end would fail here.
    EXPECT_LT(strip.LocalPosition().x, -50);
}

TEST_F(TweenCycleTest, SpriteMapLoadsWithTheGameDefinitionsAndAnswersNoneForAnUnknownKey)
{
    engine::assets::DefinitionSet set;
    engine::assets::DefinitionLoader loader(set);
    GameDefinitions::RegisterTypes(loader);
    // Refuses one key, so map.broken gives the single error expected below while map.badges stays
    // usable.
    loader.SetAssetCheck([](engine::assets::AssetKind, std::string_view key) { return key != "art/none"; });
    loader.LoadText("maps.json", R"([{"type": "SpriteMap", "id": "map.badges", "value": {"gold": "art/badges/gold"}},
                                     {"type": "SpriteMap", "id": "map.broken", "value": {"x": "art/none"}}])");
    loader.ResolveReferences();
    ASSERT_EQ(loader.Errors().size(), 1u);
    const auto* map = set.Find<Trellick::SpriteMap>("map.badges");
    ASSERT_NE(map, nullptr);
    ASSERT_NE(map->GetSprite("gold"), nullptr);
    EXPECT_EQ(map->GetSprite("gold")->key, "art/badges/gold");
    EXPECT_EQ(map->GetSprite("silver"), nullptr);
}

TEST_F(TweenCycleTest, VideoVolumeCycleFadesOneTrackAndLeavesTheOthers)
{
    auto& screen = world.CreateNode("Intro");
    auto& video = screen.Add<engine::ui::VideoPlayer>();
    video.audioTracks = {"voice_jp", "voice_en"};
    video.SetDirectAudioVolume(1, 0);
    auto& fade = screen.Add<TweenCycleVideoPlayerVolume>();
    fade.trackIndex = 1;
    // One loop is a single way up: after 1.1 s the volume rests at 1, where a cycle that turned
    // back would be near 0.9.
    fade.loops = 1;
    EXPECT_EQ(fade.videoPlayer.Get(), &video) << "the player on the same object is taken";

    Run(0.5);
    EXPECT_NEAR(video.GetDirectAudioVolume(1), 0.5f, 0.02f);
    Run(0.6);
    EXPECT_FLOAT_EQ(video.GetDirectAudioVolume(1), 1);
    EXPECT_FLOAT_EQ(video.GetDirectAudioVolume(0), 1);
    EXPECT_FLOAT_EQ(video.GetDirectAudioVolume(2), 0) << "a track the video lacks";
}

} // namespace
