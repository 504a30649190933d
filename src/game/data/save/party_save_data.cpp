/*
 * Keeps the party list and a selected index that is limited to the list both when set and when
 * read. Membership questions search the slots of each party by instance id. Parties are stored
 * under their position, and loading counts on those positions running from 0 without gaps.
 */
#include "game/data/save/party_save_data.h"

#include "game/data/save/record_json.h"

#include <algorithm>

int PartySaveData::Limited(int value) const
{
    // The lower bound is tested first, so an empty list gives −1.
    int last = static_cast<int>(savedParties.size()) - 1;
    // With three parties, last is 2: −4 becomes 0, 1 stays and 5 becomes 2.
    if (value < 0)
        value = 0;
    return value > last ? last : value;
}

int PartySaveData::CurrentPartyIndex() const
{
    // Limited again on reading, because savedParties is public and may have shrunk since the index
    // was set.
    return Limited(currentPartyIndex);
}

void PartySaveData::SetCurrentPartyIndex(int value)
{
    currentPartyIndex = Limited(value);
}

std::shared_ptr<SaveablePartyData> PartySaveData::CurrentSelectedParty() const
{
    int index = CurrentPartyIndex();
    return index < 0 ? nullptr : savedParties[static_cast<std::size_t>(index)];
}

bool PartySaveData::IsCharacterInstanceInParty(std::string_view instanceID) const
{
    // Tested first, so the id of an unfilled slot does not count as a member of a party with free
    // slots.
    return !SaveablePartySubclass::IsEmptySlotId(instanceID) &&
           std::ranges::any_of(savedParties, [&](const auto& party) {
               return party && party->saveableCharacters.indexOfID(instanceID) != -1;
           });
}

bool PartySaveData::IsGadgetInstanceInParty(std::string_view instanceID) const
{
    return !SaveablePartySubclass::IsEmptySlotId(instanceID) &&
           std::ranges::any_of(savedParties, [&](const auto& party) {
               return party && party->saveableGadgets.indexOfID(instanceID) != -1;
           });
}

boost::json::object PartySaveData::ToJSON() const
{
    boost::json::object node;
    // A null party is written as an empty object to keep the numbering unbroken; it comes back as
    // a party object, not as null.
    for (std::size_t i = 0; i < savedParties.size(); ++i)
        node[RecordJson::Key(savedPartyKey, i)] = savedParties[i] ? savedParties[i]->ToJSON() : boost::json::object();
    return node;
}

void PartySaveData::InitFromJSON(std::string_view jsonString)
{
    auto node = RecordJson::ParseObject(jsonString);
    savedParties.clear();
    for (std::size_t i = 0; i < node.size(); ++i) {
        // The number and name are placeholders until the stored entry is read into the party.
        auto party = std::make_shared<SaveablePartyData>(0, "");
        party->InitFromJSON(RecordJson::NodeText(node, RecordJson::Key(savedPartyKey, i)));
        savedParties.push_back(std::move(party));
    }
}
