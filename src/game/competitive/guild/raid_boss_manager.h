#pragma once

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/scene/trackable.h"

#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class Node;
namespace ui {
class Image;
class Text;
} // namespace ui
} // namespace engine

namespace HalvernCore::Social::Guild {

/// A menu widget that announces a raid boss: its picture, hidden, shown or greyed while the boss rests, and the
/// time left. Nothing feeds it real raid data; SampleValues cycles it through sample states.
class RaidBossManager : public engine::Component {
public:
    enum class State { Hidden, Active, Inactive };

    engine::Ref<engine::ui::Text> raidTimeLabel;
    engine::Ref<engine::ui::Image> bossIcon;
    /// How grey the picture is drawn while the boss is inactive (0 to 1).
    float inactiveMat = 1;
    engine::Ref<engine::Node> container;
    /// Raised when the state is set to a different one.
    std::function<void(State)> onCurrentStateChange;

    State currentState() const { return state; }
    void SetCurrentState(State value);

    /// Shows `icon` in `shown` state: hidden, in full colour, or greyed.
    void UpdateRaidBoss(const std::string& icon, State shown);
    /// Counts `duration` whole seconds down on the label, then runs `countdownComplete`; a running count is
    /// replaced and never completes.
    void RaidBossCountdown(std::int64_t duration, std::function<void()> countdownComplete);
    /// A random state and, unless hidden, a random countdown that samples again when it ends.
    void SampleValues();

    /// The time as the label shows it: hours, minutes and seconds, after the days and a point when there are any.
    static std::string DayTimeText(std::int64_t seconds);

private:
    engine::Routine Countdown(std::int64_t duration, std::function<void()> countdownComplete);

    State state = State::Hidden;
    std::string shownIcon;
    engine::RoutineSlot raidBossRoutine;
};

} // namespace HalvernCore::Social::Guild
