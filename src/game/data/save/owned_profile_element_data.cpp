/*
 * Stores the ids under prefix and position, such as profilePic.0, and reads them back by walking
 * the members.
 */
#include "game/data/save/owned_profile_element_data.h"

#include "game/data/save/record_json.h"

#include <boost/json/object.hpp>

boost::json::object OwnedProfileElementData::ToJSON() const
{
    boost::json::object node;
    for (std::size_t i = 0; i < ownedElementIDs.size(); ++i)
        node[RecordJson::Key(baseIDKey(), i)] = ownedElementIDs[i];
    return node;
}

void OwnedProfileElementData::InitFromJSON(std::string_view jsonString)
{
    const auto node = RecordJson::ParseObject(jsonString);
    ownedElementIDs.clear();
    // A null, array or object value still adds an entry, as empty text.
    for (const auto& entry : node)
        ownedElementIDs.push_back(RecordJson::Text(node, entry.key()));
}
