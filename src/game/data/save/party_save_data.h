#pragma once

#include "game/data/save/saveable_party_data.h"

#include <memory>
#include <vector>

/// The player's saved parties and which one is selected (the selection is not stored).
class PartySaveData : public JSONableData {
public:
    static constexpr const char* savedPartyKey = "party.";
    static constexpr const char* currentPartyIndexKey = "currentPartyIndex";

    std::vector<std::shared_ptr<SaveablePartyData>> savedParties;

    /// The selection limited to the list; −1 when there are no parties.
    int CurrentPartyIndex() const;
    void SetCurrentPartyIndex(int value);
    /// The selected party; nullptr when there are none.
    std::shared_ptr<SaveablePartyData> CurrentSelectedParty() const;

    /// Whether a hero slot of any party holds exactly this instance id (empty ids never match).
    bool IsCharacterInstanceInParty(std::string_view instanceID) const;
    /// The same over the gear slots.
    bool IsGadgetInstanceInParty(std::string_view instanceID) const;

    boost::json::object ToJSON() const override;
    /// Rebuilds the list, one party per entry of the stored object.
    void InitFromJSON(std::string_view jsonString) override;

private:
    int Limited(int value) const;

    int currentPartyIndex = 0;
};
