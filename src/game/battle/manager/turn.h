#pragma once

#include "engine/events/multicast.h"
#include "engine/scene/trackable.h"

#include <functional>
#include <vector>

class CharacterInstance;
class PartyManager;
class TurnManager;

using ActorList = std::vector<engine::Ref<CharacterInstance>>;

/// One turn of the cycle: the player's, the enemy's or the system turn. Turns are plain objects
/// held by the turn manager; each runs through its states and tells the battle manager when it
/// starts, evaluates, executes and ends.
class Turn : public engine::Trackable {
public:
    enum class TurnState { PreStart = 0, Start = 1, Eval = 2, Execute = 3, End = 4, Done = 5 };

    explicit Turn(TurnManager& manager) : manager(&manager) {}
    ~Turn() override = default;

    /// Raised with each turn that starts; the tutorials wait on it.
    static engine::Event<Turn*>& OnStartTurn();
    static void InvokeOnStartTurnEvent(Turn* turn);

    TurnState state = TurnState::PreStart;
    /// One-shot: the next end request is skipped and the flag cleared.
    bool ignore_EndTurnInternal = false;

    /// The turn's actors; nullptr for a turn without a list.
    virtual const ActorList* actors() const { return nullptr; }
    virtual void Initialize() {}
    virtual void Execute_ActorsThisTurn() {}
    virtual void Try_AddActor(CharacterInstance*) {}
    virtual void Try_AddActors(const std::vector<CharacterInstance*>&) {}
    virtual void ClearActors() {}
    virtual void EndInternal() {}
    virtual void PreStartInternal() {}
    virtual void StartInternal() {}
    virtual void TurnStart() { state = TurnState::Start; }
    virtual void TurnEval() { state = TurnState::Eval; }
    virtual void TurnExecute() { state = TurnState::Execute; }
    virtual void TurnEnd();
    virtual void TurnDone() { state = TurnState::Done; }

protected:
    TurnManager* manager;
};

/// A turn in which one side's units act one after another, the last added first.
class PartyTurn : public Turn {
public:
    using Turn::Turn;

    const ActorList* actors() const override { return &_actors; }
    engine::Ref<CharacterInstance> latestActor() const { return _actors.empty() ? nullptr : _actors.back(); }
    bool isActorsEmpty() const { return _actors.empty(); }
    int actorCount() const { return static_cast<int>(_actors.size()); }
    PartyManager* partyManager() const;

    /// Adds the unit unless it is already listed.
    void AddActor(CharacterInstance* cid);
    void AddActors(const std::vector<CharacterInstance*>& cids);
    /// Adds the unit only when it is alive.
    void Try_AddActor(CharacterInstance* cid) override;
    /// Adds each unit, alive or not.
    void Try_AddActors(const std::vector<CharacterInstance*>& cids) override { AddActors(cids); }
    void ClearActors() override { _actors.clear(); }

    void TurnStart() override;
    void StartInternal() override;
    void TurnEval() override;
    void TurnExecute() override;
    void TurnEnd() override;
    void EndInternal() override;

    virtual void OnActorFinished(CharacterInstance* characterInstanceDisplay);
    virtual void OnActors_Empty();
    virtual void SetPartyManager(PartyManager* partyManager);
    virtual void ExecuteInternal();
    virtual void EvalInternal();

protected:
    engine::Ref<PartyManager> _partyManager;
    ActorList _actors;
};

class PlayerTurn : public PartyTurn {
public:
    using PartyTurn::PartyTurn;

    void TurnStart() override;
    void StartInternal() override;
    void TurnExecute() override { ExecuteInternal(); }
    void ExecuteInternal() override;
    void OnActors_Empty() override;
    void EndInternal() override;
};

class EnemyTurn : public PartyTurn {
public:
    using PartyTurn::PartyTurn;

    void TurnStart() override;
    void StartInternal() override;
    void TurnEval() override { EvalInternal(); }
    void EvalInternal() override;
    void TurnExecute() override { ExecuteInternal(); }
    void OnActors_Empty() override;
    void EndInternal() override;

private:
    void OnIndicatorFinished();
};

/// Closes the turn cycle: runs through start, evaluation and execution at once and asks for its end.
class SystemTurn : public Turn {
public:
    using Turn::Turn;

    /// The tutorials' wave-defeat hook: while a side is dead, the turn hands its end to it.
    static engine::Event<std::function<void()>>& EvalPartyRespawnHook();

    void TurnStart() override;
    void StartInternal() override { TurnEval(); }
    void TurnEval() override;
    void TurnExecute() override;
    void TurnEnd() override;
    void EndInternal() override;
};
