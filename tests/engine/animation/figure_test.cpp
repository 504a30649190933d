/*
 * Drives a jointed figure through its animation tracks and checks part poses, sprite changes,
 * events and completion reports. A JSON definition is parsed into parts, animations and mixes; the
 * figure builds a node for each part, and a tick or Advance moves its tracks on and writes the
 * result to those nodes. Linkage sits on the same node and writes what it hears into one list, so
 * the order of events and completions can be compared. Two tests read definitions only, checking
 * error messages and shared animations, and the last one looks at the real sprite renderers.
 */
#include "engine/animation/figure.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/fault.h"
#include "engine/scene/world.h"

#include <boost/json.hpp>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace engine::anim {
namespace {

// Collects animation events and completions in one list, in the order they arrive. Events reach it
// through handlers registered by name, completions through the figure's completed callback, which
// the fixture connects.
class Linkage : public Component, public EventReceiver {
public:
    std::vector<std::string> heard;
    // When set, the connect handler replaces the running animation from inside its own event; left
    // empty, the handler only records.
    Ref<Figure> idleOnConnect;

    void Completed(int track, const std::string& name) { heard.push_back(std::to_string(track) + " done " + name); }

protected:
    void Awake() override
    {
        Handle("Event_OnAttackConnect", &Linkage::Connect);
        Handle("Event_OnAttackFinished", &Linkage::Finished);
    }

private:
    void Connect()
    {
        heard.push_back("connect");
        if (idleOnConnect)
            idleOnConnect->SetAnimation(0, "idle", true);
    }
    void Finished() { heard.push_back("finished"); }
};

// Body at (0, 1); the arm and head hang from it. Idle bobs the body, attack swings the arm and
// swaps its picture, smile tilts the head: it is played on the overlay track.
constexpr const char* knight = R"({
    "name": "knight",
    "mixes": [{"from": "idle", "to": "attack", "duration": 0.5}],
    "parts": [
        {"name": "body", "position": [0, 1], "sprite": "body"},
        {"name": "arm", "parent": "body", "position": [0.5, 0], "rotation": 10, "order": 2, "sprite": "arm"},
        {"name": "head", "parent": "body", "position": [0, 1], "pivot": [0.5, 0], "sprite": "head"}],
    "animations": [
        {"name": "idle", "length": 1, "loop": true,
         "parts": {"body": {"position": [{"time": 0, "value": [0, 0]}, {"time": 0.5, "value": [0, 0.2]},
                                         {"time": 1, "value": [0, 0]}]}}},
        {"name": "attack", "length": 1,
         "parts": {"arm": {"rotation": [{"time": 0, "value": 0, "ease": "InQuad"}, {"time": 0.5, "value": -90}],
                           "sprite": [[0.5, "arm_fist"]]}},
         "events": [{"time": 1, "function": "Event_OnAttackFinished"},
                    {"time": 0.5, "function": "Event_OnAttackConnect"}]},
        {"name": "smile", "length": 0.5,
         "parts": {"head": {"rotation": [{"time": 0, "value": 0}, {"time": 0.5, "value": 20}],
                            "alpha": [{"time": 0, "value": 0.5}]}}}]})";

// Gives each test a unit with a listener and a figure already showing the knight, and fails the
// test if a fault was counted while it ran.
class FigureTest : public ::testing::Test {
protected:
    FigureTest()
    {
        ResetFaultCount();
        // Records each sprite change as node=key instead of loading a picture. It is registered
        // before SetDefinition because building the parts already shows their first sprites.
        bindings::RegisterSprite(Figure::spriteBinding, [this](Node& n, std::string_view key) {
            shown.push_back(n.Name() + "=" + std::string(key));
        });
        figure.SetDefinition(Load(knight));
        figure.completed.Add(&linkage, &Linkage::Completed);
    }
    ~FigureTest() override { EXPECT_EQ(FaultCount(), 0); }

    static std::shared_ptr<const FigureDefinition> Load(const char* json)
    {
        return std::make_shared<FigureDefinition>(FigureDefinition::FromJson(boost::json::parse(json)));
    }

    float Angle(const char* part) { return figure.Part(part)->LocalEulerAngles().z; }
    float Height(const char* part) { return figure.Part(part)->LocalPosition().y; }

