#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>

class LevelData;
class PartyObject;

namespace engine {
class World;
}

/// Plays whole battles of the battle scene by itself, one after another in one world: a seed
/// picks a level of the content and a random party of its heroes, then the battle autopilot
/// plays with skills and tile effects at a fixed frame step. The caller registers the scenes
/// and hands over its frame step, which may time itself.
class BattleSoak {
public:
    enum class Outcome { Victory, Defeat, Stalled, TooLong, NoBattle };

    /// What one battle came to. Two plays of one seed give equal results.
    struct Result {
        std::uint64_t seed = 0;
        std::string level;
        std::string party;
        Outcome outcome = Outcome::NoBattle;
        int turns = 0;
        int swipes = 0;
        int matches = 0;
        int skills = 0;
        int tileEffects = 0;
        /// The kinds of effect the fired skills carried, and the tile effects put on the board.
        std::set<std::string> skillEffectKinds;
        std::set<std::string> tileEffectsUsed;
        int waves = 0;
        long long damageToHeroes = 0;
        long long damageToEnemies = 0;
        int frames = 0;
        double gameSeconds = 0;
        int faults = 0;

        bool operator==(const Result&) const = default;
    };

    /// Game time without a swipe, a damage, a wave or a turn after which a battle counts as stalled.
    static constexpr double stallSeconds = 60;
    /// A battle still going after this much game time is stopped.
    static constexpr double longestBattleSeconds = 3600;
    static constexpr float frameSeconds = 1.0f / 60.0f;

    /// `step` runs one frame of `frameSeconds`.
    BattleSoak(engine::World& world, std::function<void()> step);
    ~BattleSoak();
    BattleSoak(const BattleSoak&) = delete;
    BattleSoak& operator=(const BattleSoak&) = delete;

    /// Chance of a tile effect at each player turn's start.
    float tileEffectChance = 0.35f;

    /// Plays the battle of `seed` to its end, a stall or the time limit.
    Result Play(std::uint64_t seed);
    /// Plays `level` with a copy of `party`, as a player's party fights it, with the battle's draws
    /// from `seed`: the same seed and party give the same battle.
    Result Play(std::uint64_t seed, const LevelData& level, const PartyObject& party);

    static const char* OutcomeName(Outcome outcome);

private:
    /// Chooses the level and party of `seed`; false when the content has none.
    bool Prepare(std::uint64_t seed, Result& result);
    /// Makes `level` and `next` the hub's battle and seeds the world.
    void Arrange(std::uint64_t seed, const LevelData& level, std::unique_ptr<PartyObject> next, Result& result);
    Result Run(Result result);

    engine::World* world;
    std::function<void()> step;
    // The party of the battle in progress and that of the one before, whose scene may still be
    // unloading.
    std::unique_ptr<PartyObject> party, previousParty;
};
