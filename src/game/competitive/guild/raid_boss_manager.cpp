/*
 * Shows the raid boss's icon, look and remaining time, and can drive itself with random samples.
 * SampleValues draws a state, shows it and starts a countdown whose end calls SampleValues again,
 * until a Hidden sample starts no further countdown. UI parts that are not set are skipped.
 */
#include "game/competitive/guild/raid_boss_manager.h"

#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

#include <fmt/format.h>

namespace HalvernCore::Social::Guild {

void RaidBossManager::SetCurrentState(State value)
{
    if (value == state)
        return;
    // Stored before the callback runs, so a callback that reads the state sees the new one.
    state = value;
    if (onCurrentStateChange)
        onCurrentStateChange(state);
}

void RaidBossManager::UpdateRaidBoss(const std::string& icon, State shown)
{
    shownIcon = icon;
    // An empty icon is remembered but leaves the sprite as it is.
    if (bossIcon && !icon.empty())
        bossIcon->SetSprite(engine::render::Textures::Sprite(icon));
    if (shown == State::Hidden) {
        if (container)
            container->SetActive(false);
        return;
    }
    if (container)
        container->SetActive(true);
    if (bossIcon)
        bossIcon->SetEffectAmount(shown == State::Inactive ? inactiveMat : 0);
}

std::string RaidBossManager::DayTimeText(std::int64_t seconds)
{
    // 93784 seconds give 1.02:03:04, while 3661 seconds, less than a day, give 01:01:01.
    const auto days = seconds / 86400;
    const auto clock = fmt::format("{:02}:{:02}:{:02}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
    return days > 0 ? fmt::format("{}.{}", days, clock) : clock;
}

void RaidBossManager::RaidBossCountdown(std::int64_t duration, std::function<void()> countdownComplete)
{
    raidBossRoutine.Restart(this, Countdown(duration, std::move(countdownComplete)));
}

engine::Routine RaidBossManager::Countdown(std::int64_t duration, std::function<void()> countdownComplete)
{
    // Zero is shown for a second too: a duration of 2 shows 2, 1 and 0 and completes after about
    // three seconds, while a negative one completes without showing anything.
    for (std::int64_t left = duration; left >= 0; --left) {
        if (raidTimeLabel)
            raidTimeLabel->SetText(DayTimeText(left));
        co_await engine::Seconds{1};
    }
    if (countdownComplete)
        countdownComplete();
}

void RaidBossManager::SampleValues()
{
    const auto sampled = static_cast<State>(engine::Rng().Range(0, 3));
    UpdateRaidBoss(shownIcon, sampled);
    if (sampled == State::Hidden)
        return;
    const engine::Ref<RaidBossManager> self(this);
    RaidBossCountdown(engine::Rng().Range(10, 100000), [self] {
        if (self)
            self->SampleValues();
    });
}

} // namespace HalvernCore::Social::Guild
