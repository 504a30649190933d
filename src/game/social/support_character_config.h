#pragma once

#include "engine/assets/data_asset.h"
#include "game/data/definitions/character_object.h"

#include <boost/describe/class.hpp>
#include <functional>
#include <vector>

namespace Brelvik::Tavorin::SupportCharacter {

/// The heroes a player can offer as support hero. The index of an entry is the number published
/// as "SupportCharacterId"; the default hero stands in for any number that names no entry.
class SupportCharacterConfig : public engine::assets::DataAsset {
public:
    /// The asset's id in the definitions.
    static constexpr const char* assetId = "SupportCharacterConfig";

    std::vector<engine::assets::DefinitionRef<CharacterObject>> supportCharacters;
    engine::assets::DefinitionRef<CharacterObject> defaultCharacter;

    /// The loaded configuration, or nullptr when the definitions hold none.
    static const SupportCharacterConfig* Load();

    /// The entry at `id`; the default hero when `id` is out of range or the entry is empty.
    const CharacterObject* GetCharacter(int id) const;
    const CharacterObject* DefaultCharacter() const { return defaultCharacter.Get(); }
    /// The first entry that passes `test`; the default hero when none does.
    const CharacterObject* FindCharacter(const std::function<bool(const CharacterObject&)>& test) const;
    /// The index of the first entry that passes `test`; 0 when none does. Empty entries never pass.
    int FindCharacterIndex(const std::function<bool(const CharacterObject&)>& test) const;

    BOOST_DESCRIBE_CLASS(SupportCharacterConfig, (engine::assets::DataAsset), (supportCharacters, defaultCharacter), (),
                         ())
};

} // namespace Brelvik::Tavorin::SupportCharacter
