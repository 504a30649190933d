/*
 * Drives the static transition service through a real world one frame at a time, and checks which
 * scene is active, what status the service reports and which callbacks ran. The fixture registers
 * a service template without display parts and three one-root scenes, loads First, and makes an
 * owner node to which callbacks are tied. Each test requests a load or unload, steps frames until
 * the status is Ready again, and then looks at the world. An engine fault counted along the way
 * fails the test at teardown.
 */
#include "engine/scene/fault.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "game/shell/scene_transition.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using engine::LoadMode;
using Status = SceneTransition::Status;

class SceneTransitionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The count is reached through free functions, not through the world, so it is cleared
        // here to keep an earlier test's faults out of the check in TearDown.
        engine::ResetFaultCount();
        // The bare service: every display piece is optional.
        engine::RegisterTemplate(SceneTransition::RESOURCE_NAME,
                                 [](engine::Node& root) { root.Add<SceneTransition>(); });
        for (const char* name : {"First", "Second", "Extra"})
            engine::RegisterScene(name, [](engine::Scene& scene) { scene.AddRoot("Root"); });
        world.LoadScene("First");
        Frame();
        owner = &world.CreateNode("Owner");
        // Single loads replace the active scene; the owner has to outlive them because listeners
        // and callbacks are registered against it.
        world.DontDestroyOnLoad(*owner);
    }
    void TearDown() override { EXPECT_EQ(engine::FaultCount(), 0); }

    void Frame() { world.Tick(1.0f / 60); }
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
            Frame();
    }
    /// Frames until the service is ready again; fails after a second's worth.
    int UntilReady()
    {
        // The frame runs before the status is read, so the result is at least 1 even when the
        // service was Ready already. Running out records a failure without stopping the test, and
        // the caller gets -1.
        for (int i = 1; i <= 60; ++i) {
            Frame();
            if (SceneTransition::Instance().currentStatus == Status::Ready)
                return i;
        }
        ADD_FAILURE() << "the transition never ended";
        return -1;
    }
    std::string Active() const { return world.ActiveScene().Name(); }

    engine::World world;
    engine::Node* owner = nullptr;
};

TEST_F(SceneTransitionTest, ASecondLoadWhileOneRunsIsRefusedAndTheFirstCompletes)
{
    SceneTransition::LoadScene("Second", false, ProgressType::None, LoadMode::Single, 0);
    EXPECT_EQ(SceneTransition::Instance().currentStatus, Status::Busy);
    // No frame has run since the first request, so Busy must be set inside the call itself. Extra
    // is a registered scene, so only the refusal keeps it from becoming active.
    SceneTransition::LoadScene("Extra", false, ProgressType::None, LoadMode::Single, 0);
    UntilReady();
    EXPECT_EQ(Active(), "Second");
    EXPECT_FALSE(SceneTransition::Loading());
    // The service lives across the load it made.
    EXPECT_TRUE(SceneTransition::Exists());
}

TEST_F(SceneTransitionTest, AFadeHoldsTheSceneBackForItsDuration)
{
    SceneTransition::LoadScene("Second", false, ProgressType::Circle, LoadMode::Single, 0.5f);
    Frames(20); // a third of a second: still fading in
    EXPECT_EQ(Active(), "First");
    // At 60 frames a second each half-second fade takes about 30 frames, 60 in all. Twenty have
    // passed, so about 40 remain, within UntilReady's limit; the bound of 55 leaves room for
    // rounding.
    int frames = UntilReady();
    EXPECT_EQ(Active(), "Second");
    // Fade in and fade out take half a second each.
    EXPECT_GT(frames + 20, 55);
}

TEST_F(SceneTransitionTest, AHeldHookDelaysTheLoadAndLoadsWithoutHooksBypassIt)
{
    SceneTransition::Continuation held;
    std::string hookedName;
    SceneTransition::SetLoadSceneHook([&](const std::string& name, SceneTransition::Continuation load) {
        hookedName = name;
        // Keeping the continuation without calling it is what holds the load back.
        held = std::move(load);
    });
    SceneTransition::LoadScene("Second", false, ProgressType::None, LoadMode::Single, 0);
    Frames(5);
    EXPECT_EQ(hookedName, "Second");
    EXPECT_EQ(Active(), "First");
    // A held load does not count as a running one, so the service can still take the next request.
    EXPECT_EQ(SceneTransition::Instance().currentStatus, Status::Ready);

    SceneTransition::LoadSceneWithoutHooks("Extra", false, ProgressType::None, LoadMode::Single, 0);
    UntilReady();
    EXPECT_EQ(Active(), "Extra");

    // Extra has finished by now, so the held load starts from a Ready service and replaces it.
    held();
    UntilReady();
    EXPECT_EQ(Active(), "Second");
    // The hook captures locals of this test by reference, so it must be removed before they go out
    // of scope.
    SceneTransition::SetLoadSceneHook({});
}

TEST_F(SceneTransitionTest, OneShotCallbacksRunOnceAndLastingListenersEveryTime)
{
    std::vector<std::string> heard;
    auto& service = SceneTransition::Instance();
    service.EventTransitionStart.Add(owner, [&] { heard.push_back("start"); });
    service.EventTransitionEnd.Add(owner, [&] { heard.push_back("end"); });

    SceneTransition::LoadScene("Second", false, ProgressType::None, LoadMode::Single, 0);
    // Both one-shot callbacks are assigned after the request and before the next frame, so they
    // belong to the transition already under way. The middle one records the active scene to show
    // that the switch has happened by then.
    SceneTransition::AssignCallback_Mid(owner, [&] { heard.push_back("mid:" + Active()); });
    SceneTransition::AssignCallback_Finish(owner, [&] { heard.push_back("finish"); });
    UntilReady();
    SceneTransition::LoadScene("First", false, ProgressType::None, LoadMode::Single, 0);
    UntilReady();
    // The first load gives four entries, with finish ahead of end; the second gives only start and
    // end, because the one-shot callbacks are spent.
    EXPECT_EQ(heard, (std::vector<std::string>{"start", "mid:Second", "finish", "end", "start", "end"}));
}

TEST_F(SceneTransitionTest, AnAdditiveLoadBecomesActiveAndUnloadsWithoutAFade)
{
    SceneTransition::LoadScene("Extra", false, ProgressType::None, LoadMode::Additive, 0);
    UntilReady();
    EXPECT_EQ(Active(), "Extra");
    EXPECT_NE(world.FindScene("First"), nullptr);

    // A fade of 0 would divide by zero in the animator's speed; the unload skips it.
    SceneTransition::UnloadScene("Extra", false, ProgressType::Bar, 0);
    UntilReady();
    EXPECT_EQ(world.FindScene("Extra"), nullptr);
}

TEST_F(SceneTransitionTest, AnUnknownSceneEndsTheTransitionAndKeepsTheScreen)
{
    // The name was never registered. TearDown still expects a fault count of 0, so the service has
    // to end the transition without raising one.
    SceneTransition::LoadScene("NoSuchScene", true, ProgressType::Bar, LoadMode::Single, 0.1f);
    UntilReady();
    EXPECT_EQ(Active(), "First");
    // The next request is served, so the player is never left behind the curtain.
    SceneTransition::LoadScene("Second", false, ProgressType::None, LoadMode::Single, 0);
    UntilReady();
    EXPECT_EQ(Active(), "Second");
}

} // namespace
