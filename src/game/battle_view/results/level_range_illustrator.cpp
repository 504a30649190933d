/*
 * Splits an experience gain into level bands and plays them on one slider. Execute builds the list
 * of bands, then starts two routines side by side: AnimateBands fills the bar and removes each
 * band from the front as it finishes, while CountGained moves the label across the whole time.
 * Interrupt stops both and puts the bar at the last band's end.
 */
#include "game/battle_view/results/level_range_illustrator.h"

#include "engine/scene/world.h"
#include "engine/time/clock.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/core/animation/generic_animation.h"
#include "game/data/definitions/level_interpreter.h"
#include "game/data/hub/rpg_game_data.h"

#include <algorithm>
#include <fmt/format.h>

namespace {
void SetBar(engine::ui::Slider* bar, float fill)
{
    if (bar)
        bar->SetNormalizedValue(std::clamp(fill, 0.0f, 1.0f), false);
}
} // namespace

void LevelRangeIllustrator::Execute()
{
    _levelRangeInstances.clear();
    if (!_levelInterpreter)
        return;
    const auto bands = _levelInterpreter->levelInterpreter.GainedLevels(_startVal, _endVal);
    // The first band starts from where the account's own bar stands, as the result screen shows it.
    const LevelGroup account = RPGGameData::Instance().currentLevelGroup();
    const float accountFill = LevelRange::Fill(account.rawVal_Current, account.rawVal_Start, account.rawVal_End);
    for (std::size_t i = 0; i < bands.size(); ++i) {
        const LevelGroup& band = bands[i];
        // Later bands start empty. With the account bar at 0.4 and two bands, the first runs from
        // 0.4 to its own fill and the second from 0 to its own.
        _levelRangeInstances.emplace_back(band.level, i == 0 ? accountFill : 0.0f,
                                          LevelRange::Fill(band.rawVal_Current, band.rawVal_Start, band.rawVal_End),
                                          band.rawVal_Start, band.rawVal_End);
    }
    // Three bands of 0.5 seconds give the label 1.5 seconds, so it ends about when the bar does.
    // With no bands the duration is 0 and the label goes straight to its final value.
    labelRoutine.Restart(this, CountGained(_animDuration * static_cast<float>(_levelRangeInstances.size())));
    bandRoutine.Restart(this, AnimateBands());
}

engine::Routine LevelRangeIllustrator::AnimateBands()
{
    while (!_levelRangeInstances.empty()) {
        // A copy, because Execute without an interpreter clears the list and leaves this routine
        // running.
        const LevelRange range = _levelRangeInstances.front();
        for (float elapsed = 0;;) {
            elapsed += engine::Time().DeltaTime();
            const float t = _animDuration > 0 ? elapsed / _animDuration : 1;
            SetBar(_xpSlider.Get(), range.startVal + (range.endVal - range.startVal) * std::min(t, 1.0f));
            co_await engine::NextFrame{};
            // Tested after the frame wait, so the band's final fill is on screen for a frame
            // before the next band starts from 0.
            if (t >= 1)
                break;
        }
        // A last band that stops part way, at 0.3 for example, plays no level-up effect.
        if (range.completed() && _xpSlider_LevelUpFX)
            _xpSlider_LevelUpFX->PlayAnim();
        // Interrupt may have emptied the list while this band ran.
        if (!_levelRangeInstances.empty())
            _levelRangeInstances.erase(_levelRangeInstances.begin());
    }
}

engine::Routine LevelRangeIllustrator::CountGained(float duration)
{
    // Descending swaps the two ends: from 0 to 300 the label counts 300 down to 0.
    const bool ascending = _xpLabelDisplayMode == XPGainedDisplayMode::Ascending;
    const float from = static_cast<float>(ascending ? _startVal : _endVal);
    const float to = static_cast<float>(ascending ? _endVal : _startVal);
    for (float elapsed = 0;; elapsed += engine::Time().DeltaTime()) {
        const float t = duration > 0 ? std::min(1.0f, elapsed / duration) : 1;
        SetGained(static_cast<int>(from + (to - from) * t));
        if (t >= 1)
            break;
        co_await engine::NextFrame{};
    }
}

void LevelRangeIllustrator::SetGained(int value)
{
    if (_xpGainedLabel)
        _xpGainedLabel->SetText(fmt::format("+ {} XP", value));
}

void LevelRangeIllustrator::Interrupt()
{
    // The routines stop before the bar is written; one still running would overwrite it on its
    // next frame.
    bandRoutine.Stop();
    labelRoutine.Stop();
    SetGained(0);
    if (!_levelRangeInstances.empty())
        SetBar(_xpSlider.Get(), _levelRangeInstances.back().endVal);
}