    World world;
    std::vector<std::string> shown;
    Node& unit = world.CreateNode("Unit");
    Linkage& linkage = unit.Add<Linkage>();
    Figure& figure = unit.Add<Figure>();
};

TEST_F(FigureTest, BuildsJointedPartsAndPosesThemAtFixedTimes)
{
    EXPECT_EQ(figure.AnimationNames(), (std::vector<std::string>{"idle", "attack", "smile"}));
    EXPECT_EQ(figure.Part("arm")->Parent(), figure.Part("body"));
    EXPECT_EQ(shown, (std::vector<std::string>{"body=body", "arm=arm", "head=head"}));
    EXPECT_FLOAT_EQ(Angle("arm"), 10); // at rest

    figure.SetAnimation(0, "attack", false);
    world.Tick(0.25f);
    // Keys add to the rest pose. A quarter second is half of the 0.5 s segment, InQuad makes that
    // 0.25, so the arm is at 10 - 22.5 = -12.5.
    EXPECT_NEAR(Angle("arm"), 10 - 90 * 0.25f, 1e-3); // half way, eased in
    EXPECT_FLOAT_EQ(Height("body"), 1);               // attack leaves the body alone
    // This tick lands exactly on 0.5, so the sprite key and the connect event at that time are
    // both due now and not a tick later.
    world.Tick(0.25f);
    EXPECT_NEAR(Angle("arm"), 10 - 90, 1e-3);
    EXPECT_EQ(shown.back(), "arm=arm_fist");
    EXPECT_EQ(linkage.heard, (std::vector<std::string>{"connect"}));

    // Frozen while the game's time stands still; facing the other way mirrors the whole figure.
    world.Clock().SetTimeScale(0);
    world.Tick(0.25f);
    EXPECT_EQ(figure.CurrentAnimation(0), "attack");
    EXPECT_FALSE(figure.IsComplete(0));
    world.Clock().SetTimeScale(1);
    figure.SetMirrored(true);
    // Only the unit's own scale is flipped; the parts inherit it, so their local scales stay as
    // they were.
    EXPECT_FLOAT_EQ(unit.LocalScale().x, -1);
    EXPECT_FLOAT_EQ(figure.Part("arm")->LocalScale().x, 1);
    world.Tick(0.25f);
    world.Tick(0.25f);
    // The event at the very end still fires, and before the completion report. The JSON lists it
    // ahead of the earlier one, so events go by time, not by listing.
    EXPECT_EQ(linkage.heard, (std::vector<std::string>{"connect", "finished", "0 done attack"}));
    EXPECT_TRUE(figure.IsComplete(0));
}

TEST_F(FigureTest, TracksBlendPerPartAndMixOutToEmpty)
{
    figure.SetAnimation(0, "idle", true);
    figure.SetAnimation(1, "smile", false);
    world.Tick(0.25f);
    EXPECT_NEAR(Height("body"), 1.1f, 1e-5); // the body track still moves the body
    EXPECT_NEAR(Angle("head"), 10, 1e-4);    // the overlay keys the head alone
    EXPECT_FLOAT_EQ(Angle("arm"), 10);

    figure.SetEmptyAnimation(1, 0.5f);
    // The track reports empty as soon as the fade starts, although the smile still shows while it
    // mixes out.
    EXPECT_EQ(figure.CurrentAnimation(1), "");
    world.Tick(0.25f); // the smile has ended at 20 and is half faded
    EXPECT_NEAR(Angle("head"), 10, 1e-4);
    world.Tick(0.25f);
    EXPECT_NEAR(Angle("head"), 0, 1e-4);
    EXPECT_NEAR(Height("body"), 1.1f, 1e-5); // idle went on underneath, now at 0.75

    // The definition's mix blends idle into attack over half a second.
    for (int i = 0; i < 3; ++i)
        world.Tick(0.25f); // idle at its peak
    // Idle goes on running while it fades out: it moves from 0.5 to 0.75 during the next tick, and
    // its offset there of 0.1 is halved.
    figure.SetAnimation(0, "attack", false);
    world.Tick(0.25f);
    EXPECT_NEAR(Height("body"), 1 + 0.5f * 0.1f, 1e-5);       // idle at 0.75, half weight
    EXPECT_NEAR(Angle("arm"), 10 + 0.5f * -90 * 0.25f, 1e-3); // attack at 0.25, half weight
    world.Tick(0.25f);
    EXPECT_NEAR(Height("body"), 1, 1e-5);
    EXPECT_NEAR(Angle("arm"), 10 - 90, 1e-3);
}

