/*
 * Declares flow actions that turn game events into flow events. The public fields hold the names
 * of the events to send and are read at the moment of sending, while the private enter and exit
 * hooks, defined in the source file, join and leave the game event. Most handlers drop whatever
 * the game event carries; the mana and turn waits instead use it to choose among several flow
 * events. What happens next is up to the flow that receives the event.
 */
#pragma once

#include "engine/flow/action.h"

// Forward declarations suffice because the handlers take these by pointer or reference, or hold a
// Ref, which keeps the battle headers out of this one.
class ComboData;
class PartyMana;
class Turn;
// Declared without its values, a scoped enum has int as its underlying type, so the definition
// must keep int. That is enough to pass it by value.
enum class GameMode;

namespace KTR::Tutorials {

namespace flow = engine::flow;

/// Registers the tutorial waits for battle and map events.
void RegisterTutorialWaits();

// Each wait listens to its game event while its state is active and sends its event each time the
// game event comes; it never finishes by itself.

class WaitForAffinityPopupShown final : public flow::Action {
public:
    flow::Field<flow::EventName> onAffinityPopupShown{this, "onAffinityPopupShown"};

private:
    void OnEnter() override;
    void OnExit() override;
    void Handle() { SendEvent(*onAffinityPopupShown); }
};

class WaitForAffinityPopupHidden final : public flow::Action {
public:
    flow::Field<flow::EventName> onAffinityPopupHidden{this, "onAffinityPopupHidden"};

private:
    void OnEnter() override;
    void OnExit() override;
    void Handle() { SendEvent(*onAffinityPopupHidden); }
};

class WaitForCardTapped final : public flow::Action {
public:
    flow::Field<flow::EventName> OnCardTappedEvent{this, "OnCardTappedEvent"};

private:
    void OnEnter() override;
    void OnExit() override;
    void Handle() { SendEvent(*OnCardTappedEvent); }
};

class WaitForEnemyWaveDied final : public flow::Action {
public:
    flow::Field<flow::EventName> onEnemyWaveDiedEvent{this, "onEnemyWaveDiedEvent"};

private:
    void OnEnter() override;
    void OnExit() override;
    // The number is part of the event's signature and is ignored, so each wave's death sends the
    // same event.
    void Handle(int) { SendEvent(*onEnemyWaveDiedEvent); }
};

class WaitForGameplayMaskShown final : public flow::Action {
public:
    flow::Field<flow::EventName> onGameplayMaskShownEvent{this, "onGameplayMaskShownEvent"};

private:
    void OnEnter() override;
    void OnExit() override;
    void Handle() { SendEvent(*onGameplayMaskShownEvent); }
};

class WaitForGameplayMaskHidden final : public flow::Action {
public:
    // Carries the same key as the field of WaitForGameplayMaskShown, yet it is sent when the mask
    // has been hidden. Flow data has to use the key as spelled here.
    flow::Field<flow::EventName> onGameplayMaskShownEvent{this, "onGameplayMaskShownEvent"};

private:
    void OnEnter() override;
    void OnExit() override;
    void Handle() { SendEvent(*onGameplayMaskShownEvent); }
};

class WaitForLevelEnded final : public flow::Action {
public:
    flow::Field<flow::EventName> onLevelEnded{this, "onLevelEnded"};

private:
    void OnEnter() override;
    void OnExit() override;
    // The mode is dropped, so a flow cannot tell from this event which kind of mission ended.
    void Handle(GameMode) { SendEvent(*onLevelEnded); }
};

class WaitForLevelNodeTapped final : public flow::Action {
public:
    flow::Field<flow::EventName> OnLevelNodeTappedEvent{this, "OnLevelNodeTappedEvent"};

private:
    void OnEnter() override;
    void OnExit() override;
    void Handle() { SendEvent(*OnLevelNodeTappedEvent); }
};

class WaitForRegionNodeTapped final : public flow::Action {
public:
    // Shares its key with WaitForLevelNodeTapped, but is sent for taps on region nodes.
    flow::Field<flow::EventName> OnLevelNodeTappedEvent{this, "OnLevelNodeTappedEvent"};

private:
    void OnEnter() override;
    void OnExit() override;
    void Handle() { SendEvent(*OnLevelNodeTappedEvent); }
};

// Compares the party's mana with a fixed number at each update and reports the result as one of
// three events. A flow that waits for "at least" the number has to handle both greaterThanEvent
// and equalEvent.
class WaitForManaUpdate final : public flow::Action {
public:
    flow::Field<int> value{this, "value"};
    flow::Field<flow::EventName> greaterThanEvent{this, "greaterThanEvent"};
    flow::Field<flow::EventName> equalEvent{this, "equalEvent"};
    flow::Field<flow::EventName> lessThanEvent{this, "lessThanEvent"};

