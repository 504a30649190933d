/*
 * Drives a running battle and keeps score of it. Start switches on the board's automatic player
 * and subscribes to the battle's events, whose handlers raise the counters and mostly renew the
 * time of last progress. Update watches for turn changes, may queue a tile effect when the
 * player's turn begins, and taps one ready hero's portrait at a time. The first game-over fixes
 * the outcome, after which Update does nothing more. OnDestroy takes the subscriptions back.
 */
#include "game/devtools/battle_autopilot.h"

#include "engine/assets/definition_loader.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "game/battle/manager/battle_mode.h"
#include "game/battle/manager/rpg_game_manager.h"
#include "game/battle/manager/turn_manager.h"
#include "game/battle/sides/entity_manager_rpg.h"
#include "game/battle/sides/party_mana.h"
#include "game/battle/sides/party_manager.h"
#include "game/battle/skill.h"
#include "game/battle/units/character_instance.h"
#include "game/board/auto_match_ai.h"
#include "game/board/board_tile_status_effect_manager.h"
#include "game/board/combo_data.h"
#include "game/board/grid_manager.h"
#include "game/board/omni_spawner_manager.h"
#include "game/board/tile_status_effect_data.h"
#include "game/data/definitions/game_definitions.h"

using HalvernCore::Match::AutoMatchAI;

// A battle with an outcome never counts as stalled, however long it is left standing.
bool BattleAutopilot::Stalled(double seconds) const
{
    return !outcome && engine::Time().UnscaledTime() - lastProgress > seconds;
}

void BattleAutopilot::Start()
{
    // Counting begins now; from the initial 0, all the time before this battle would look like a
    // stall.
    lastProgress = engine::Time().UnscaledTime();
    if (AutoMatchAI* automatic = AutoMatchAI::Instance()) {
        automatic->OnMoveFound.Add(this, &BattleAutopilot::OnMoveFound);
        automatic->SetIsActivated(true);
    }
    if (GridManager* grid = GridManager::Instance()) {
        grid->onMatchEnded.Add(this, &BattleAutopilot::OnMatchEnded);
        // Remembers that this grid subscription was made, so that OnDestroy removes only what
        // Start added.
        subscribedToGrid = true;
    }
    CharacterInstance::OnDamaged().Add(this, &BattleAutopilot::OnDamaged);
    RPGGameManager::OnEnemyWaveDiedEvent().Add(this, &BattleAutopilot::OnWaveDied);
    RPGGameManager::onGameOver().Add(this, &BattleAutopilot::OnGameOver);
    ArenaBattleMode::onArenaGameOver->Add(this, &BattleAutopilot::OnArenaGameOver);
}

void BattleAutopilot::OnDestroy()
{
    // The static events outlive every battle; leave none of this pilot's entries behind.
    CharacterInstance::OnDamaged().Remove(this, &BattleAutopilot::OnDamaged);
    RPGGameManager::OnEnemyWaveDiedEvent().Remove(this, &BattleAutopilot::OnWaveDied);
    RPGGameManager::onGameOver().Remove(this, &BattleAutopilot::OnGameOver);
    ArenaBattleMode::onArenaGameOver->Remove(this, &BattleAutopilot::OnArenaGameOver);
    // The automatic player and the grid are looked up again, since either may be gone by the time
    // the pilot is destroyed.
    if (AutoMatchAI* automatic = AutoMatchAI::Instance())
        automatic->OnMoveFound.Remove(this, &BattleAutopilot::OnMoveFound);
    if (GridManager* grid = GridManager::Instance(); grid && subscribedToGrid)
        grid->onMatchEnded.Remove(this, &BattleAutopilot::OnMatchEnded);
}

// Restarts the stall clock. Matches, damage, dead waves, turn changes and the game-over call it;
// OnMoveFound only counts the swipe.
void BattleAutopilot::Progress()
{
    lastProgress = engine::Time().UnscaledTime();
}

void BattleAutopilot::OnMatchEnded(ComboData&)
{
    ++matches;
    Progress();
}

void BattleAutopilot::OnDamaged(CharacterInstance* unit, int amount)
{
    RPGGameManager* battle = RPGGameManager::Instance();
    if (!unit || !battle)
        return;
    // Sides are told apart by the identity of the party object: a unit whose allied party is the
    // player's own counts as a hero, any other as an enemy.
    if (&battle->GetAlliedParty(unit) == &battle->playerParty())
        damageToHeroes += amount;
    else
        damageToEnemies += amount;
    Progress();
}

void BattleAutopilot::OnWaveDied(int)
{
    ++wavesCleared;
    Progress();
}

// Only the first result is kept, so a later game-over can't turn a victory into a defeat. Arena
// results arrive here too, through OnArenaGameOver.
void BattleAutopilot::OnGameOver(bool won)
{
    if (!outcome)
        outcome = won;
    Progress();
}

void BattleAutopilot::Update()
{
    RPGGameManager* battle = RPGGameManager::Instance();
    if (!battle || outcome)
        return;
    const ::TurnManager& turns = battle->TurnManager();
    const bool playerTurn = turns.isCurrentTurn_Player();
    // Either a new cycle or a change of side counts as progress. lastTurnCycles starts at -1, so
    // the first update already differs from a count of 0.
    if (turns.totalTurnCycles != lastTurnCycles || playerTurn != lastPlayerTurn) {
        // Has to be worked out before lastPlayerTurn is overwritten below. As that field starts
        // false, a battle that opens on the player's turn also gets its chance of a tile effect.
        const bool playerTurnStarted = playerTurn && !lastPlayerTurn;
        lastTurnCycles = turns.totalTurnCycles;
        lastPlayerTurn = playerTurn;
        Progress();
        if (playerTurnStarted)
            MaybeQueueTileEffect();
    }
    if (useSkills)
        TryFireSkill();
}

