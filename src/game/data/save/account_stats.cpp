/*
 * Keeps the experience total and the profile texts, and converts them to and from one JSON object
 * under the same keys.
 */
#include "game/data/save/account_stats.h"

#include "game/data/save/record_json.h"

#include <limits>

void AccountStats::AddXP(int val)
{
    // Saturates: a total read from stored text may already sit near the limit.
    long long total = static_cast<long long>(currentXP) + val;
    // The sum is made in long long because overflow of int is undefined: 2147483640 plus 100 ends
    // at 2147483647.
    if (total > std::numeric_limits<int>::max())
        total = std::numeric_limits<int>::max();
    // A negative value lowers the total, which may fall below zero.
    if (total < std::numeric_limits<int>::min())
        total = std::numeric_limits<int>::min();
    currentXP = static_cast<int>(total);
}

boost::json::object AccountStats::ToJSON() const
{
    boost::json::object node;
    node[currentXPKey] = currentXP;
    node[displayPicIDKey] = displayPicID;
    node[displayTitleIDKey] = displayTitleID;
    node[displayNameKey] = displayName;
    return node;
}

void AccountStats::InitFromJSON(std::string_view jsonString)
{
    auto node = RecordJson::ParseObject(jsonString);
    // Every field is assigned, whether or not the text has its key.
    currentXP = RecordJson::Int(node, currentXPKey);
    displayPicID = RecordJson::Text(node, displayPicIDKey);
    displayTitleID = RecordJson::Text(node, displayTitleIDKey);
    displayName = RecordJson::Text(node, displayNameKey);
}
