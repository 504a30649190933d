#pragma once

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

#include <string>

class PartyMana;
class TurnManager;
class Turn;
namespace engine::ui {
class CanvasGroup;
class Text;
} // namespace engine::ui

/// Beside the player's mana pool: the size of the last gain, "+N", or "FULL" when the pool had
/// no room for it; a spend shows nothing. The gain waits in `manaAddValue` and is applied to the
/// pool when the player's turn comes round, should the pool have missed it.
class ManaPoolFeedback : public engine::Component {
public:
    engine::Ref<engine::ui::Text> _manaValueLabel;
    /// Fades the label in and out; the pop plays on the component's own node.
    engine::Ref<engine::ui::CanvasGroup> _fade;
    float popSeconds = 1.1f;
    int manaAddValue = 0;

    /// Hears the party's mana and, when given, the turns. The feedback must hear a mana update
    /// before the pool stores it, so the scene binds it before it binds the pool.
    void Listen(PartyMana& mana, TurnManager* turns);
    void AddMana(int value, int maxValue);
    /// The pool's count with the pending gain, which is cleared.
    int GetUpdateManaValue();
    /// The text the label shows for a gain.
    static std::string GainText(int gain);
    bool IsPlaying() const { return _animation.Running(); }

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void OnTurnStateChanged(Turn* turn);
    void StopAnimation();
    engine::Routine Pop();

    engine::Ref<PartyMana> mana;
    engine::Ref<TurnManager> turns;
    engine::RoutineSlot _animation;
};
