/*
 * Builds a support ally from its arguments as given, moving the strings and character record into
 * place; a null record stays null.
 */
#include "game/social/support_ally.h"

SupportAlly::SupportAlly(std::string playerID, std::string playerName, int playerLevel, bool isFriend, bool isAlly,
                         std::shared_ptr<SaveableCharacterData> saveableCharacterData)
    : _playerID(std::move(playerID)), _playerDisplayName(std::move(playerName)), _playerLevel(playerLevel),
      _isFriend(isFriend), _isAlly(isAlly), _saveableCharacterData(std::move(saveableCharacterData))
{
}
