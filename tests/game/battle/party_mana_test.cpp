/*
 * Checks a party's mana pool: how each state changes gains and payments, where the limits lie and
 * which events are raised. A table covers the states on a fresh pool per case, and a second test
 * covers refusals and forced values.
 */
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "game/battle/sides/party_mana.h"

#include <gtest/gtest.h>

namespace {

using State = PartyMana::ManaState;

TEST(PartyMana, GainsAndPaymentsFollowTheStateAndStayWithinTheMaximum)
{
    engine::World world;
    struct Case {
        State state;
        int start, gainChains, expectedAfterGain, payment, expectedAfterPayment;
    };
    // With a maximum of 7 + 3 = 10, the last Normal case gains 8 + 5 = 13, which is cut to 10, and
    // a payment of 12 then stops at 0. Doubled gives 0 + 3 × 2 = 6, less 2 is 4. Infinite and
    // Locked stay at 5 throughout.
    const Case cases[] = {
        {State::Normal, 0, 3, 3, 2, 1}, {State::Doubled, 0, 3, 6, 2, 4}, {State::Infinite, 5, 3, 5, 4, 5},
        {State::Locked, 5, 3, 5, 4, 5}, {State::Leaking, 0, 3, 3, 1, 2}, {State::Normal, 8, 5, 10, 12, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        auto& mana = world.CreateNode("Mana").Add<PartyMana>();
        mana._partyMaxMana = 7;
        mana._bonusMaxMana = 3;
        mana.SetManaState(c.state);
        mana.SetCurrentMana(c.start);
        int updates = 0;
        // No case expects -1, so an event that is not raised shows up in the check.
        int lastIncrease = -1;
        // Listening starts after the starting value is set, so the two updates expected below are
        // the gain and the payment.
        mana.onManaUpdate.Add(&mana, [&updates](int, int max) {
            ++updates;
            EXPECT_EQ(max, 10);
        });
        mana.onManaIncrease.Add(&mana, [&lastIncrease](int current, int) { lastIncrease = current; });

        mana.IncrementMana(c.gainChains);
        EXPECT_EQ(mana.currentMana(), c.expectedAfterGain);
        EXPECT_EQ(lastIncrease, c.expectedAfterGain) << "raised even when nothing changed";
        mana.Decrementmana(c.payment);
        EXPECT_EQ(mana.currentMana(), c.expectedAfterPayment);
        EXPECT_EQ(updates, 2);
    }
}

TEST(PartyMana, ShortMatchesAndShortPaymentsAreRefusedAloud)
{
    engine::World world;
    auto& mana = world.CreateNode("Mana").Add<PartyMana>();
    mana._partyMaxMana = 10;
    int failedCount = 0, insufficient = 0;
    mana.onIncreaseManaFailed.Add(&mana, [&failedCount](int count) { failedCount = count; });
    mana.onManaInsuffcient.Add(&mana, [&insufficient] { ++insufficient; });

    mana.OnMatchMade(2);
    EXPECT_EQ(failedCount, 2);
    EXPECT_EQ(mana.currentMana(), 0);
    mana.OnMatchMade(3);
    EXPECT_EQ(mana.currentMana(), 1);
    // Asking is not silent: a refusal also raises the insufficient event.
    EXPECT_FALSE(mana.HasEnoughMana(2));
    EXPECT_EQ(insufficient, 1);
    EXPECT_TRUE(mana.HasEnoughMana(1));

    mana.ForceManaValue(42);
    EXPECT_EQ(mana.currentMana(), 42) << "forced values are not clamped";
    mana.SetCurrentMana_Full();
    EXPECT_EQ(mana.currentMana(), 10);
}

} // namespace
