#pragma once

#include "game/core/input/raycaster.h"

class CharacterInstancePortrait;
class CharacterInstanceWorld;

/// Taps and holds on the units standing on the stage. A tap on an enemy locks it as the heroes'
/// target (the battle's OnEnemyPortraitClicked), a hold opens its panel (OnEnemyPortraitHeld); a
/// hero's portrait renderer under the ray does what a tap or hold on the portrait does. Units
/// carry box colliders; the ray comes from the stage camera.
class Raycaster_Gameplay : public Raycaster {
public:
    /// The renderer that holds `node` (itself or an ancestor), or nullptr.
    static CharacterInstanceWorld* WorldViewAt(engine::Node* node);
    static CharacterInstancePortrait* PortraitAt(engine::Node* node);

protected:
    void Trigger_OnClick() override;
    void Trigger_OnHeld() override;
};
