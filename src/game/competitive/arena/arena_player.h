#pragma once

#include "game/data/definitions/character_object.h"
#include "game/heroes/loaded_party.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class PartyObject;

namespace Brelvik::Tavorin::Arena {

/// A party fought with or against in the arena: five hero slots as owned-hero records (slot 0 leads), five
/// gadget slots and, for a party the game fights as an enemy, each slot's enemy behaviour.
struct ArenaParty {
    static constexpr int SlotCount = LoadedParty::SlotCount;

    LoadedParty slots;
    std::array<CharacterEnemyBehaviour, SlotCount> behaviours{};

    /// Empties the five hero slots; the gadgets stay.
    void ClearHeroes();
    int HeroCount() const { return slots.HeroCount(); }
    /// The battle's party definition of these heroes, each slot with its enemy behaviour.
    std::shared_ptr<PartyObject> ToPartyObject() const;
    /// Every hero's master id with its weapon's and accessory's, in slot order.
    std::vector<std::string> GetMasterIdList() const { return slots.GetMasterIdList(); }
};

/// One side of an arena match-up: who the player is, where he stands in the ratings and the party he fights with.
struct ArenaPlayer {
    std::string playFabId;
    std::string name;
    int mmrWeekly = -1;
    int mmrMonthly = -1;
    int position = -1;
    int winStreak = 0;
    ArenaParty party;

    ArenaPlayer() = default;
    /// The best win streak is read with the rest of the record and not kept.
    ArenaPlayer(std::string playFabId, std::string name, int mmrWeekly, int mmrMonthly, int position, int winStreak,
                int winStreakHistorical);

    /// Forgets who the player is; the party stays.
    void ClearData();
    void ClearParty() { party.ClearHeroes(); }
};

} // namespace Brelvik::Tavorin::Arena
