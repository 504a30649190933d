#pragma once

#include "engine/scene/component.h"

class CanvasGroupOverlay;

/// The darkening overlays of the battle screen: over the battlefield, the party portraits, the
/// mana display, the move timer and the board. Every change is immediate.
class OverlayHandler : public engine::Component {
public:
    engine::Ref<CanvasGroupOverlay> _rpgWorldOverlay, _rpgPartyOverlay, _rpgManaOverlay, _rpgTimerOverlay,
        _matchBoardOverlay;

    void HideOverlays();
    void ShowOverlay_All();
    /// While a targeted skill waits for its target: all dark but the party and the mana display.
    void ShowOverlay_SkillTarget();
};
