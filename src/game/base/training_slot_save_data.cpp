#include "game/base/training_slot_save_data.h"

#include "game/data/save/record_json.h"

#include <boost/json/object.hpp>

boost::json::object TrainingSlotSaveData::ToJSON() const
{
    boost::json::object node;
    for (std::size_t i = 0; i < trainingSlots.size(); ++i)
        node[RecordJson::Key(slotKey, "_", i)] = trainingSlots[i]->ToJSON();
    return node;
}

void TrainingSlotSaveData::InitFromJSON(std::string_view jsonString)
{
    const auto node = RecordJson::ParseObject(jsonString);
    trainingSlots.clear();
    for (std::size_t i = 0; i < node.size(); ++i) {
        const auto key = RecordJson::Key(slotKey, "_", i);
        if (!node.contains(key))
            continue;
        auto slot = std::make_shared<SaveableTrainingSlot>();
        slot->InitFromJSON(RecordJson::NodeText(node, key));
        trainingSlots.push_back(std::move(slot));
    }
}