    /// Sends the event that compares `current` with `value`.
    void Handle(int current, int maximum);

private:
    void OnEnter() override;
    void OnExit() override;

    // Set on entry and cleared on exit, so it names the pool that Handle is subscribed to.
    engine::Ref<PartyMana> mana;
};

class WaitForMatchStarted final : public flow::Action {
public:
    flow::Field<flow::EventName> onMatchStartedEvent{this, "onMatchStartedEvent"};

private:
    void OnEnter() override;
    void OnExit() override;
    void Handle() { SendEvent(*onMatchStartedEvent); }
};

class WaitForMatchEnded final : public flow::Action {
public:
    flow::Field<flow::EventName> onMatchEndedEvent{this, "onMatchEndedEvent"};

private:
    void OnEnter() override;
    void OnExit() override;
    // The combo data must be in the signature to match onMatchEnded, though nothing of it reaches
    // the flow.
    void Handle(ComboData&) { SendEvent(*onMatchEndedEvent); }
};

// Follows a match through its start, each OnMatch raise and its end from a single state. Three
// separate waits would do the same only if they were active together. The start and end come from
// the board, the middle from the chain search.
class WaitForMatchEvent final : public flow::Action {
public:
    flow::Field<flow::EventName> onMatchStartedEvent{this, "onMatchStartedEvent"};
    flow::Field<flow::EventName> onMatch{this, "onMatch"};
    flow::Field<flow::EventName> onMatchEndedEvent{this, "onMatchEndedEvent"};

private:
    void OnEnter() override;
    void OnExit() override;
    void Started() { SendEvent(*onMatchStartedEvent); }
    void Matched() { SendEvent(*onMatch); }
    void Ended(ComboData&) { SendEvent(*onMatchEndedEvent); }
};

// Covers opening and closing of the pause popup in one state, so a flow can react to both without
// changing states in between.
class WaitForPausePopupEvent final : public flow::Action {
public:
    flow::Field<flow::EventName> onPausePopupShownEvent{this, "onPausePopupShownEvent"};
    flow::Field<flow::EventName> onHidePopupHideEvent{this, "onHidePopupHideEvent"};

private:
    void OnEnter() override;
    void OnExit() override;
    void Shown() { SendEvent(*onPausePopupShownEvent); }
    void Hidden() { SendEvent(*onHidePopupHideEvent); }
};

// Splits one game event into four by the runtime type of the turn that starts.
class WaitForTurnStart final : public flow::Action {
public:
    flow::Field<flow::EventName> systemTurnStartEvent{this, "systemTurnStartEvent"};
    flow::Field<flow::EventName> playerTurnStartEvent{this, "playerTurnStartEvent"};
    flow::Field<flow::EventName> enemyTurnStartEvent{this, "enemyTurnStartEvent"};
    flow::Field<flow::EventName> partyTurnStartEvent{this, "partyTurnStartEvent"};

    void Handle(Turn* turn);

private:
    void OnEnter() override;
    void OnExit() override;
};

class WaitForWaypointMovementEnded final : public flow::Action {
public:
    flow::Field<flow::EventName> onWaypointMovementEndedEvent{this, "onWaypointMovementEndedEvent"};

private:
    void OnEnter() override;
    void OnExit() override;
    void Handle() { SendEvent(*onWaypointMovementEndedEvent); }
};

} // namespace KTR::Tutorials

namespace KTR::Tutorials::FlowdeckActions {

class WaitForOmniSpawned final : public engine::flow::Action {
public:
    engine::flow::Field<engine::flow::EventName> onOmniSpawnedEvent{this, "onOmniSpawnedEvent"};

private:
    void OnEnter() override;
    void OnExit() override;
    void Handle() { SendEvent(*onOmniSpawnedEvent); }
};

class WaitForSkillUsed final : public engine::flow::Action {
public:
    engine::flow::Field<engine::flow::EventName> OnSkillUsedEvent{this, "OnSkillUsedEvent"};

private:
    void OnEnter() override;
    void OnExit() override;
    // Receives no argument, so the flow learns that a skill was used but not which one.
    void Handle() { SendEvent(*OnSkillUsedEvent); }
};

} // namespace KTR::Tutorials::FlowdeckActions
