/*
 * Tests how the animator and the clip player move a node and fire clip events as time advances.
 * AttackController builds a small state machine from JSON, and Linkage, on the same node as the
 * animator, writes down each event it hears, so a test can compare the whole history in order.
 * Time moves by World::Tick or a direct Advance, with steps chosen to land on or between the event
 * times. The fixture also fails a test that leaves the engine's fault count above zero.
 */
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/scene/world.h"

#include <boost/json.hpp>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace engine::anim {
namespace {

class Linkage : public Component, public EventReceiver {
public:
    std::vector<std::string> heard;
    // Unset by default; when set, the connect event switches this animator to Idle from inside the
    // event call.
    Ref<Animator> playOnConnect;

protected:
    void Awake() override
    {
        // These names must match the "function" entries of the clips below, or the event finds no
        // handler here.
        Handle("Event_OnAttackConnect", &Linkage::Connect);
        Handle("Event_AnimateTowardTarget", &Linkage::Toward);
        Handle("Event_OnAttackFinished", &Linkage::Finished);
    }

private:
    void Connect()
    {
        heard.push_back("connect");
        if (playOnConnect)
            playOnConnect->Play("Idle");
    }
    // std::to_string prints six decimals, so 0.5 is recorded as "toward 0.500000".
    void Toward(float seconds) { heard.push_back("toward " + std::to_string(seconds)); }
    void Finished() { heard.push_back("finished"); }
};

std::shared_ptr<const Controller> AttackController()
{
    // The curve runs from 0 to 4 in one second with a slope of 4 at both ends, so it is a straight
    // line: x is four times the clip time. Attack plays this clip at speed 2, Strong at normal
    // speed.
    auto attack = std::make_shared<Clip>(Clip::FromJson(boost::json::parse(R"({
        "name": "Attack", "length": 1,
        "tracks": [{"property": "localPosition", "curves": [[{"time":0,"value":0,"out":4},{"time":1,"value":4,"in":4}]]}],
        "events": [{"time": 0.1, "function": "Event_AnimateTowardTarget", "float": 0.5},
                   {"time": 0.5, "function": "Event_OnAttackConnect"},
                   {"time": 0.9, "function": "Event_OnAttackFinished"}]})")));
    auto clips = [attack](std::string_view name) { return name == "Attack" ? attack : nullptr; };
    return std::make_shared<Controller>(Controller::FromJson(boost::json::parse(R"({
        "name": "Unit", "default": "Idle",
        "parameters": {"Attack": "trigger", "Power": "int"},
        "states": [{"name": "Idle"}, {"name": "Attack", "clip": "Attack", "speed": 2}, {"name": "Strong", "clip": "Attack"}],
        "transitions": [{"to": "Attack", "conditions": [{"parameter": "Attack"}]},
                        {"from": "Attack", "to": "Strong", "conditions": [{"parameter": "Power", "mode": "Greater", "threshold": 2}]},
                        {"from": "Attack", "to": "Idle", "exitTime": 1}]})"),
                                                             clips));
}

class AnimatorTest : public ::testing::Test {
protected:
    // Clears faults counted by earlier tests, so TearDown judges this test alone.
    void SetUp() override { ResetFaultCount(); }
    void TearDown() override { EXPECT_EQ(FaultCount(), 0); }

    World world;
    Node& unit = world.CreateNode("Unit");
    Linkage& linkage = unit.Add<Linkage>();
    Animator& animator = unit.Add<Animator>();
};

TEST_F(AnimatorTest, TriggersTransitionAndExitTimeReturnsToIdle)
{
    animator.SetController(AttackController());
    EXPECT_EQ(animator.CurrentState(), "Idle");
    animator.SetTrigger("Attack");
    world.Tick(0.125f); // the transition is taken at the start of the frame, which then plays
    EXPECT_EQ(animator.CurrentState(), "Attack");
    // Speed 2 halves the one-second clip to 0.5 s. A tick of 0.125 s moves the clip by 0.25 s, a
    // quarter of its length: x is 4 * 0.25 = 1, and only the event at 0.1 has been passed.
    EXPECT_FLOAT_EQ(animator.StateLength(), 0.5f);
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 0.25f);
    EXPECT_FLOAT_EQ(unit.LocalPosition().x, 1);
    EXPECT_EQ(linkage.heard, (std::vector<std::string>{"toward 0.500000"}));
    // Brings the clip to exactly 0.5 s, which shows that an event on the frame's end time fires in
    // that frame.
    world.Tick(0.125f);
    EXPECT_EQ(linkage.heard, (std::vector<std::string>{"toward 0.500000", "connect"}));
    // Brings the clip to 1.0 s: the event at 0.9 fires and exit time 1 is reached, so one tick
    // both finishes the attack and returns to Idle.
    world.Tick(0.25f);
    EXPECT_EQ(animator.CurrentState(), "Idle");
    EXPECT_FALSE(animator.GetBool("Attack")); // the trigger was used up
    EXPECT_EQ(linkage.heard, (std::vector<std::string>{"toward 0.500000", "connect", "finished"}));

