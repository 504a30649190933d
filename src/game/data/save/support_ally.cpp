/*
 * Carries a lent hero together with its owner's details and reaches the hero's definition through
 * the shared record.
 */
#include "game/data/save/support_ally.h"

#include "game/data/save/saveable_character_data.h"

SupportAlly::SupportAlly(std::string playerID, std::string playerName, int playerLevel, bool isFriend, bool isAlly,
                         std::shared_ptr<SaveableCharacterData> saveableCharacterData)
    : _playerID(std::move(playerID)), _playerDisplayName(std::move(playerName)), _playerLevel(playerLevel),
      _isFriend(isFriend), _isAlly(isAlly), _saveableCharacterData(std::move(saveableCharacterData))
{
}

const CharacterObject* SupportAlly::characterObject() const
{
    // The hero record is tested first because an ally may lend none.
    return _saveableCharacterData ? _saveableCharacterData->CharacterObject() : nullptr;
}
