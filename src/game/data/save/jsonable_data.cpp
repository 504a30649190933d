/*
 * Supplies the defaults for records, an empty object and a read that changes nothing, and builds
 * text through the virtual ToJSON.
 */
#include "game/data/save/jsonable_data.h"

#include "game/data/save/record_json.h"

#include <boost/json/object.hpp>

boost::json::object JSONableData::ToJSON() const
{
    return {};
}

void JSONableData::InitFromJSON(std::string_view jsonString)
{
    (void)RecordJson::ParseObject(jsonString);
}

std::string JSONableData::ToJSONString() const
{
    return RecordJson::Write(ToJSON());
}
