/*
 * Picks sound clips out of a unit's definition and hands them to the sound manager. Enemy sounds
 * all pass through EnemySounds, which gives nullptr when there is no data, so the play methods
 * stay silent for such units. Hero attacks and impacts go by sound group instead of by master id.
 */
#include "game/battle_view/units/unit_sounds.h"

#include "game/core/audio/sfx_manager.h"
#include "game/core/audio/sound_data.h"
#include "game/data/definitions/character_object.h"

const EnemySoundData* UnitSounds::EnemySounds(const CharacterObject* definition)
{
    if (!definition || !definition->character.displayStats.characterSoundData)
        return nullptr;
    // Points into the definition itself, so it must not be kept longer than the definition.
    return &*definition->character.displayStats.characterSoundData;
}

std::string UnitSounds::AttackClip(const std::vector<std::string>& clips, int index)
{
    if (clips.empty())
        return {};
    // With two clips, index 1 plays the second, while 2 or -1 falls back to the first. An enemy
    // with more attack animations than clips is therefore still heard.
    if (index < 0 || index >= static_cast<int>(clips.size()))
        index = 0;
    return clips[static_cast<std::size_t>(index)];
}

void UnitSounds::PlayHeroAttack(const CharacterObject* definition)
{
    if (!definition)
        return;
    const std::string& clip = definition->character.displayStats.attackSFX.key;
    if (!clip.empty())
        SFXManager::PlayAddressableSound(SoundType::NORMAL_ATTACKS, clip, false, 0);
}

void UnitSounds::PlayEnemyAttack(const CharacterObject* definition, const std::string& masterId, int animationIndex)
{
    if (const EnemySoundData* sounds = EnemySounds(definition))
        if (const std::string clip = AttackClip(sounds->attackSFX, animationIndex); !clip.empty())
            SFXManager::PlaySound(masterId, clip);
}

void UnitSounds::PlayEnemyHit(const CharacterObject* definition, const std::string& masterId)
{
    // The empty check comes first because front() on an empty list is undefined.
    if (const EnemySoundData* sounds = EnemySounds(definition); sounds && !sounds->hitSfx.empty())
        SFXManager::PlaySound(masterId, sounds->hitSfx.front());
}

void UnitSounds::PlayEnemyDeath(const CharacterObject* definition, const std::string& masterId)
{
    if (const EnemySoundData* sounds = EnemySounds(definition); sounds && !sounds->deathSfx.empty())
        SFXManager::PlaySound(masterId, sounds->deathSfx.front());
}

void UnitSounds::PlayImpact()
{
    // A fixed variation: a random pick would draw from the battle's own random sequence and
    // change what a seeded battle does.
    SFXManager::PlayAddressableSound(SoundType::IMPACT, "", false, 0);
}
