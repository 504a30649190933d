/*
 * Writes and splits the numbered form shared by the instance containers. ToJSON takes its data
 * from the virtual ownedInstances, while StoredEntries hands back raw text so that each container
 * can build its own record type.
 */
#include "game/data/save/instanced_inventory_save_data.h"

#include "game/data/save/record_json.h"

#include <boost/json/object.hpp>

boost::json::object InstancedInventorySaveData::ToJSON() const
{
    boost::json::object node;
    node[totalAccountInstancesKey] = totalAccountInstances();
    const auto instances = ownedInstances();
    for (std::size_t i = 0; i < instances.size(); ++i)
        node[RecordJson::Key(ownedInstancesKey, "_", i)] = instances[i]->ToJSON();
    return node;
}

std::vector<std::string> InstancedInventorySaveData::StoredEntries(std::string_view jsonString)
{
    const auto node = RecordJson::ParseObject(jsonString);
    std::vector<std::string> entries;
    // The object also holds the total, so its size exceeds the highest index written; gaps in the
    // numbering are passed over and the order is kept.
    for (std::size_t i = 0; i < node.size(); ++i) {
        const auto key = RecordJson::Key(ownedInstancesKey, "_", i);
        if (node.contains(key))
            entries.push_back(RecordJson::NodeText(node, key));
    }
    return entries;
}
