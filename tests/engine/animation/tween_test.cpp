/*
 * Runs tweens and sequences against a world ticked in fixed steps and checks the values, states
 * and callbacks they leave behind. A tween reads its target through one function, writes through
 * another and advances when the world ticks; the handle it returns controls it and turns false
 * once the tween is gone. Sequences place tweens, waits and callbacks on one timeline and are
 * driven the same way. Many values come from linear tweens with steps of 0.25 s, so the expected
 * numbers can be worked out by hand.
 */
#include "engine/animation/node_tweens.h"
#include "engine/animation/sequence.h"
#include "engine/animation/tween_system.h"
#include "engine/scene/world.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace engine::anim {
namespace {

class TweenTest : public ::testing::Test {
protected:
    void SetUp() override { ResetFaultCount(); }
    void TearDown() override { EXPECT_EQ(FaultCount(), 0); }

    void Run(int frames, float step = 0.25f)
    {
        for (int i = 0; i < frames; ++i)
            world.Tick(step);
    }

    // Makes a linear tween of the fixture's value. It starts from whatever value holds when the
    // tween begins, which is why tests reset value before making the next one.
    Tween Value(float end, float duration)
    {
        return To<float>(
                   owner, [this] { return value; }, [this](float v) { value = v; }, end, duration)
            .SetEase(Ease::Linear);
    }

    World world;
    Node& owner = world.CreateNode("Owner");
    float value = 0;
    std::vector<std::string> log;
};

TEST_F(TweenTest, AdvancesAtFixedStepsAndEveryEaseEndsExactly)
{
    Value(10, 1);
    std::vector<float> seen;
    for (int i = 0; i < 4; ++i) {
        world.Tick(0.25f);
        seen.push_back(value);
    }
    EXPECT_EQ(seen, (std::vector<float>{2.5f, 5, 7.5f, 10}));

    // Relies on InOutBounce being the last ease and on the values running without gaps from 0.
    for (int e = 0; e <= static_cast<int>(Ease::InOutBounce); ++e) {
        const auto ease = static_cast<Ease>(e);
        SCOPED_TRACE(std::string(NameOf(ease)));
        EXPECT_EQ(Evaluate(ease, 0), 0);
        EXPECT_EQ(Evaluate(ease, 1), 1);
        EXPECT_EQ(EaseFromName(NameOf(ease)), ease);
        float v = 3;
        To<float>(
            owner, [&v] { return v; }, [&v](float x) { v = x; }, 7.25f, 0.6f)
            .SetEase(ease);
        // Three steps make 0.75 s, past the 0.6 s duration, so the value must stop at the end
        // exactly. It also finishes the tween before v, which it writes by reference, goes out of
        // scope.
        Run(3);
        EXPECT_EQ(v, 7.25f);
    }
    EXPECT_NEAR(Evaluate(Ease::InQuad, 0.5f), 0.25f, 1e-6);
    EXPECT_NEAR(Evaluate(Ease::OutCubic, 0.5f), 0.875f, 1e-6);
    EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1.0f);
    EXPECT_LT(Evaluate(Ease::InBack, 0.2f), 0.0f);
}

TEST_F(TweenTest, LoopsYoyoAndIncrementalCountSteps)
{
    int steps = 0;
    Value(10, 1).SetLoops(2, LoopType::Yoyo).OnStepComplete([&] { ++steps; });
    Run(6);
    EXPECT_EQ(value, 5); // half way back
    Run(2);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(steps, 2);

    value = 0;
    // Each loop starts where the last one ended: after 1.5 s the value is 10 + 5. Without
    // auto-kill the handle can still be asked once it is complete.
    Tween inc = Value(10, 1).SetLoops(3, LoopType::Incremental).SetAutoKill(false);
    Run(6);
    EXPECT_EQ(value, 15);
    EXPECT_EQ(inc.CompletedLoops(), 1);
    Run(6);
    EXPECT_EQ(value, 30);
    EXPECT_TRUE(inc.IsComplete());
    EXPECT_EQ(inc.Duration(), 3);

    value = 0;
    Tween endless = Value(4, 1).SetLoops(-1);
    Run(10);
    EXPECT_EQ(value, 2);
    EXPECT_TRUE(endless.IsPlaying());
    EXPECT_EQ(endless.CompletedLoops(), 2);
    endless.Kill();
    EXPECT_FALSE(endless);
}

TEST_F(TweenTest, DelayHoldsTheStartAndItsCallback)
{
    value = 1;
    Value(3, 0.5f).SetDelay(0.5f).OnStart([&] { log.push_back("start:" + std::to_string(value)); });
    Run(1);
    EXPECT_EQ(value, 1);
    EXPECT_TRUE(log.empty());
    Run(2);
    EXPECT_EQ(log, (std::vector<std::string>{"start:1.000000"}));
    EXPECT_EQ(value, 2);
}