// The pointers are tested before the values behind them, so a hero without an active skill or a
// party without mana simply yields false. TryFireSkill and NoteSkillEffects rely on this.
bool BattleAutopilot::CanFireSkill(const CharacterInstance& hero)
{
    RPGGameManager* battle = RPGGameManager::Instance();
    if (!battle || !battle->canInteractWithPortraits())
        return false;
    const PartyMana* mana = battle->playerParty().partyMana.Get();
    const ActiveSkill* skill = hero.activeSkill();
    return mana && skill && hero.isAlive() && !hero.hasUsedSkillThisTurn && hero.stats().canUseSkill() &&
           mana->currentMana() >= skill->requiredPoints();
}

void BattleAutopilot::TryFireSkill()
{
    RPGGameManager* battle = RPGGameManager::Instance();
    // The filtering works on a local vector, which leaves the manager's own list untouched.
    std::vector<CharacterInstance*> ready = battle->playerEntityManager().allCharacterInstances();
    std::erase_if(ready, [](const CharacterInstance* hero) { return !hero || !CanFireSkill(*hero); });
    if (ready.empty())
        return;
    // Now and then an enemy is locked first, as a player would pick a target.
    std::vector<CharacterInstance*> enemies = battle->enemyEntityManager().allCharacterInstances();
    std::erase_if(enemies, [](const CharacterInstance* unit) { return !unit || !unit->isAlive(); });
    // With no living enemy the chance isn't drawn at all. Each draw advances the shared generator,
    // so adding, dropping or reordering one changes how a seed plays out.
    if (!enemies.empty() && engine::Rng().Value() < 0.3f)
        battle->OnEnemyPortraitClicked(
            enemies[static_cast<std::size_t>(engine::Rng().Range(0, static_cast<int>(enemies.size())))]);
    // One hero per call: the tap may change mana and whether portraits can be tapped, so the
    // others are tested afresh on the next update.
    CharacterInstance* hero = ready[static_cast<std::size_t>(engine::Rng().Range(0, static_cast<int>(ready.size())))];
    battle->OnCharacterPortraitClicked(hero);
    ++skillsFired;
    NoteSkillEffects(*hero);
}

// Expects a hero that passed CanFireSkill, because the active skill is dereferenced without a
// test.
void BattleAutopilot::NoteSkillEffects(const CharacterInstance& hero)
{
    for (const StatusEffectInstance_Executable& instruction : hero.activeSkill()->effects()) {
        // The chain files each instruction under the first kind that matches.
        if (instruction.isAttributeEffect())
            skillEffectKinds.insert("attribute");
        else if (instruction.isBinaryEffect())
            skillEffectKinds.insert("binary");
        else if (instruction.isTileGenEffect())
            skillEffectKinds.insert("tile generation");
        else if (instruction.isTileStatusEffect())
            skillEffectKinds.insert("tile status");
        else if (instruction.isRemoveOfTagEffect())
            skillEffectKinds.insert("tag removal");
        // Tested apart from the chain, so one instruction can add both its kind and its definition
        // id.
        if (instruction.isBoardEffect())
            tileEffectsUsed.insert(instruction.effectToApply.MasterId());
    }
}

void BattleAutopilot::MaybeQueueTileEffect()
{
    // At a chance of zero the test ends before drawing, and the generator's sequence stays as it
    // would be without this feature.
    if (tileEffectChance <= 0 || engine::Rng().Value() >= tileEffectChance)
        return;
    GridManager* grid = GridManager::Instance();
    if (!grid)
        return;
    const auto& set = GameDefinitions::Set();
    const auto tiles = set.All<StatusEffect_TileObject>();
    const auto generators = set.All<StatusEffect_TileGenerationObject>();
    // One number covers three groups, with the extra choice standing for omni tiles. With 4 tile
    // effects and 3 generators there are 8 choices: 0 to 3 pick a tile effect, 4 to 6 a generator
    // and 7 the omni tiles.
    const int choices = static_cast<int>(tiles.size() + generators.size()) + 1;
    const int pick = engine::Rng().Range(0, choices);
    if (pick < static_cast<int>(tiles.size())) {
        grid->AddTileStatusEffectRequest(*tiles[static_cast<std::size_t>(pick)]);
        tileEffectsUsed.insert(tiles[static_cast<std::size_t>(pick)]->MasterId());
    } else if (pick < choices - 1) {
        auto* manager = grid->BoardTileStatusEffectManager();
        if (!manager)
            return;
        // The generators follow the tile effects in the numbering, so with 4 tile effects pick 5
        // becomes generator 1.
        const auto* generator = generators[static_cast<std::size_t>(pick) - tiles.size()];
        manager->AddTileStatusEffectRequest(generator->_statusData);
        tileEffectsUsed.insert(generator->MasterId());
    } else if (auto* omni = OmniSpawnerManager::Instance()) {
        omni->requestOmniTileCount = OmniSpawnerManager::MaxRequestOmniCount;
        tileEffectsUsed.insert("omni");
    }
    ++tileEffectsQueued;
}
