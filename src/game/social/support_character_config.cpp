/*
 * Resolves support heroes from an authored list, by index or by the first entry a caller's test
 * accepts. A search passes over empty entries, and any lookup of a hero ends at the default one,
 * which can itself be null when its reference resolves to nothing.
 */
#include "game/social/support_character_config.h"

#include "engine/assets/definition_loader.h"
#include "game/data/definitions/game_definitions.h"

namespace Brelvik::Tavorin::SupportCharacter {

const SupportCharacterConfig* SupportCharacterConfig::Load()
{
    return GameDefinitions::Set().Find<SupportCharacterConfig>(assetId);
}

const CharacterObject* SupportCharacterConfig::GetCharacter(int id) const
{
    // Checked while still signed: -1 would become a huge index after the cast below. With 4
    // entries, ids 0 to 3 pass and 4 falls back.
    if (id < 0 || id >= static_cast<int>(supportCharacters.size()))
        return DefaultCharacter();
    const CharacterObject* hero = supportCharacters[static_cast<std::size_t>(id)].Get();
    return hero ? hero : DefaultCharacter();
}

const CharacterObject*
SupportCharacterConfig::FindCharacter(const std::function<bool(const CharacterObject&)>& test) const
{
    for (const auto& entry : supportCharacters)
        if (const CharacterObject* hero = entry.Get(); hero && test(*hero))
            return hero;
    return DefaultCharacter();
}

int SupportCharacterConfig::FindCharacterIndex(const std::function<bool(const CharacterObject&)>& test) const
{
    for (std::size_t i = 0; i < supportCharacters.size(); ++i)
        if (const CharacterObject* hero = supportCharacters[i].Get(); hero && test(*hero))
            return static_cast<int>(i);
    // On a miss FindCharacter gives the default hero, while GetCharacter(0) gives the first entry,
    // so the two can name different heroes.
    return 0;
}

} // namespace Brelvik::Tavorin::SupportCharacter