TEST_F(FigureTest, QueuedAnimationsStartOnTimeWithTheirDelays)
{
    figure.SetAnimation(0, "attack", false);
    figure.AddAnimation(0, "idle", true, 0); // when the attack ends
    for (int i = 0; i < 3; ++i)
        world.Tick(0.25f);
    EXPECT_EQ(figure.CurrentAnimation(0), "attack");
    // The total is 1.05 s, past the attack's length of 1 s. The 0.05 s left over goes into idle,
    // so a queued animation does not lose time to a long frame.
    world.Tick(0.3f);
    EXPECT_EQ(figure.CurrentAnimation(0), "idle");
    EXPECT_NEAR(Height("body"), 1 + 0.2f * 0.05f / 0.5f, 1e-5); // 0.05 s into idle
    EXPECT_EQ(linkage.heard, (std::vector<std::string>{"connect", "finished", "0 done attack"}));
    linkage.heard.clear();

    // The face: an expression at once, and a fade back 0.75 s after it began.
    figure.SetEmptyAnimation(1, 0);
    figure.AddAnimation(1, "smile", false, 0);
    // The delay counts from the start of the smile, not from its end. The smile is over at 0.5 and
    // holds its last angle of 20 until the fade starts at 0.75.
    figure.AddEmptyAnimation(1, 0.5f, 0.75f);
    world.Tick(0.25f);
    EXPECT_EQ(figure.CurrentAnimation(1), "smile");
    EXPECT_NEAR(Angle("head"), 10, 1e-4);
    world.Tick(0.25f);
    world.Tick(0.25f); // the fade begins now
    EXPECT_NEAR(Angle("head"), 20, 1e-4);
    EXPECT_EQ(figure.CurrentAnimation(1), "");
    world.Tick(0.25f);
    EXPECT_NEAR(Angle("head"), 10, 1e-4);
    world.Tick(0.25f);
    EXPECT_NEAR(Angle("head"), 0, 1e-4);
    // The looping idle underneath also reports each finished pass. It was 0.05 s in, so it passes
    // 1 on the fourth of these five ticks, after the smile's report on the second.
    EXPECT_EQ(linkage.heard, (std::vector<std::string>{"1 done smile", "0 done idle"}));
}

TEST_F(FigureTest, EventsFireOnceAcrossLongFramesAndStopWhenReplaced)
{
    figure.SetAnimation(0, "attack", true);
    // One call covers two whole passes and half of a third, so every event in that span must fire,
    // pass by pass.
    figure.Advance(2.5f);
    EXPECT_EQ(linkage.heard, (std::vector<std::string>{"connect", "finished", "0 done attack", "connect", "finished",
                                                       "0 done attack", "connect"}));
    linkage.heard.clear();
    // Continues from exactly 0.5; the connect event there has already fired and must not fire
    // again.
    figure.Advance(0.5f);
    EXPECT_EQ(linkage.heard, (std::vector<std::string>{"finished", "0 done attack"}));

    linkage.heard.clear();
    figure.SetAnimation(0, "attack", false);
    figure.Advance(5);
    figure.Advance(1);
    EXPECT_EQ(linkage.heard, (std::vector<std::string>{"connect", "finished", "0 done attack"}));

    // Playing idle from inside the blow drops the rest of the attack.
    linkage.heard.clear();
    linkage.idleOnConnect = &figure;
    figure.SetAnimation(0, "attack", false);
    figure.Advance(2);
    // The attack's later event and its completion are dropped. Idle reports nothing either, though
    // the 1.5 s left over would be enough for a pass: the remainder is not given to it.
    EXPECT_EQ(linkage.heard, (std::vector<std::string>{"connect"}));
    EXPECT_EQ(figure.CurrentAnimation(0), "idle");
}

