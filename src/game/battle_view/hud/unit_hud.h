#pragma once

#include "engine/scene/component.h"
#include "engine/scene/trackable.h"

class CharacterAffinityIndicator;
class CharacterCountdownBar;
class CharacterInstance;
class CharacterSlider;
class EffectDisplayGroup;
class StatusEventUIInstance;
class WorldBasedUIObject;

/// The widgets over one unit on the stage: life bar, element badge, countdown pips (enemies),
/// status icons and status messages. The scene binds it to a unit and the node it hangs over;
/// the bar and pips then follow the unit's life and countdown.
class UnitHud : public engine::Component {
public:
    /// Moves the whole set over the unit; the widgets inside keep their places in it.
    engine::Ref<WorldBasedUIObject> follower;
    engine::Ref<CharacterSlider> lifeBar;
    engine::Ref<CharacterAffinityIndicator> element;
    engine::Ref<CharacterCountdownBar> countdown;
    engine::Ref<EffectDisplayGroup> effects;
    engine::Ref<StatusEventUIInstance> message;

    CharacterInstance* unit() const;
    engine::Node* anchor() const { return _anchor.Get(); }

    void Bind(CharacterInstance& unit, engine::Node* anchor);
    /// Reads the unit's life and countdown now.
    void Refresh();

protected:
    void Awake() override;
    void Update() override { Refresh(); }
    void OnDestroy() override;

private:
    engine::Ref<CharacterInstance> _unit;
    engine::Ref<engine::Node> _anchor;
    int shownHP = -1;
    int shownMax = -1;
    int shownTurns = -1;
};
