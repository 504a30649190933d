#pragma once

#include <string>
#include <vector>

class CharacterObject;
struct EnemySoundData;

/// The sounds a unit plays from its own definition: a hero's normal-attack clip, an enemy's
/// attack, hit and death clips, and the shared impact of an enemy's blow. A unit whose data names
/// no clip plays nothing.
class UnitSounds {
public:
    /// The enemy sound data of a definition; nullptr for none (heroes, or enemies without).
    static const EnemySoundData* EnemySounds(const CharacterObject* definition);
    /// Entry `index` of an attack list when it has one, else the first; empty for an empty list.
    static std::string AttackClip(const std::vector<std::string>& clips, int index);

    /// The hero's normal-attack clip, through the normal-attack group.
    static void PlayHeroAttack(const CharacterObject* definition);
    /// The enemy's attack clip for its attack animation `animationIndex`, under its master id.
    static void PlayEnemyAttack(const CharacterObject* definition, const std::string& masterId, int animationIndex);
    /// The first hit clip of the enemy, under its master id.
    static void PlayEnemyHit(const CharacterObject* definition, const std::string& masterId);
    /// The first death clip of the enemy, under its master id.
    static void PlayEnemyDeath(const CharacterObject* definition, const std::string& masterId);
    /// The impact group's clip: an enemy's blow lands.
    static void PlayImpact();
};
