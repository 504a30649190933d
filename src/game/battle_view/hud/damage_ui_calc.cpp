/*
 * Animates a damage number from the last finished value to a new target, in two labels that carry
 * the same text. UpdatNextValue stores the target and restarts one routine slot, so a newer value
 * replaces the count in progress; New_UpdateNewValue restarts it even for an unchanged target.
 */
#include "game/battle_view/hud/damage_ui_calc.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/ui/number_formatter.h"

#include <algorithm>
#include <cmath>

void DamageUICalc::UpdatNextValue(int newValue)
{
    if (newValue == _nextValue)
        return;
    _nextValue = newValue;
    New_UpdateNewValue();
}

void DamageUICalc::New_UpdateNewValue()
{
    ++_countsStarted;
    _activeCoroutine.Restart(this, Count());
}

std::string DamageUICalc::DisplayedString(int from, int to, float progress)
{
    const float t = std::clamp(progress, 0.0f, 1.0f);
    // From 100 to 250 at progress 0.33 this is about 149.5, which is cut to 149 before formatting.
    const float value = static_cast<float>(from) + (static_cast<float>(to) - static_cast<float>(from)) * t;
    return NumberFormatter::RPGNumber(static_cast<int>(std::trunc(value)), 0);
}

engine::Routine DamageUICalc::Count()
{
    // Runs a copy, so a callback that calls AddCallbacks does not replace the function being
    // executed.
    if (auto show = onShow)
        show();
    float elapsed = 0;
    float progress = 0;
    while (progress < 1) {
        elapsed += engine::Time().DeltaTime();
        // A duration of zero or less ends the count in its first frame.
        progress = countDuration > 0 ? elapsed / countDuration : 1;
        SetLabels(DisplayedString(_currentValue, _nextValue, progress));
        // The bubble swells as the count starts and settles back as it ends.
        Node().SetLocalScale(1 + 0.25f * (1 - std::min(progress, 1.0f)));
        co_await engine::NextFrame{};
    }
    _currentValue = _nextValue;
}

void DamageUICalc::SetLabels(const std::string& text)
{
    if (_currentDisplayLabel)
        _currentDisplayLabel->SetText(text);
    if (_outlineDisplayLabel)
        _outlineDisplayLabel->SetText(text);
}

void DamageUICalc::SetBGColor(engine::Color color)
{
    color.a = 1;
    if (bgImage)
        bgImage->SetColor(color);
    if (shineColor)
        shineColor->SetColor(color);
}

void DamageUICalc::Hide()
{
    Node().SetActive(false);
    if (auto hide = onHide)
        hide();
}

void DamageUICalc::ResetValues()
{
    // The labels keep their last text, and with the target back at 0 a following UpdatNextValue(0)
    // starts no count.
    _activeCoroutine.Stop();
    _currentValue = 0;
    _nextValue = 0;
}

void DamageUICalc::AddCallbacks(std::function<void()> onShowAction, std::function<void()> onHideAction)
{
    auto chain = [](std::function<void()>& slot, std::function<void()> added) {
        if (!added)
            return;
        if (!slot) {
            slot = std::move(added);
            return;
        }
        // The old function is moved into the new one, so callbacks run in the order they were
        // added.
        slot = [first = std::move(slot), second = std::move(added)] {
            first();
            second();
        };
    };
    chain(onShow, std::move(onShowAction));
    chain(onHide, std::move(onHideAction));
}
