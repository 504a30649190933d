/*
 * Holds one party and passes hero and gear changes on to two separate slot lists. The lists do the
 * checking, so an id is compared only with others of its own list. Both start with no slots at
 * all, and adding finds room only once slots exist, for example after InitFromJSON.
 */
#pragma once

#include "game/data/save/saveable_party_subclass.h"

#include <string>

/// One saved party: its number, its name, five hero slots and five gear slots by instance id.
class SaveablePartyData : public JSONableData {
public:
    static constexpr const char* partyindexKey = "partyindexKey";
    static constexpr const char* partyDisplayNameKey = "partyDisplayNameKey";
    // The stored text differs from the constant's name, and the slots under it hold instance ids.
    // Changing the text would leave the heroes of existing saves unread.
    static constexpr const char* saveableCharactersKey = "masterCharacterIDKey";
    static constexpr const char* saveableGadgetsKey = "saveableGadgetsKey";

    int partyindex = 0;
    std::string partyDisplayName = "NEW PARTY";
    SaveablePartyCharacterData saveableCharacters;
    SaveablePartyGadgetData saveableGadgets;

    SaveablePartyData() = default;
    SaveablePartyData(int index, std::string displayName);

    // Takes the first empty slot; a duplicate or a full list is logged and changes nothing.
    void AddCharacter(const std::string& instanceID) { saveableCharacters.Add_SaveableInstance(instanceID); }
    void RemoveCharacter(const std::string& instanceID) { saveableCharacters.Remove_SaveableInstance(instanceID); }
    void SwapCharacterSlots(const std::string& toSwapID, const std::string& toSwapWithID)
    {
        saveableCharacters.Swap_SaveableInstances(toSwapID, toSwapWithID);
    }
    void AddGadget(const std::string& instanceID) { saveableGadgets.Add_SaveableInstance(instanceID); }
    void RemoveGadget(const std::string& instanceID) { saveableGadgets.Remove_SaveableInstance(instanceID); }
    void SwapGadgetSlots(const std::string& toSwapID, const std::string& toSwapWithID)
    {
        saveableGadgets.Swap_SaveableInstances(toSwapID, toSwapWithID);
    }

    boost::json::object ToJSON() const override;
    void InitFromJSON(std::string_view jsonString) override;
};
