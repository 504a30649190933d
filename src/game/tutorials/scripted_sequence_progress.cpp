/*
 * Keeps the completed ids as a sorted set and converts them to and from the account's saved JSON.
 * The ids are stored as text inside a string member, not as a nested array, so loading parses
 * twice: first the record, then the text in it.
 */
#include "game/tutorials/scripted_sequence_progress.h"

#include "game/data/save/account_data.h"
#include "game/data/save/record_json.h"

#include <algorithm>
#include <boost/json/array.hpp>
#include <boost/json/object.hpp>
#include <boost/json/parse.hpp>

ScriptedSequenceProgress& ScriptedSequenceProgress::Of(const AccountData& account)
{
    // Casting to a reference throws std::bad_cast if the record is of another type.
    return dynamic_cast<ScriptedSequenceProgress&>(account.FeatureRecord(AccountData::scriptedSequenceProgressKey));
}

void ScriptedSequenceProgress::ResetCompleted(std::span<const std::string> exclude)
{
    // With "a" and "b" completed and "b" and "c" excluded, only "b" remains; "c" is not added.
    std::erase_if(completed, [&](const std::string& id) { return std::ranges::find(exclude, id) == exclude.end(); });
}

boost::json::object ScriptedSequenceProgress::ToJSON() const
{
    boost::json::array ids;
    for (const auto& id : completed)
        ids.emplace_back(id);
    boost::json::object node;
    node[CompletedKey] = RecordJson::Write(boost::json::value(std::move(ids)));
    return node;
}

void ScriptedSequenceProgress::InitFromJSON(std::string_view jsonString)
{
    const auto text = RecordJson::Text(RecordJson::ParseObject(jsonString), CompletedKey);
    // Empty, oversized or malformed text leaves the set as it was.
    if (text.empty() || text.size() > RecordJson::maxTextBytes)
        return;
    boost::system::error_code error;
    const auto parsed = boost::json::parse(text, error);
    if (error || !parsed.is_array())
        return;
    for (const auto& id : parsed.as_array())
        if (id.is_string())
            completed.emplace(id.as_string());
}
