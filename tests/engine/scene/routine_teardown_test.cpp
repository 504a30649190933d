#include "engine/scene/registry.h"
#include "engine/scene/world.h"

#include <gtest/gtest.h>
#include <memory>

namespace engine {
namespace {

class Waiter : public Component {
public:
    std::shared_ptr<SceneOperation> operation;
    int polls = 0;

    Routine WaitForLoad()
    {
        co_await Until([this] { return operation->Done() && false; });
    }
    Routine WaitWhilePolling()
    {
        co_await While([this] { return ++polls < 1000; });
    }
};

// Conditions live outside the wait objects, so a routine still waiting when the world goes lets go of them
// without a double release, whatever the compiler does with the temporaries of its co_await.
TEST(RoutineTeardown, WaitingConditionsAreReleasedOnceWithTheWorld)
{
    RegisterScene("TeardownTarget", [](Scene&) {});
    std::weak_ptr<SceneOperation> watched;
    {
        World world;
        Node& n = world.CreateNode("W");
        auto& waiter = n.Add<Waiter>();
        waiter.operation = world.LoadSceneAsync("TeardownTarget", LoadMode::Additive);
        watched = waiter.operation;
        waiter.StartRoutine(waiter.WaitForLoad());
        waiter.StartRoutine(waiter.WaitWhilePolling());
        for (int i = 0; i < 3; ++i)
            world.Tick(1.0f / 60);
        EXPECT_EQ(waiter.polls, 4); // once when awaited, then once a frame
    }
    EXPECT_TRUE(watched.expired());
}

} // namespace
} // namespace engine
