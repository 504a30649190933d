#pragma once

#include <memory>
#include <string>

class CharacterObject;
class SaveableCharacterData;

/// A hero lent by another player for the coming battle. Allies built from the backend's profiles
/// take the player id ("PlayerId") and display name ("DisplayName") as they stand, level 1 and
/// `isAlly` false; fixed allies of preset assets set `isAlly`. The lent hero record may be absent.
class SupportAlly {
public:
    SupportAlly() = default;
    SupportAlly(std::string playerID, std::string playerName, int playerLevel, bool isFriend, bool isAlly,
                std::shared_ptr<SaveableCharacterData> saveableCharacterData);

    const std::string& playerID() const { return _playerID; }
    const std::string& playerDisplayName() const { return _playerDisplayName; }
    /// The only field a caller may change: screens rename an ally shown without a name.
    void SetPlayerDisplayName(std::string value) { _playerDisplayName = std::move(value); }
    int playerLevel() const { return _playerLevel; }
    bool isFriend() const { return _isFriend; }
    bool isAlly() const { return _isAlly; }
    /// The lent hero as stored (shared, not copied); nullptr when the ally lends none.
    const std::shared_ptr<SaveableCharacterData>& saveableCharacterData() const { return _saveableCharacterData; }
    /// The lent hero's definition; none when the ally lends no hero or the definition is not loaded.
    const CharacterObject* characterObject() const;

private:
    std::string _playerID;
    std::string _playerDisplayName;
    int _playerLevel = 0;
    bool _isFriend = false;
    bool _isAlly = false;
    std::shared_ptr<SaveableCharacterData> _saveableCharacterData;
};