TEST_F(TweenTest, UnscaledTweensRunWhileTheGameIsPaused)
{
    float scaled = 0;
    To<float>(
        owner, [&] { return scaled; }, [&](float v) { scaled = v; }, 1, 1)
        .SetEase(Ease::Linear);
    Value(1, 1).SetUpdate(true);
    world.Clock().SetTimeScale(0);
    Run(2);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(value, 0.5f);
}

TEST_F(TweenTest, PlaysBackwardsFromWhereItIsAndRewinds)
{
    Tween t = Value(8, 1).SetAutoKill(false).OnRewind([&] { log.push_back("rewind"); });
    t.OnComplete([&] { log.push_back("complete"); });
    Run(4);
    EXPECT_TRUE(t.IsComplete());
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_TRUE(t);

    t.PlayBackwards();
    EXPECT_TRUE(t.IsPlaying());
    Run(1);
    EXPECT_EQ(value, 6);
    t.Pause();
    Run(2);
    EXPECT_EQ(value, 6);
    // Play resumes in the direction the tween had before the pause, here backwards.
    t.Play();
    Run(3);
    EXPECT_EQ(value, 0);
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_EQ(log, (std::vector<std::string>{"complete", "rewind"}));

    t.Goto(0.5f);
    EXPECT_EQ(value, 4);
    EXPECT_FALSE(t.IsPlaying());
    t.PlayForward();
    Run(1);
    EXPECT_EQ(value, 6);
    t.Complete();
    EXPECT_EQ(value, 8);
    EXPECT_EQ(log.back(), "complete");
}

TEST_F(TweenTest, ZeroDurationCompletesOnALaterUpdateOnly)
{
    Tween first = Value(5, 0).OnComplete([&] {
        log.push_back("first");
        // Made during an update, this one still waits for the next tick; otherwise zero-length
        // tweens that start each other could run on within one frame.
        Value(9, 0).OnComplete([&] { log.push_back("second"); });
    });
    EXPECT_TRUE(first.IsPlaying());
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(value, 0);
    world.Tick(0.25f);
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    EXPECT_EQ(value, 5);
    EXPECT_FALSE(first);
    world.Tick(0.25f);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(value, 9);
}

TEST_F(TweenTest, OwnerDestructionEndsTheTweenSilently)
{
    Node& icon = world.CreateNode("Icon");
    Tween move = LocalMove(icon, {10, 0, 0}, 1).SetEase(Ease::Linear);
    move.OnComplete([&] { log.push_back("complete"); }).OnKill([&] { log.push_back("kill"); });
    Sequence seq = MakeSequence(owner);
    seq.AppendInterval(0.5f).AppendCallback([&] { log.push_back("callback"); });
    Run(1);
    EXPECT_EQ(icon.LocalPosition().x, 2.5f);
    icon.Destroy();
    owner.Destroy();
    Run(4);
    EXPECT_FALSE(move);
    EXPECT_FALSE(seq);
    // Not even OnKill runs: callbacks could reach for objects that went with the owner.
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(TweenSystem::Get().Count(), 0);
}

TEST_F(TweenTest, NodeTweensReachTheirTargetsAndComeBack)
{
    Node& n = world.CreateNode("N");
    n.SetLocalPosition({1, 2, 3});
    LocalMoveX(n, 5.4f, 0.5f, true);
    PunchScale(n, {0.5f, 0.5f, 0.5f}, 0.5f, 3, 1);
    // A linear move would be at 3.2, snapped to 3; the 4 shows that the default ease starts
    // faster.
    Run(1);
    EXPECT_EQ(n.LocalPosition(), glm::vec3(4, 2, 3)); // snapped, y and z kept
    EXPECT_NE(n.LocalScale(), glm::vec3(1));
    Run(1);
    EXPECT_EQ(n.LocalPosition(), glm::vec3(5, 2, 3));
    EXPECT_EQ(n.LocalScale(), glm::vec3(1));

    float peak = 0;
    LocalJump(n, {0, 0, 0}, 200, 1, 1).OnUpdate([&] { peak = std::max(peak, n.LocalPosition().y); });
    ShakeRotation(n, 1, {0, 0, 30});
    Run(4);
    EXPECT_EQ(n.LocalPosition(), glm::vec3(0));
    EXPECT_GT(peak, 150);
    EXPECT_NEAR(n.LocalEulerAngles().z, 0, 1e-3);

    // A reusable move: new ends, by speed.
    Tween reuse = LocalMove(n, {10, 0, 0}, 20).SetSpeedBased().SetAutoKill(false).SetEase(Ease::Linear);
    Run(2);
    EXPECT_EQ(n.LocalPosition().x, 10);
    reuse.ChangeValues(glm::vec3(0), glm::vec3(0, 5, 0), 10.0f).Restart();
    Run(1);
    EXPECT_EQ(n.LocalPosition(), glm::vec3(0, 2.5f, 0));
    EXPECT_THROW(reuse.ChangeEndValue(1.0f), std::invalid_argument);
}

