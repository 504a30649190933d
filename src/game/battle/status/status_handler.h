#pragma once

#include "engine/events/multicast.h"
#include "game/battle/manager/manager_subcomponent.h"

class CharacterInstance;

/// Keeps the status effects live on the units and runs them at the stages they count on: the
/// starts and ends of their host side's turns, damage, healing, spawn and death.
class StatusHandler : public ManagerSubcomponent {
public:
    /// Raised once for each unit that dies.
    static engine::Event<CharacterInstance*>& OnCharacterDeath();

    void OnTurnStart(int turnManagerState);
    void OnTurnEnd(int turnManagerState);
    void OnTurnCycle(int totalTurnCycles);
    void OnCharacterDamaged(CharacterInstance* victim, int val);
    void OnCharacterHealed(CharacterInstance* healed, int val);
    void OnSpawn(CharacterInstance* unit);
    void OnDeath(CharacterInstance* unit);
};
