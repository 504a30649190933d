#pragma once

#include "game/board/board_actions.h"

namespace HalvernCore::Match::FlowdeckActions {

/// The turn cycle's tile-effect step: every effect counts down, the gathered damage hits the
/// heroes, requested effects and earned wild tiles are placed. It finishes, or sends
/// `onShuffleEvent` when an effect asked for a shuffle; wild tiles delay that by
/// `spawnOmniTileDelay` seconds so their transformation shows first.
class BoardTileStatusEffectAction final : public BoardAction {
public:
    engine::flow::Field<engine::flow::EventName> onShuffleEvent{this, "onShuffleEvent"};
    engine::flow::Field<float> spawnOmniTileDelay{this, "spawnOmniTileDelay", 1.0f};

    /// Raised when the step begins (the battle sets its state from it).
    static engine::Event<>& OnStepStarted();

private:
    void OnEnter() override;
    void OnUpdate() override;
    void End();

    float timer = 0;
    bool startTimer = false;
};

} // namespace HalvernCore::Match::FlowdeckActions
