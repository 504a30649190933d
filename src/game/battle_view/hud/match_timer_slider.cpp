/*
 * Mirrors the move timer on a bar and a label; Refresh reads the timer anew on each call, and
 * ResetTimer ends with it so the restart shows without waiting for the next Update.
 */
#include "game/battle_view/hud/match_timer_slider.h"

#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/board/timer_based_movement.h"

#include <algorithm>

void MatchTimerSlider::ResetTimer()
{
    auto* timer = _timerManager ? _timerManager.Get() : HalvernCore::Match::TimerBasedMovementManager::Instance();
    if (timer)
        timer->ResetTimer();
    Refresh();
}

void MatchTimerSlider::Refresh()
{
    const auto* timer = _timerManager ? _timerManager.Get() : HalvernCore::Match::TimerBasedMovementManager::Instance();
    if (!timer)
        return;
    const bool running = timer->TurnRunning();
    if (auto* fill = _timerSlider.Get()) {
        // With a quarter of the time left the fill's right edge is anchored at 0.25.
        const float left = running ? std::clamp(timer->timerProgressRemaining(), 0.0f, 1.0f) : 1.0f;
        engine::ui::RectOf(*fill).SetAnchorMax({left, 1});
    }
    if (auto* label = _timerLabelDisplay.Get())
        label->SetText(running ? timer->timerRawRemaining_String() : std::string());
}
