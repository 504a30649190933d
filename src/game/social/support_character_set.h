#pragma once

#include "engine/assets/data_asset.h"
#include "game/data/definitions/character_object.h"
#include "game/data/save/support_ally.h"

#include <boost/describe/class.hpp>
#include <string>
#include <vector>

namespace Brelvik::Tavorin::SupportCharacter {

/// A support ally as a preset writes it: the lender and the hero lent, by definition and experience.
struct SupportAllyRecord {
    std::string playerID;
    std::string playerDisplayName;
    int playerLevel = 1;
    bool isFriend = false;
    /// Preset allies are the only ones that may be allies of the game's own.
    bool isAlly = true;
    engine::assets::DefinitionRef<CharacterObject> character;
    int xp = 0;
    int awaken = 0;

    /// The ally with a hero record of its own, so a screen may rename it without touching the preset.
    SupportAlly Ally() const;
};
BOOST_DESCRIBE_STRUCT(SupportAllyRecord, (),
                      (playerID, playerDisplayName, playerLevel, isFriend, isAlly, character, xp, awaken))

/// One fixed support ally.
class SupportAllyPreset : public engine::assets::DataAsset {
public:
    SupportAllyRecord supportAlly;

    BOOST_DESCRIBE_CLASS(SupportAllyPreset, (engine::assets::DataAsset), (supportAlly), (), ())
};

/// A list of support allies to show together.
class SupportCharacterSet {
public:
    SupportCharacterSet() = default;
    explicit SupportCharacterSet(std::vector<SupportAlly> allies) : _supportAllies(std::move(allies)) {}

    const std::vector<SupportAlly>& supportAllies() const { return _supportAllies; }

private:
    std::vector<SupportAlly> _supportAllies;
};

/// Fixed support allies authored together, for screens that show allies without asking the backend.
class SupportCharacterSetPreset : public engine::assets::DataAsset {
public:
    std::vector<engine::assets::DefinitionRef<SupportAllyPreset>> presets;

    /// The ally of each preset, in list order.
    std::vector<SupportAlly> supportAllies() const;
    /// A set of supportAllies(), after a log line with their count.
    SupportCharacterSet supportCharacterSetData() const;
    /// The master ids of the heroes the presets lend.
    std::vector<std::string> HeroMasterIds() const;

    BOOST_DESCRIBE_CLASS(SupportCharacterSetPreset, (engine::assets::DataAsset), (presets), (), ())
};

/// The display names that preset allies take, from the text resource "MockNames" (a JSON array of
/// objects with "name"); empty when the resource is missing or broken.
std::vector<std::string> MockNames();

} // namespace Brelvik::Tavorin::SupportCharacter