TEST_F(TweenTest, SequencePlacesStepsAndFiresCallbacksOnce)
{
    Node& a = world.CreateNode("A");
    Sequence seq = MakeSequence(owner);
    // Builds moves at 0 to 1 and 1 to 2, with the joined value starting along with the first.
    // Prepending the wait pushes all of that back by 0.5, giving 2.5 in total. The callback at 2
    // is inserted after the prepend, so it stays at 2.
    seq.Append(LocalMoveX(a, 4, 1).SetEase(Ease::Linear))
        .AppendCallback([&] { log.push_back("after move at " + std::to_string(a.LocalPosition().x)); })
        .Join(Value(2, 1))
        .Append(LocalMoveX(a, 8, 1).SetEase(Ease::Linear))
        .Prepend(Wait(owner, 0.5f).OnComplete([&] { log.push_back("waited"); }))
        .PrependCallback([&] { log.push_back("begin"); })
        .InsertCallback(2.0f, [&] { log.push_back("at 2"); });
    seq.OnComplete([&] { log.push_back("done"); }).SetAutoKill(false);
    EXPECT_EQ(seq.Duration(), 2.5f);

    Run(1);
    EXPECT_EQ(log, (std::vector<std::string>{"begin"}));
    EXPECT_EQ(a.LocalPosition().x, 0);
    Run(3); // 1.0 s: the first move and the value joined to it half way
    EXPECT_EQ(a.LocalPosition().x, 2);
    EXPECT_EQ(value, 1);
    Run(2);
    EXPECT_EQ(a.LocalPosition().x, 4);
    EXPECT_EQ(value, 2);
    Run(1);
    // The second move takes its start when it is reached, not when built: 4 plus a quarter of the
    // way to 8.
    EXPECT_EQ(a.LocalPosition().x, 5);
    Run(3);
    EXPECT_EQ(a.LocalPosition().x, 8);
    EXPECT_EQ(log, (std::vector<std::string>{"begin", "waited", "after move at 4.000000", "at 2", "done"}));

    // Seeking back puts the steps where they were without firing anything.
    seq.Goto(1.0f);
    EXPECT_EQ(a.LocalPosition().x, 2);
    EXPECT_EQ(value, 1);
    seq.Restart();
    Run(10);
    EXPECT_EQ(a.LocalPosition().x, 8);
    EXPECT_EQ(std::ranges::count(log, std::string("done")), 2);
    EXPECT_EQ(std::ranges::count(log, std::string("at 2")), 2);
}

TEST_F(TweenTest, SequenceLoopsEaseAndWaitForever)
{
    Node& a = world.CreateNode("A");
    int begins = 0;
    Sequence loop = MakeSequence(owner);
    loop.AppendCallback([&] { ++begins; }).Append(LocalMoveX(a, 1, 0.5f).SetEase(Ease::Linear)).SetLoops(3);
    Run(5);
    // The callback at the start runs again in each loop; 1.25 s is half way through the third.
    EXPECT_EQ(begins, 3);
    EXPECT_EQ(a.LocalPosition().x, 0.5f);
    Run(1);
    EXPECT_FALSE(loop);

    Node& b = world.CreateNode("B");
    Sequence eased = MakeSequence(owner);
    eased.Append(LocalMoveX(b, 1, 0.5f).SetEase(Ease::Linear))
        .Append(LocalMoveX(b, 2, 0.5f).SetEase(Ease::Linear))
        .SetEase(Ease::InQuad);
    Run(2);
    // Half the time gives 0.25 s on the inner timeline, half way through the first move.
    EXPECT_EQ(b.LocalPosition().x, 0.5f); // InQuad(0.5) of the whole timeline

    bool fired = false;
    Sequence hold = MakeSequence(owner);
    // Nothing after an endless interval is reached by ticking, so the sequence keeps playing until
    // something else ends it.
    hold.Append(Value(1, 0.25f)).AppendInterval(Sequence::forever).AppendCallback([&] { fired = true; });
    Run(20);
    EXPECT_TRUE(hold.IsPlaying());
    EXPECT_EQ(value, 1);
    EXPECT_FALSE(fired);
    hold.Complete();
    EXPECT_FALSE(hold);
}

} // namespace
} // namespace engine::anim