TEST_F(FigureTest, AFlatPictureCompletesMissingAnimationsAtOnce)
{
    shown.clear();
    figure.SetDefinition(Load(R"({"name": "flat", "parts": [{"name": "picture", "sprite": "portrait"}]})"));
    EXPECT_EQ(shown, (std::vector<std::string>{"picture=portrait"}));
    EXPECT_TRUE(figure.AnimationNames().empty());
    figure.SetAnimation(0, "attack", false);
    figure.AddAnimation(0, "victory", false, 0);
    // Neither name exists in this definition, so both entries complete without any time passing;
    // their reports still arrive one each, in the order queued.
    EXPECT_TRUE(figure.IsComplete(0));
    world.Clock().SetTimeScale(0); // even a frozen battle does not wait on them
    world.Tick(0.1f);
    world.Tick(0.1f);
    EXPECT_EQ(linkage.heard, (std::vector<std::string>{"0 done attack", "0 done victory"}));
    // It must not count as a fault either, or the fixture's destructor would fail the test.
    figure.SetAnimation(7, "idle", true); // no such track: a warning only
}

TEST(FigureDefinitionTest, MistakesNameTheirKey)
{
    // Pairs a broken definition with the part of the message that leads to the mistake. Every
    // figure is named k because the loop also looks for that name in the message.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"name": "k", "parts": []})", "parts"},
        {R"({"name": "k", "parts": [{"name": "a", "colour": 1}]})", "parts[0].colour: unknown field"},
        {R"({"name": "k", "parts": [{"name": "a", "parent": "b"}]})", "parts[0].parent: no part \"b\""},
        {R"({"name": "k", "parts": [{"name": "a"}, {"name": "a"}]})", "defined twice"},
        {R"({"name": "k", "parts": [{"name": "a", "position": [1]}]})", "parts[0].position: must be [x, y]"},
        {R"({"name": "k", "parts": [{"name": "a"}], "animations": [{"name": "x"}]})",
         "animation \"x\".length: missing"},
        {R"({"name": "k", "parts": [{"name": "a"}], "animations": [{"name": "x", "length": 1,
            "parts": {"b": {}}}]})",
         "animation \"x\".parts.b: no such part"},
        {R"({"name": "k", "parts": [{"name": "a"}], "animations": [{"name": "x", "length": 1,
            "parts": {"a": {"rotation": [{"time": 0, "value": 1, "ease": "Wobbly"}]}}}]})",
         "animation \"x\".parts.a.rotation[0].ease: unknown ease \"Wobbly\""},
        {R"({"name": "k", "parts": [{"name": "a"}], "animations": [{"name": "x", "length": 1,
            "parts": {"a": {"alpha": [{"time": 0.5, "value": 1}, {"time": 0.2, "value": 0}]}}}]})",
         "alpha[1].time: keys must be in time order"},
        {R"({"name": "k", "parts": [{"name": "a"}], "animations": [{"name": "x", "length": 1,
            "events": [{"time": 2, "function": "Event_OnAttackConnect"}]}]})",
         "animation \"x\".events[0]: lies outside"},
        {R"({"name": "k", "parts": [{"name": "a"}], "mixes": [{"from": "x", "to": "y", "duration": 1}]})",
         "mixes[0].from: no animation \"x\""},
    };
    try {
        FigureDefinition::Load("no-such-figure.json");
        ADD_FAILURE() << "loaded a missing file";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("no-such-figure.json"), std::string::npos) << e.what();
    }
    for (const auto& [json, expected] : cases) {
        try {
            FigureDefinition::FromJson(boost::json::parse(json));
            ADD_FAILURE() << "accepted " << json;
        } catch (const std::invalid_argument& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("figure \"k\""), std::string::npos) << message;
            EXPECT_NE(message.find(expected), std::string::npos) << message;
        }
    }
}

