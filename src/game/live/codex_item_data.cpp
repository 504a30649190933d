/*
 * Turns the stored codex JSON into entries of a hero id and a status per rank, and answers status
 * and definition queries on them. Reading is tolerant: a malformed entry or rank is skipped and
 * the rest is kept.
 */
#include "game/live/codex_item_data.h"

#include "game/data/definitions/character_object.h"
#include "game/data/definitions/master_id_manager.h"

#include <boost/json.hpp>
#include <charconv>
#include <fmt/format.h>

namespace KTR::Codex {

CodexItemData::CodexItemData(std::string masterID, const std::map<int, int>& tiersUnlocked)
    : CharacterID(std::move(masterID))
{
    for (const auto& [tier, status] : tiersUnlocked)
        TiersUnlocked[tier] = static_cast<Status>(status);
}

const ::CharacterObject* CodexItemData::CharacterObject() const
{
    // The pointer is reused only while its id still matches CharacterID. A failed lookup stores
    // null, so the next call tries again once the definition may be loaded.
    if (_CharacterObject != nullptr && _CharacterObject->MasterId() == CharacterID)
        return _CharacterObject;
    _CharacterObject = dynamic_cast<const ::CharacterObject*>(MasterIDManager::GetObject(CharacterID));
    return _CharacterObject;
}

CodexItemData::Status CodexItemData::GetTierStatus(int tier) const
{
    const auto found = TiersUnlocked.find(tier);
    return found == TiersUnlocked.end() ? Status::locked : found->second;
}

CodexItemDataJsonReader CodexItemDataJsonReader::InitFromJson(std::string_view json)
{
    CodexItemDataJsonReader reader;
    std::error_code failed;
    // The stored text is a bare array, so it is wrapped as the value of one key; empty text makes
    // the whole invalid and gives an empty list.
    auto wrapped = boost::json::parse(fmt::format(R"({{"codexItemDataList": {0}}})", json), failed);
    const auto* list = failed ? nullptr : wrapped.at("codexItemDataList").if_array();
    if (list == nullptr)
        return reader;
    for (const auto& value : *list) {
        const auto* entry = value.if_object();
        const auto* id = entry ? entry->if_contains("CharacterID") : nullptr;
        const auto* tiers = entry ? entry->if_contains("TiersUnlocked") : nullptr;
        if (id == nullptr || !id->is_string() || tiers == nullptr || !tiers->is_object())
            continue;
        std::map<int, int> statuses;
        for (const auto& member : tiers->get_object()) {
            int tier = 0;
            const auto key = member.key();
            const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), tier);
            // The whole key must be a number: "3" passes, "3x" is skipped, as is a status written
            // as 2.0.
            if (error != std::errc{} || end != key.data() + key.size() || !member.value().is_int64())
                continue;
            const auto status = member.value().get_int64();
            // The constructor casts the number to Status unchecked, so values outside 0 to 2 stop
            // here.
            if (status >= 0 && status <= 2)
                statuses[tier] = static_cast<int>(status);
        }
        reader.codexItemDataList.emplace_back(std::string(id->get_string()), statuses);
    }
    return reader;
}

} // namespace KTR::Codex
