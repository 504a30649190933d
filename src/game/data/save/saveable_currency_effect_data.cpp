/*
 * Stores one owned currency effect with optional dates and a list of tags, and converts it to and
 * from JSON. Dates stay plain text here and are not compared with the clock. Tags are read
 * leniently, so an element that is not text is kept in its JSON spelling.
 */
#include "game/data/save/saveable_currency_effect_data.h"

#include "game/data/definitions/currency_object.h"
#include "game/data/save/record_json.h"

#include <algorithm>
#include <boost/json/array.hpp>

namespace {

boost::json::value OptionalText(const std::optional<std::string>& text)
{
    // An absent date is written as null, which keeps its key in the record and sets it apart from
    // an empty text.
    return text ? boost::json::value(*text) : boost::json::value(nullptr);
}

} // namespace

SaveableCurrencyEffectData::SaveableCurrencyEffectData(std::string masterID, std::optional<std::string> createdDate,
                                                       std::optional<std::string> expirationDate,
                                                       std::vector<std::string> tags, std::string instanceID)
    : createdDate(std::move(createdDate)), expirationDate(std::move(expirationDate)), tags(std::move(tags))
{
    // These two fields belong to the base class, so they cannot be set in the initializer list.
    this->masterID = std::move(masterID);
    this->instanceID = std::move(instanceID);
}

const ::CurrencyEffectObject* SaveableCurrencyEffectData::CurrencyEffectObject() const
{
    return dynamic_cast<const ::CurrencyEffectObject*>(RPGObjectData());
}

bool SaveableCurrencyEffectData::HasTagContaining(std::string_view text) const
{
    // Matches part of a tag and respects case: "sale" is found in "wintersale" but not in "Sale".
    // Without tags the answer is false.
    return std::ranges::any_of(tags, [text](const std::string& tag) { return tag.find(text) != std::string::npos; });
}

std::string SaveableCurrencyEffectData::ToString() const
{
    return "masterID " + masterID + "\ninstanceIDKey " + instanceID + "\n";
}

boost::json::object SaveableCurrencyEffectData::ToJSON() const
{
    boost::json::object node;
    node[masterIDKey] = masterID;
    node[instanceIDKey] = instanceID;
    node[createdDateKey] = OptionalText(createdDate);
    node[expirationDateKey] = OptionalText(expirationDate);
    boost::json::array list;
    for (const std::string& tag : tags)
        list.emplace_back(tag);
    node[tagsKey] = std::move(list);
    return node;
}

void SaveableCurrencyEffectData::InitFromJSON(std::string_view jsonString)
{
    const auto node = RecordJson::ParseObject(jsonString);
    masterID = RecordJson::Text(node, masterIDKey);
    instanceID = RecordJson::Text(node, instanceIDKey);
    createdDate = RecordJson::ConvertText(node, createdDateKey);
    expirationDate = RecordJson::ConvertText(node, expirationDateKey);
    // Cleared before the early return, so a missing or malformed list leaves no tags from an
    // earlier load.
    tags.clear();
    const auto* found = node.if_contains(tagsKey);
    if (!found || !found->is_array())
        return;
    // The list ["a", 5] becomes the tags "a" and "5"; when saved again, both are strings.
    for (const boost::json::value& element : found->get_array()) {
        if (element.is_string())
            tags.emplace_back(element.get_string());
        else
            tags.push_back(RecordJson::Write(element));
    }
}