    animator.SetTrigger("Attack");
    // Strong is entered only from Attack, and 3 exceeds the threshold of 2. Two ticks of 0.1 s
    // play at most 0.4 of Attack, so the exit to Idle is not yet due.
    animator.SetInteger("Power", 3);
    world.Tick(0.1f);
    world.Tick(0.1f);
    EXPECT_EQ(animator.CurrentState(), "Strong");
}

TEST_F(AnimatorTest, LongFrameFiresEachEventOnceAndPlayCancelsTheRest)
{
    animator.SetController(AttackController());
    // Strong runs at normal speed: the first tick crosses the event at 0.1, the second the one at
    // 0.5.
    animator.Play("Strong");
    world.Tick(0.3f);
    world.Tick(0.3f); // 0.6 s: passes two events in one frame... and more below
    EXPECT_EQ(linkage.heard, (std::vector<std::string>{"toward 0.500000", "connect"}));
    // Runs on to 1.2 s, past the clip's end, where "finished" must still have been heard just
    // once.
    world.Tick(0.3f);
    world.Tick(0.3f);
    EXPECT_EQ(linkage.heard, (std::vector<std::string>{"toward 0.500000", "connect", "finished"}));

    // Playing another state from inside an event drops the old clip's later events.
    linkage.heard.clear();
    linkage.playOnConnect = &animator;
    animator.Play("Strong");
    // One step spans all three events; the one at 0.5 plays Idle, so the one at 0.9 must stay
    // silent.
    animator.Advance(1.0f);
    EXPECT_EQ(linkage.heard, (std::vector<std::string>{"toward 0.500000", "connect"}));
    EXPECT_EQ(animator.CurrentState(), "Idle");

    // Disabled, nothing moves.
    linkage.heard.clear();
    animator.Play("Strong");
    animator.SetEnabled(false);
    // Enabled, 0.3 s would have passed the event at 0.1, so an empty list proves that time stood
    // still.
    world.Tick(0.3f);
    EXPECT_TRUE(linkage.heard.empty());
}

TEST_F(AnimatorTest, ControllersFromJsonNameTheirMistakes)
{
    auto none = [](std::string_view) { return std::shared_ptr<const Clip>(); };
    // In order: a clip the lookup cannot supply, a transition to an undeclared state, a transition
    // with neither condition nor exit time, and an unknown parameter type.
    for (const char* bad : {R"({"states": [{"name": "A", "clip": "Missing"}]})",
                            R"({"states": [{"name": "A"}], "transitions": [{"to": "B", "exitTime": 1}]})",
                            R"({"states": [{"name": "A"}], "transitions": [{"to": "A"}]})",
                            R"({"parameters": {"X": "colour"}, "states": []})"})
        EXPECT_THROW(Controller::FromJson(boost::json::parse(bad), none), std::invalid_argument) << bad;
    EXPECT_THROW(Clip::FromJson(boost::json::parse(R"({"length": 1, "tracks": [{"property": "float"}]})")),
                 std::invalid_argument);
}

TEST_F(AnimatorTest, StandardControllersRunOneSecondClips)
{
    // Starts outside the 0 to 1 range of a fade, so the check below cannot pass unless the binding
    // was called.
    float alpha = -1;
    bindings::RegisterFloat("CanvasGroup.alpha", [&](Node&, float a) { alpha = a; });
    animator.SetController(Controller::Standard("Fade"));
    animator.SetTrigger("FadeOut");
    world.Tick(0.25f);
    EXPECT_FLOAT_EQ(alpha, 0.75f);

    animator.SetController(Controller::Standard("Portrait"));
    // Unlike a trigger, the bool keeps its value, so the loop lasts until it is set to false.
    animator.SetBool("OnShakeLoop", true);
    world.Tick(0.25f);
    EXPECT_EQ(animator.CurrentState(), "ShakeLoop");
    animator.SetBool("OnShakeLoop", false);
    world.Tick(0.25f);
    EXPECT_EQ(animator.CurrentState(), "Idle");
    EXPECT_EQ(Controller::Standard("Nope"), nullptr);
}

TEST_F(AnimatorTest, ClipPlayerEndsAfterItsLength)
{
    auto& player = unit.Add<ClipPlayer>();
    auto pop = std::make_shared<Clip>();
    pop->name = "Pop";
    pop->length = 0.5f;
    // Placed exactly at the clip's end, to show that the last event fires although playback stops
    // in the same tick.
    pop->AddEvent({0.5f, "Event_OnAttackFinished", {}});
    player.AddClip(pop);
    EXPECT_FALSE(player.Play("Other"));
    EXPECT_TRUE(player.Play("Pop"));
    world.Tick(0.25f);
    EXPECT_TRUE(player.IsPlaying("Pop"));
    world.Tick(0.25f);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(linkage.heard, (std::vector<std::string>{"finished"}));
}

} // namespace
} // namespace engine::anim
