/*
 * Stores a party as one JSON object with its two slot lists nested inside, and reads it back. Each
 * list writes and parses its own part.
 */
#include "game/data/save/saveable_party_data.h"

#include "game/data/save/record_json.h"

SaveablePartyData::SaveablePartyData(int index, std::string displayName)
    : partyindex(index), partyDisplayName(std::move(displayName))
{
}

boost::json::object SaveablePartyData::ToJSON() const
{
    boost::json::object node;
    node[saveableGadgetsKey] = saveableGadgets.ToJSON();
    node[saveableCharactersKey] = saveableCharacters.ToJSON();
    node[partyDisplayNameKey] = partyDisplayName;
    node[partyindexKey] = partyindex;
    return node;
}

void SaveablePartyData::InitFromJSON(std::string_view jsonString)
{
    auto node = RecordJson::ParseObject(jsonString);
    // The slot lists parse text rather than nodes, so each nested object is turned back into text
    // before it is handed on.
    saveableCharacters.InitFromJSON(RecordJson::NodeText(node, saveableCharactersKey));
    saveableGadgets.InitFromJSON(RecordJson::NodeText(node, saveableGadgetsKey));
    partyindex = RecordJson::Int(node, partyindexKey);
    partyDisplayName = RecordJson::Text(node, partyDisplayNameKey);
}
