#pragma once

#include "engine/assets/data_asset.h"
#include "game/core/audio/sound_data.h"

#include <boost/describe/class.hpp>

class CharacterObject;

/// A hero's sound data: its attack clips and its voice groups, which the lobby and the hero viewer
/// play as the leader's voice. One record per hero, naming the hero it speaks for.
class HeroSoundDataObject : public engine::assets::DataAsset {
public:
    engine::assets::DefinitionRef<CharacterObject> hero;
    PlayerSoundData characterSoundData;

    /// The sound data of `hero`, or null when it has none.
    static const PlayerSoundData* Of(const CharacterObject* hero);

    BOOST_DESCRIBE_CLASS(HeroSoundDataObject, (engine::assets::DataAsset), (hero, characterSoundData), (), ())
};