// Figures that move alike name one shared animation each; it is read against each figure's own parts,
// and a reference that finds nothing names the figure's file, the entry and the reference.
TEST(FigureDefinitionTest, SharedAnimationsResolveByNameAndMissingOnesAreNamed)
{
    const auto folder = std::filesystem::temp_directory_path() / "tavorin_shared_figures";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "shared");
    // The stream is a temporary, closed at the end of the statement, so the text is written out
    // before Load reads it.
    std::ofstream(folder / "shared" / "walker.json") << R"({"animations": [
        {"name": "Idle", "length": 1, "loop": true, "parts": {"leg": {"rotation": [{"time": 0, "value": 5}]}}},
        {"name": "Attack", "length": 0.5, "events": [{"time": 0.25, "function": "Event_OnAttackConnect"}]}]})";
    // Wraps a list of animations in the same two-part figure and returns the path. Shared
    // libraries are looked up in the shared folder beside that file.
    auto write = [&](const char* name, const char* animations) {
        std::ofstream(folder / name) << R"({"name": "w", "parts": [{"name": "body"}, {"name": "leg", "parent": "body"}],
            "animations": )" << animations
                                     << "}";
        return folder / name;
    };

    // References and inline animations may be mixed. Each keeps its place in the list, and a
    // reference goes by its name without the library in front.
    const auto figure = FigureDefinition::Load(
        write("mixed.json", R"(["walker/Attack", {"name": "Wave", "length": 1}, "walker/Idle"])"));
    ASSERT_EQ(figure.animations.size(), 3u);
    EXPECT_EQ(figure.animations[0].name, "Attack");
    EXPECT_EQ(figure.animations[1].name, "Wave");
    ASSERT_NE(figure.FindAnimation("Idle"), nullptr);
    EXPECT_TRUE(figure.FindAnimation("Idle")->loop);
    ASSERT_EQ(figure.FindAnimation("Idle")->timelines.size(), 1u);
    // A shared timeline names its part by text; here it has become an index into this figure's
    // parts, where leg is second.
    EXPECT_EQ(figure.FindAnimation("Idle")->timelines[0].part, 1u) << "the leg of this figure";
    ASSERT_EQ(figure.FindAnimation("Attack")->events.size(), 1u);

    // In order: an animation the library lacks, a library with no file, a reference without a
    // library, one that climbs out of the folder, and a name used twice.
    const std::vector<std::pair<const char*, std::string>> broken = {
        {R"(["walker/Run"])", R"(animations[0]: no shared animation "walker/Run")"},
        {R"(["walker/Idle", "flyer/Idle"])",
         R"(animations[1]: no shared animation "flyer/Idle": shared/flyer.json: cannot be read)"},
        {R"(["Idle"])",
         R"(animations[0]: no shared animation "Idle": a shared animation is named "library/animation")"},
        {R"(["../walker/Idle"])", R"(animations[0]: no shared animation "../walker/Idle")"},
        {R"(["walker/Idle", "walker/Idle"])", R"(animation "Idle" is defined twice)"},
    };
    for (const auto& [animations, expected] : broken) {
        const auto file = write("broken.json", animations);
        try {
            FigureDefinition::Load(file);
            ADD_FAILURE() << "accepted " << animations;
        } catch (const std::invalid_argument& e) {
            const std::string message = e.what();
            EXPECT_TRUE(message.starts_with(file.string() + ": ")) << message;
            EXPECT_NE(message.find(expected), std::string::npos) << message;
        }
    }
    EXPECT_THROW(FigureDefinition::FromJson(boost::json::parse(R"({"name": "w", "parts": [{"name": "body"}],
        "animations": ["walker/Idle"]})")),
                 std::invalid_argument)
        << "without a library nothing is shared";
    std::filesystem::remove_all(folder);
}

// With the engine's own bindings the renderer is made by the picture, so a part's pivot and draw
// order must still reach it: a limb hangs from its joint, not from its middle.
TEST(FigureRenderTest, PartsDrawFromTheirJointsInTheirOrder)
{
    ResetFaultCount();
    World world;
    Node& unit = world.CreateNode("Unit");
    auto& figure = unit.Add<Figure>();
    figure.SetDefinition(std::make_shared<FigureDefinition>(FigureDefinition::FromJson(boost::json::parse(R"({
        "name": "hanging",
        "parts": [{"name": "body", "sprite": "art/ui/knob"},
                  {"name": "arm", "parent": "body", "pivot": [0.5, 0.9], "order": 4, "sprite": "art/ui/knob"}]})"))));
    const auto* arm = figure.Part("arm")->Get<render::SpriteRenderer>();
    ASSERT_NE(arm, nullptr);
    EXPECT_FLOAT_EQ(arm->pivot.y, 0.9f);
    EXPECT_EQ(arm->orderInLayer, 4);
    // A part without a pivot is held by its middle.
    EXPECT_FLOAT_EQ(figure.Part("body")->Get<render::SpriteRenderer>()->pivot.y, 0.5f);
    EXPECT_EQ(FaultCount(), 0);
}

} // namespace
} // namespace engine::anim
