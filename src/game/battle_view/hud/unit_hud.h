#pragma once

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/trackable.h"

#include <optional>
#include <utility>

class CharacterAffinityIndicator;
class CharacterCountdownBar;
class CharacterInstance;
class CharacterSlider;
class EffectDisplayGroup;
class EntityGroup_RPG;
class StatusEventUIInstance;
class WorldBasedUIObject;

/// The widgets over one unit on the stage: life bar, element badge, countdown pips (enemies),
/// status icons and status messages. The scene binds it to a unit and the node it hangs over. In a
/// battle it also listens to the unit's entity group: the group's hits, heals, revives, countdown
/// and widget toggles move the bar and pips and show or hide the set. A unit shown outside a
/// battle (a gallery) has no group and is read every frame instead.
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

    void Bind(CharacterInstance& unit, engine::Node* anchor, EntityGroup_RPG* group = nullptr);
    /// Reads the unit's life and countdown now.
    void Refresh();
    /// Shows or hides the set; the countdown pips on their own.
    void ShowWidgets(bool shown, bool countdownShown);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Listen(EntityGroup_RPG* group);
    void StopListening();
    void OnLifeChanged() { Refresh(); }
    void OnHealed(int /*amount*/) { Refresh(); }
    void OnRevived(float /*share*/) { Refresh(); }
    void OnKilled();
    void OnCountdownChanged(int max, int current);

    engine::Ref<EntityGroup_RPG> _group;
    engine::Ref<CharacterInstance> _unit;
    engine::Ref<engine::Node> _anchor;
    /// The life and maximum the bar shows; none before the first reading (life may be negative).
    std::optional<std::pair<int, int>> shownLife;
    int shownTurns = -1;
};
