#pragma once

#include "engine/scene/routine.h"
#include "game/battle_view/hud/world_based_ui_object.h"

class CharacterElement;

namespace engine::ui {
class Image;
class RectTransform;
} // namespace engine::ui

/// The pale trail behind a life bar's fill that catches up with it a moment after each hit. Each
/// hit starts its own trail, which first waits a second for every hit counted since the last move.
class HealthBarDamageFX : public engine::Component {
public:
    engine::Ref<engine::ui::RectTransform> _hP;
    engine::Ref<engine::ui::RectTransform> _hPDmg;

    int damaged() const { return _damaged; }
    /// The trail snaps to the bar.
    void SetHP();
    void OnDamaged();

protected:
    void OnDisable() override;

private:
    engine::Routine Trail();

    int _damaged = 0;
    std::vector<engine::RoutineHandle> trails;
};

/// A unit's life bar: the fill's right edge is the life fraction, tinted with the unit's element.
class CharacterSlider : public WorldBasedUIObject_RPG {
public:
    engine::Ref<engine::ui::RectTransform> slider;
    engine::Ref<engine::ui::Image> sliderBG;
    engine::Ref<engine::ui::Image> sliderFill;
    engine::Ref<engine::ui::Image> sliderBGOutline;
    engine::Ref<HealthBarDamageFX> _hPBarFX;

    float value() const { return _value; }
    /// Sets the fill to `val` (0..1); below 1 on a shown bar it reports a hit to the trail.
    void UpdateValue(float val);
    /// Sets the fill with the trail already on it.
    void SnapValue(float val);
    void UpdateColorsToElement(const CharacterElement& ce);

private:
    float _value = 1;
};

/// The element badge over a unit.
class CharacterAffinityIndicator : public WorldBasedUIObject_RPG {
public:
    engine::Ref<engine::ui::Image> _affinitySprite;

    void SetAffinity(const CharacterElement& ce);
};
