/*
 * Checks the shop helpers for purchase limits and gem bonuses as a logged-in player, pumping
 * frames until the backend has answered.
 */
#include "engine/scene/fault.h"
#include "game/store/shop_utility.h"
#include "store_fixture.h"

namespace {

struct Shop : StoreFixture {};

TEST_F(Shop, LimitsListEveryLimitedItemAndTheBonusListRefills)
{
    Connect();
    LogIn();
    std::optional<std::vector<HalvernCore::Models::Result::LimitInfo>> limits;
    ShopUtility::GetPurchaseLimit([&](const auto& list) { limits = list; }, {});
    // Waits for the list itself rather than for an idle backend, and fails if it has not come
    // within the frame limit.
    ASSERT_TRUE(Frames([&] { return limits.has_value(); }));
    ASSERT_EQ(limits->size(), 21u);
    EXPECT_EQ(limits->front().ItemId, "Pack_PowerUpChips_5");
    EXPECT_EQ(limits->front().Type, "Daily");
    EXPECT_EQ(limits->front().CurrentTally, 0);
    EXPECT_EQ(limits->front().MaxLimit, 2);

    // The stale entry makes the emptying visible; with a list that was already empty, the next
    // check would prove nothing.
    ShopUtility::SetCurrenntGemRewardList({{"stale", true}});
    ShopUtility::UpdateGemRewardList();
    EXPECT_TRUE(ShopUtility::CurrenntGemRewardList().empty()) << "emptied before the answer";
    ASSERT_TRUE(Frames());
    EXPECT_EQ(ShopUtility::CurrenntGemRewardList().size(), 3u);
}

TEST_F(Shop, ARefusedBonusCallsNothingBackAndRaisesNoFault)
{
    Connect();
    LogIn();
    engine::ResetFaultCount();
    int called = 0;
    // Both callbacks raise the same counter, so zero shows that neither of them ran.
    ShopUtility::PurchaseGemReward(
        "Gems_Pack_100", [&](const auto&) { ++called; }, {}, [&](const auto&) { ++called; });
    ASSERT_TRUE(Frames());
    EXPECT_EQ(called, 0);
    EXPECT_EQ(engine::FaultCount(), 0);
}

} // namespace
