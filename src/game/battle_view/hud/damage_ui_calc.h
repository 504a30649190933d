#pragma once

#include "engine/math/color.h"
#include "engine/scene/routine.h"
#include "game/battle_view/hud/world_based_ui_object.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

/// The bubble over a hero that counts up to the damage the hero is about to deal. An interrupted
/// count starts the next one from the last value that finished counting.
class DamageUICalc : public WorldBasedUIObject_RPG {
public:
    static constexpr std::string_view TRIGGER_ON_START = "OnDamageCalcStart";

    engine::Ref<engine::ui::Text> _currentDisplayLabel;
    engine::Ref<engine::ui::Text> _outlineDisplayLabel;
    engine::Ref<engine::ui::Image> bgImage;
    engine::Ref<engine::ui::Image> shineColor;
    /// Seconds a count takes.
    float countDuration = 0.4f;

    int currentValue() const { return _currentValue; }
    int nextValue() const { return _nextValue; }
    bool IsCounting() const { return _activeCoroutine.Running(); }
    /// How many counts have started; the same value twice starts one.
    int countsStarted() const { return _countsStarted; }

    void UpdatNextValue(int newValue);
    void New_UpdateNewValue();
    void SetBGColor(engine::Color color);
    void Hide();
    void ResetValues();
    /// Adds both to the callbacks already registered.
    void AddCallbacks(std::function<void()> onShowAction, std::function<void()> onHideAction);
    /// The text shown at `progress` of the count from `from` to `to`.
    static std::string DisplayedString(int from, int to, float progress);

private:
    engine::Routine Count();
    void SetLabels(const std::string& text);

    std::function<void()> onShow, onHide;
    int _currentValue = 0;
    int _nextValue = 0;
    int _countsStarted = 0;
    engine::RoutineSlot _activeCoroutine;
};
