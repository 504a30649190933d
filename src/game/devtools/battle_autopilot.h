#pragma once

#include "engine/grid/point.h"
#include "engine/scene/component.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

class CharacterInstance;
class ComboData;

/// Plays the battle scene it is added to by itself: the board's automatic player makes the
/// swipes, and the pilot taps the portrait of a hero whose skill is ready and now and then queues
/// a tile effect, all drawn from engine::Rng() so a seed replays. It counts what makes a battle
/// go forward, so a caller can tell a battle that has stalled. Add it once the scene has loaded.
class BattleAutopilot : public engine::Component {
public:
    /// Whether ready heroes fire their skills.
    bool useSkills = true;
    /// Chance, at the start of each player turn, of queueing a random tile effect or omni tiles.
    float tileEffectChance = 0;

    // What happened so far.
    int swipes = 0;
    int matches = 0;
    int skillsFired = 0;
    int tileEffectsQueued = 0;
    int wavesCleared = 0;
    long long damageToHeroes = 0;
    long long damageToEnemies = 0;
    /// The kinds of effect the fired skills carried: "attribute", "binary", "tile generation",
    /// "tile status".
    std::set<std::string> skillEffectKinds;
    /// The tile effects put on the board, by skills or queued: definition ids, and "omni" for
    /// omni tiles.
    std::set<std::string> tileEffectsUsed;
    /// Set when the battle has raised its game-over: true for a victory.
    std::optional<bool> outcome;

    /// Game time (unscaled) of the last swipe, damage, wave or turn.
    double LastProgress() const { return lastProgress; }
    /// Whether the battle has gone `seconds` of game time without progress.
    bool Stalled(double seconds) const;
    /// Whether a tap on the hero's portrait would fire its skill now: the battle takes portrait
    /// taps and the hero lives, may use its skill this turn and its side has the mana.
    static bool CanFireSkill(const CharacterInstance& hero);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Progress();
    void OnMoveFound(const std::vector<engine::grid::Point>&) { ++swipes; }
    void OnMatchEnded(ComboData&);
    void OnDamaged(CharacterInstance* unit, int amount);
    void OnWaveDied(int);
    void OnGameOver(bool won);
    /// The arena settles its own battles and raises no game-over event.
    void OnArenaGameOver(bool won, int /*maxDamage*/) { OnGameOver(won); }
    void TryFireSkill();
    void NoteSkillEffects(const CharacterInstance& hero);
    void MaybeQueueTileEffect();

    double lastProgress = 0;
    int lastTurnCycles = -1;
    bool lastPlayerTurn = false;
    bool subscribedToGrid = false;
};
