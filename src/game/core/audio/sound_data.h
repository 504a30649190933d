#pragma once

#include "game/core/audio/sound_type.h"

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <map>
#include <string>
#include <vector>

// A sound group reference is the name of a group of the sound definitions (sounds.json); the
// sound manager loads it on demand into a group object of its own.

/// The clips a unit's attacks play.
struct CharacterSoundData {
    std::vector<std::string> attackSFX;
};
BOOST_DESCRIBE_STRUCT(CharacterSoundData, (), (attackSFX))

/// A hero's sounds: attack clips and one voice group per language.
struct PlayerSoundData : CharacterSoundData {
    enum class SoundLanguage { JAPANESE = 0, ENGLISH = 1 };

    /// One voice group per language, in the order of SoundLanguage.
    std::vector<std::string> soundGroupAssetReference;

    /// The voice group of a language, remembered as the one handed out last; empty when the
    /// hero has no group for it.
    const std::string& GetAssetGroup(SoundLanguage language) const;
    /// The group handed out last.
    const std::string& CurrentLobbyAssetGroup() const { return currentLobbyAssetGroup; }
    /// Forgets the group handed out last; the manager releases the group itself when disposed.
    void UnloadAssets() const { currentLobbyAssetGroup.clear(); }

private:
    mutable std::map<SoundLanguage, std::string> soundDictonary;
    mutable std::string currentLobbyAssetGroup;
};
BOOST_DESCRIBE_ENUM(PlayerSoundData::SoundLanguage, JAPANESE, ENGLISH)
BOOST_DESCRIBE_STRUCT(PlayerSoundData, (CharacterSoundData), (soundGroupAssetReference))

/// An active skill's sounds: those of a hero plus the voice-over of the skill.
struct ActiveSkillSoundData : PlayerSoundData {
    std::string voiceOverSFX;
};
BOOST_DESCRIBE_STRUCT(ActiveSkillSoundData, (PlayerSoundData), (voiceOverSFX))

/// An enemy's sounds; battle code plays the first hit and death clip.
struct EnemySoundData : CharacterSoundData {
    std::string introSfx;
    std::vector<std::string> deathSfx;
    std::vector<std::string> hitSfx;
    std::string soundGroupAssetReference;
};
BOOST_DESCRIBE_STRUCT(EnemySoundData, (CharacterSoundData), (introSfx, deathSfx, hitSfx, soundGroupAssetReference))

/// A generic group the manager can load: the group and the type it serves.
struct SoundData {
    std::string soundGroupAddressable;
    SoundType soundType = SoundType::NONE;
};
BOOST_DESCRIBE_STRUCT(SoundData, (), (soundGroupAddressable, soundType))
