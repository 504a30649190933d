#pragma once

#include "engine/scene/routine.h"
#include "game/battle_view/hud/world_based_ui_object.h"

#include <vector>

class DisplayedStatusEffect;

namespace engine::ui {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
} // namespace engine::ui

/// One status icon: the effect's picture and the turns it has left (empty for a lasting effect).
/// It hides itself once the effect has no turn left.
class EffectDisplayInstance : public engine::Component {
public:
    engine::Ref<engine::ui::Image> _effectSpriteDisplay;
    engine::Ref<engine::ui::Text> _countdownText;

    DisplayedStatusEffect* statusEffect() const;
    int countdownValue() const { return _countdownValue; }

    void Init(DisplayedStatusEffect& effect);
    void TryUpdateUI();
    void OnExpire();

protected:
    void OnDestroy() override;

private:
    void StopListening();

    engine::Ref<DisplayedStatusEffect> _statusEffect;
    int _countdownValue = 0;
};

/// A unit's row of status icons. With more effects than slots it shows them a batch at a time,
/// cross-fading to the next batch every few seconds.
class EffectDisplayGroup : public WorldBasedUIObject_RPG {
public:
    std::vector<engine::Ref<EffectDisplayInstance>> _displayinstances;
    /// The row's own rectangle, which Try_Resize sets below its anchor.
    engine::Ref<engine::ui::RectTransform> _parentTransform;
    engine::Ref<engine::ui::CanvasGroup> canvasGroup;
    float transitionDuration = 0.5f;
    float batchIntervalDuration = 4;

    int currentBatchIndex() const { return _currentBatchIndex; }
    bool IsCycling() const { return cycle.Running(); }
    float Alpha() const;

    void Init();
    void SetEffects(std::vector<engine::Ref<DisplayedStatusEffect>> statusEffects);
    void StartStatusEffects();
    void StopStatusEffects() { cycle.Stop(); }
    void UpdateUI();
    /// At the end of the frame, once the layout has sized the row, hangs it half its width to the
    /// right and two thirds of its height below its anchor.
    void Try_Resize();
    float parentWidth() const;
    float parentHeight() const;
    /// How many batches `effects` effects need in `slots` slots.
    static int BatchCount(std::size_t effects, std::size_t slots);

protected:
    void OnEnable() override;
    void OnDisable() override { StopStatusEffects(); }

private:
    engine::Routine Cycle();
    engine::Routine CrossFadeCanvas(float duration, float alpha);
    engine::Routine Resize();

    std::vector<engine::Ref<DisplayedStatusEffect>> statusEffects;
    int _currentBatchIndex = 0;
    engine::RoutineSlot cycle;
    engine::RoutineSlot resize;
};
