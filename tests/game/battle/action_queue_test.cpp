/*
 * Checks the order in which queued battle actions run, finish and reset, and how a delay counts
 * down. Each queued entry writes to a shared log when one of its callbacks fires, so the tests
 * compare whole sequences of events.
 */
#include "engine/scene/world.h"
#include "game/battle/manager/animation_delay.h"
#include "game/battle/manager/rpg_game_queue_manager.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Group = RPGGameQueueManager::QueueGroup;

class ActionQueueTest : public ::testing::Test {
protected:
    engine::World world;
    RPGGameQueueManager& queue = RPGGameQueueManager::Instance();
    std::vector<std::string> log;

    // Captures the name by value because the callbacks run after this call has returned. The
    // result is null when onlyIfEmpty is set and the group is busy.
    RPGGameQueueManager::Entry Add(Group group, const std::string& name, bool onlyIfEmpty = false)
    {
        return queue.TryAddToQueue(
            group, [this, name] { log.push_back(name + " runs"); }, [this, name] { log.push_back(name + " ends"); },
            [this, name] { log.push_back(name + " reset"); }, onlyIfEmpty);
    }
};

TEST_F(ActionQueueTest, EntriesOfAGroupRunOneAfterAnotherAndGroupsAreIndependent)
{
    const auto first = Add(Group::Attack, "a1");
    const auto second = Add(Group::Attack, "a2");
    const auto skill = Add(Group::Skill, "s1");
    EXPECT_EQ(log, (std::vector<std::string>{"a1 runs", "s1 runs"}));
    EXPECT_EQ(Add(Group::Attack, "refused", true), nullptr) << "only-if-empty in a busy group";

    first->Finish();
    EXPECT_EQ(log, (std::vector<std::string>{"a1 runs", "s1 runs", "a1 ends", "a2 runs"}))
        << "the next starts after the first's own finish action";
    second->Finish();
    EXPECT_TRUE(queue.IsAllQueueFinished(Group::Attack));
    EXPECT_FALSE(queue.IsAllQueueFinished(Group::Skill));

    // Both attack entries are finished by now, so the new one takes one of them and the unused
    // count drops by one.
    const int unused = queue.UnusedCount();
    const auto reused = Add(Group::Attack, "a3");
    EXPECT_TRUE(reused == first || reused == second) << "a finished entry is reused";
    EXPECT_EQ(queue.UnusedCount(), unused - 1);

    log.clear();
    queue.ResetAllQueue();
    // A reset calls the reset callback of running entries and not their finish callback.
    EXPECT_EQ(log, (std::vector<std::string>{"a3 reset", "s1 reset"}));
    EXPECT_TRUE(queue.IsAllQueueFinished(Group::Skill));
    (void)skill;
}

TEST_F(ActionQueueTest, ADelayFinishesWhenItsTimeIsSpentOrWhenInterrupted)
{
    AnimationDelay delay;
    int finished = 0;
    delay.onAnimationDelayFinished = [&finished] { ++finished; };

    delay.AddDelayTime(0.5f);
    delay.UpdateDelay(0.3f);
    delay.AddDelayTime(0.25f);
    delay.UpdateDelay(0.3f);
    EXPECT_EQ(finished, 0) << "time added while counting extends it";
    // The sum is 0.5 - 0.3 + 0.25 - 0.3 = 0.15 seconds left, which this step uses up.
    delay.UpdateDelay(0.15f);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(delay.isUpdating());
    delay.UpdateDelay(1);
    EXPECT_EQ(finished, 1) << "a stopped delay does not finish again";

    delay.InterruptDelayTimer();
    EXPECT_EQ(finished, 2) << "interrupting a delay that is not counting still finishes it";
    EXPECT_EQ(delay.remaining(), 0);
}

} // namespace
