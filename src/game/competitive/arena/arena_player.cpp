/*
 * Turns an arena party into the battle's party definition and resets the records of a match-up's
 * sides.
 */
#include "game/competitive/arena/arena_player.h"

#include "game/data/definitions/party_object.h"

namespace Brelvik::Tavorin::Arena {

void ArenaParty::ClearHeroes()
{
    for (auto& hero : slots.saveableCharacters)
        hero.reset();
}

std::shared_ptr<PartyObject> ArenaParty::ToPartyObject() const
{
    auto party = slots.ToPartyObject();
    // The order ties behaviours[i] to slot i + 1, so behaviours[0] goes to
    // _slot1CharacterEnemyBehaviour. Five addresses are listed: a larger SlotCount would leave
    // null entries for the loop to write through.
    const std::array<CharacterEnemyBehaviour*, SlotCount> targets{
        &party->_slot1CharacterEnemyBehaviour, &party->_slot2CharacterEnemyBehaviour,
        &party->_slot3CharacterEnemyBehaviour, &party->_slot4CharacterEnemyBehaviour,
        &party->_slot5CharacterEnemyBehaviour};
    for (std::size_t i = 0; i < targets.size(); ++i)
        *targets[i] = behaviours[i];
    return party;
}

ArenaPlayer::ArenaPlayer(std::string playFabId, std::string name, int mmrWeekly, int mmrMonthly, int position,
                         int winStreak, int /*winStreakHistorical*/)
    : playFabId(std::move(playFabId)), name(std::move(name)), mmrWeekly(mmrWeekly), mmrMonthly(mmrMonthly),
      position(position), winStreak(winStreak)
{
}

void ArenaPlayer::ClearData()
{
    // Uses the same values as a default-constructed record: -1 for ratings and position, 0 for the
    // streak.
    mmrWeekly = -1;
    mmrMonthly = -1;
    position = -1;
    winStreak = 0;
    playFabId.clear();
    name.clear();
}

} // namespace Brelvik::Tavorin::Arena
