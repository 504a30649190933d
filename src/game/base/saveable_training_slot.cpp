#include "game/base/saveable_training_slot.h"

#include "game/data/save/record_json.h"

#include <boost/json/object.hpp>

boost::json::object SaveableTrainingSlot::ToJSON() const
{
    boost::json::object node;
    node[isTrainingKey] = isTraining;
    node[wasRushedKey] = wasRushed;
    node[masterIDKey] = masterID;
    node[lastTrainingDateKey] = lastActivatedTrainingDate.ToJSON();
    return node;
}

void SaveableTrainingSlot::InitFromJSON(std::string_view jsonString)
{
    const auto node = RecordJson::ParseObject(jsonString);
    isTraining = RecordJson::Bool(node, isTrainingKey);
    wasRushed = RecordJson::Bool(node, wasRushedKey);
    masterID = RecordJson::Text(node, masterIDKey);
    lastActivatedTrainingDate.InitFromJSON(RecordJson::NodeText(node, lastTrainingDateKey));
}
