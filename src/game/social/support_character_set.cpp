/*
 * Turns authored ally presets into the SupportAlly values that screens show, and reads display
 * names from a JSON resource. A set walks its references in order, skips those that resolve to
 * nothing, and lets each record build its ally. Nothing is cached, so every call builds its allies
 * and their hero records anew.
 */
#include "game/social/support_character_set.h"

#include "engine/assets/content.h"
#include "engine/assets/json.h"
#include "game/data/save/saveable_character_data.h"

#include <memory>
#include <spdlog/spdlog.h>

namespace Brelvik::Tavorin::SupportCharacter {

SupportAlly SupportAllyRecord::Ally() const
{
    // Stays null when the character resolves to no definition; the ally is still returned, only
    // without a hero.
    std::shared_ptr<SaveableCharacterData> hero;
    if (const CharacterObject* definition = character.Get())
        hero = std::make_shared<SaveableCharacterData>(definition->MasterId(), xp, 0, awaken, playerID + ".support");
    return SupportAlly(playerID, playerDisplayName, playerLevel, isFriend, isAlly, std::move(hero));
}

std::vector<SupportAlly> SupportCharacterSetPreset::supportAllies() const
{
    std::vector<SupportAlly> allies;
    for (const auto& preset : presets)
        if (const SupportAllyPreset* entry = preset.Get())
            allies.push_back(entry->supportAlly.Ally());
    return allies;
}

SupportCharacterSet SupportCharacterSetPreset::supportCharacterSetData() const
{
    auto allies = supportAllies();
    // The count is read before the move below empties the vector.
    spdlog::info("[Try to get data]  {} Support Characters", allies.size());
    return SupportCharacterSet(std::move(allies));
}

std::vector<std::string> SupportCharacterSetPreset::HeroMasterIds() const
{
    std::vector<std::string> ids;
    // Presets without a hero are left out here but kept by supportAllies(), so the two lists can
    // differ in length and must not be matched by index. Heroes lent twice appear twice.
    for (const auto& preset : presets)
        if (const SupportAllyPreset* entry = preset.Get(); entry && entry->supportAlly.character.Get())
            ids.push_back(entry->supportAlly.character.Get()->MasterId());
    return ids;
}

std::vector<std::string> MockNames()
{
    std::string error;
    const auto text = engine::assets::ReadContentText("social/mock_names.json", error);
    if (!text) {
        spdlog::warn("MockNames: {}", error);
        return {};
    }
    const auto parsed = engine::json::Parse(*text);
    std::vector<std::string> names;
    // A root that is not an array gives an empty list without a warning; only a failed read is
    // logged.
    if (const auto* list = parsed.result.if_array())
        for (const auto& entry : *list)
            if (std::string name = engine::json::String(entry, "name"); !name.empty())
                names.push_back(std::move(name));
    return names;
}

} // namespace Brelvik::Tavorin::SupportCharacter
