#include "engine/scene/fault.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "game/core/utilities/array_utils.h"
#include "game/core/utilities/ref_action.h"
#include "game/core/utilities/serializable_2d_array.h"
#include "game/core/utilities/singleton.h"

#include <boost/describe/enum.hpp>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using HalvernCore::Utilities::Singleton::Singleton;

class EnergyController : public Singleton<EnergyController> {
public:
    bool callInitialize = false;

protected:
    void Awake() override
    {
        if (callInitialize)
            Initialize();
    }
};

TEST(SingletonTest, InstanceCreatesOnceAndFindsInactiveObjects)
{
    engine::World world;
    EnergyController& created = EnergyController::Instance();
    EXPECT_EQ(created.Node().Name(), "EnergyController");
    EXPECT_EQ(&EnergyController::Instance(), &created);
}

TEST(SingletonTest, InactiveObjectIsFoundAndActivated)
{
    engine::World world;
    engine::Node& node = world.CreateNode("Holder");
    node.SetActive(false);
    auto& placed = node.Add<EnergyController>();
    EXPECT_EQ(&EnergyController::Instance(), &placed);
    EXPECT_TRUE(node.ActiveSelf());
}

TEST(SingletonTest, DuplicateStaysAliveAndItsDisposeClearsTheFirstOnesRegistration)
{
    engine::ResetFaultCount();
    engine::World world;
    engine::RegisterScene("SingletonStage", [](engine::Scene&) {});
    world.LoadScene("SingletonStage");
    world.Tick(1.0f / 60);
    auto make = [&](const char* name) -> EnergyController& {
        engine::World::BuildScope scope;
        auto& c = world.CreateNode(name).Add<EnergyController>();
        c.callInitialize = true;
        return c;
    };
    EnergyController& first = make("First");
    EnergyController& second = make("Second");
    EXPECT_EQ(&EnergyController::Instance(), &first);
    EXPECT_EQ(&first.Node().Scene(), &world.PersistentScene()) << "the registered one survives scene loads";
    EXPECT_NE(&second.Node().Scene(), &world.PersistentScene());

    engine::Ref<EnergyController> firstRef = &first;
    engine::Ref<EnergyController> secondRef = &second;
    second.Dispose();
    world.Tick(1.0f / 60);
    EXPECT_TRUE(firstRef);
    EXPECT_FALSE(secondRef);
    // The registration is gone, so the next read searches again and finds the first.
    EXPECT_EQ(&EnergyController::Instance(), &first);
    EXPECT_EQ(engine::FaultCount(), 0);
}

using HalvernCore::Utilities::Actions::Delegate;
using HalvernCore::Utilities::Actions::SingleInvoke;
using HalvernCore::Utilities::Actions::ToRefAction;

TEST(RefActionTest, SingleInvokeRunsTheCallbackOnceAndLateBindingFollowsTheBox)
{
    std::string log;
    auto box = SingleInvoke<int>([&](int v) { log += "t" + std::to_string(v); },
                                 [&](int v) { log += "c" + std::to_string(v); });
    box->Invoke(1);
    box->Invoke(2);
    box->Invoke(3);
    EXPECT_EQ(log, "t1c1t2t3");

    log.clear();
    auto onlyCallback = SingleInvoke<>(Delegate<>(), [&] { log += "c"; });
    onlyCallback->Invoke();
    EXPECT_EQ(log, "c");
    EXPECT_TRUE(onlyCallback->action.Empty());
    EXPECT_THROW(onlyCallback->Invoke(), std::logic_error);

    log.clear();
    auto shared = ToRefAction<>([&] { log += "old"; });
    Delegate<> late = shared->AsDelegate();
    shared->action = [&] { log += "new"; };
    late();
    EXPECT_EQ(log, "new");
}

TEST(RefActionTest, RemovingTakesOutTheLastContiguousOccurrence)
{
    std::string log;
    Delegate<> a = [&] { log += "a"; };
    Delegate<> b = [&] { log += "b"; };
    Delegate<> list = a + b + a + b + a;
    list -= a + b;
    list();
    EXPECT_EQ(log, "aba");
    log.clear();
    (list - (b + b))();
    EXPECT_EQ(log, "aba") << "no contiguous b, b: nothing removed";
}

TEST(ArrayTest, SerializableTableKeepsCellsAcrossResizes)
{
    HalvernCore::Utilities::Serializable2DArray<std::string> table(2, 3);
    table(1, 2) = "x";
    table(0, 0) = "a";
    table(0, 2) = "c";
    table.SetRows(4);
    EXPECT_EQ(table(1, 2), "x");
    EXPECT_EQ(table(1, 3), "");
    EXPECT_EQ(table.Cells()[2 + 1 * 4], "x") << "one column after the other";
    table.SetColumns(1);
    EXPECT_EQ(table(0, 0), "a");
    EXPECT_EQ(table(0, 2), "c");
    EXPECT_EQ(table.Length(), 4);
    EXPECT_THROW(table(1, 0), std::out_of_range);
}

TEST(ArrayTest, ResizeCopiesTheOverlapAndLeavesTheOriginal)
{
    engine::grid::Grid<int> grid(2, 2);
    grid[{0, 0}] = 1;
    grid[{1, 1}] = 4;
    auto bigger = HalvernCore::Utilities::ResizeArray(grid, 3, 3);
    EXPECT_EQ((bigger[{1, 1}]), 4);
    EXPECT_EQ((bigger[{2, 2}]), 0);
    auto smaller = HalvernCore::Utilities::ResizeArray(grid, 1, 2);
    EXPECT_EQ(smaller.Width(), 1);
    EXPECT_EQ((smaller[{0, 0}]), 1);
    EXPECT_EQ(grid.Width(), 2);
}

enum class SoundLanguage { English = 1, Japanese = 0, Silent = 7 };
BOOST_DESCRIBE_ENUM(SoundLanguage, English, Japanese, Silent)

TEST(ArrayTest, EnumValuesAscend)
{
    EXPECT_EQ(HalvernCore::Utilities::GetEnumValues<SoundLanguage>(),
              (std::vector{SoundLanguage::Japanese, SoundLanguage::English, SoundLanguage::Silent}));
}

} // namespace
