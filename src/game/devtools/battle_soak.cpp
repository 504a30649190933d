/*
 * Plays whole battles without a player and sums each up in a Result. A battle is either drawn from
 * a seed by Prepare or given by the caller; both ways pass through Arrange, which installs level
 * and party and seeds the world's generator, and then through Run. Run loads the scene, adds a
 * BattleAutopilot and calls the step function until the pilot reports an outcome or a limit is
 * reached. The party is owned here, since the game data is handed only a raw pointer.
 */
#include "game/devtools/battle_soak.h"

#include "engine/assets/definition_loader.h"
#include "engine/math/random.h"
#include "engine/scene/fault.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "game/battle/manager/rpg_game_manager.h"
#include "game/battle/manager/turn_manager.h"
#include "game/data/definitions/character_object.h"
#include "game/data/definitions/game_definitions.h"
#include "game/data/definitions/level_data.h"
#include "game/data/definitions/party_object.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/devtools/battle_autopilot.h"
#include "game/tutorials/framework/tutorial_director.h"

#include <algorithm>

namespace {

constexpr const char* battleScene = "RPGCombatScene_Zel";

/// Heroes a player can own: those that come with fragments. Enemies have none.
std::vector<const CharacterObject*> Heroes()
{
    auto all = GameDefinitions::Set().All<CharacterObject>();
    std::erase_if(all, [](const CharacterObject* c) { return c->character.fragmentMaterial.Empty(); });
    // Sorting by id gives each hero a fixed index, so a seed picks the same one whatever order the
    // definitions come in.
    std::ranges::sort(all, {}, &CharacterObject::MasterId);
    return all;
}

std::vector<const LevelData*> Levels()
{
    auto all = GameDefinitions::Set().All<LevelData>();
    // A blitz raid ends on its clock, which only the raid's manager runs.
    std::erase_if(all, [](const LevelData* level) {
        // Levels without waves are left out too, as they offer nothing to fight.
        return level->LevelWaveList().empty() || level->LevelGameMode() == GameMode::BlitzRaid;
    });
    std::ranges::sort(all, {}, &LevelData::MasterId);
    return all;
}

// The list must not be empty, as index 0 would then be read from nothing; Prepare checks both
// lists before drawing.
template <class T> const T* Pick(engine::Random& random, const std::vector<const T*>& from)
{
    return from[static_cast<std::size_t>(random.Range(0, static_cast<int>(from.size())))];
}

} // namespace

BattleSoak::BattleSoak(engine::World& w, std::function<void()> s) : world(&w), step(std::move(s)) {}

BattleSoak::~BattleSoak() = default;

const char* BattleSoak::OutcomeName(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Victory:
        return "victory";
    case Outcome::Defeat:
        return "defeat";
    case Outcome::Stalled:
        return "stalled";
    case Outcome::TooLong:
        return "too long";
    case Outcome::NoBattle:
        break;
    }
    // NoBattle ends up here, as would any value outside the enumeration.
    return "no battle";
}

namespace {

/// "Hero@level" for each hero of the party, in slot order.
std::string DescribeParty(const PartyObject& party)
{
    std::string text;
    for (const PartySlotCharacter* slot : party.saveableCharacters())
        if (slot && slot->Character())
            text += (text.empty() ? "" : " ") + slot->Character()->MasterId() + "@" + std::to_string(slot->level);
    return text;
}

} // namespace

// Returns false, with the result and the game data untouched, when there is no hero or no level to
// choose from.
bool BattleSoak::Prepare(std::uint64_t seed, Result& result)
{
    GameDefinitions::Load();
    const auto heroes = Heroes();
    const auto levels = Levels();
    if (heroes.empty() || levels.empty())
        return false;
    // The choice has its own generator, so the battle's draws start from the seed too.
    engine::Random random(seed);
    // The order of draws is part of what a seed means: level, party size, then hero, level and
    // awakening for each slot. Moving or adding a draw gives every seed a different battle.
    const LevelData* level = Pick(random, levels);
    auto next = std::make_unique<PartyObject>();
    std::optional<PartySlotCharacter>* slots[] = {&next->slot1Saveable, &next->slot2Saveable, &next->slot3Saveable,
                                                  &next->slot4Saveable, &next->slot5Saveable};
    // The upper end of Range is exclusive, so the size runs from 1 to SlotCount. Slots beyond it
    // stay empty, and the same hero may be drawn more than once.
    const int size = random.Range(1, PartyObject::SlotCount + 1);
    for (int i = 0; i < size; ++i) {
        PartySlotCharacter slot;
        const CharacterObject* hero = Pick(random, heroes);
        slot.masterID = engine::assets::DefinitionRef<CharacterObject>::To(hero);
        // Gives levels 1 to 60 and, on the next line, awakenings 0 to 2.
        slot.level = random.Range(1, 61);
        slot.awaken = random.Range(0, 3);
        *slots[i] = slot;
    }
    Arrange(seed, *level, std::move(next), result);
    return true;
}

void BattleSoak::Arrange(std::uint64_t seed, const LevelData& level, std::unique_ptr<PartyObject> next, Result& result)
{
    result.level = level.MasterId();
    result.party = DescribeParty(*next);
    // The outgoing party is kept for one more battle, because the game data was given its address
    // and the new one is set only below. What is freed here is the party before that.
    previousParty = std::move(party);
    party = std::move(next);
    RPGGameData::Instance().SetLevelData(&level);
    RPGGameData::Instance().SetActivePlayerParty(party.get());
    // The soak plays the battle's rules alone: a level's tutorial waits for a player.
    KTR::Tutorials::GlobalSettings::SetIsEnabled(false);
    // Seeding comes after the choices and before Run loads the scene, so draws made while the
    // battle sets itself up are repeatable as well.
    world->Random().Seed(seed);
}

BattleSoak::Result BattleSoak::Play(std::uint64_t seed)
{
    Result result;
    result.seed = seed;
    // With nothing to play, the caller gets a result in which only the seed was filled in.
    if (!Prepare(seed, result))
        return result;
    return Run(std::move(result));
}

BattleSoak::Result BattleSoak::Play(std::uint64_t seed, const LevelData& level, const PartyObject& chosen)
{
    GameDefinitions::Load();
    Result result;
    result.seed = seed;
    // Definitions are not copied whole; a player's party is its heroes and gadgets.
    auto next = std::make_unique<PartyObject>();
    next->slot1Saveable = chosen.slot1Saveable;
    next->slot2Saveable = chosen.slot2Saveable;
    next->slot3Saveable = chosen.slot3Saveable;
    next->slot4Saveable = chosen.slot4Saveable;
    next->slot5Saveable = chosen.slot5Saveable;
    // Gadgets come along only on this path; a party drawn by Prepare has none.
    next->gadget1Saveable = chosen.gadget1Saveable;
    next->gadget2Saveable = chosen.gadget2Saveable;
    next->gadget3Saveable = chosen.gadget3Saveable;
    next->gadget4Saveable = chosen.gadget4Saveable;
    next->gadget5Saveable = chosen.gadget5Saveable;
    Arrange(seed, level, std::move(next), result);
    return Run(std::move(result));
}

BattleSoak::Result BattleSoak::Run(Result result)
{
    // The fault count runs on across battles, so the difference at the end gives the faults of
    // this one, those during loading included.
    const int faultsBefore = engine::FaultCount();
    world->LoadScene(battleScene);
    // One step lets the load take effect before the scene is checked. It isn't counted in
    // result.frames.
    step();
    if (world->ActiveScene().Name() != battleScene || !RPGGameManager::Instance())
        return result;
    auto& pilot = world->CreateNode("BattleAutopilot").Add<BattleAutopilot>();
    pilot.tileEffectChance = tileEffectChance;
    // A step may destroy the pilot along with its node. This reference then tests false, whereas
    // `pilot` would dangle, so the loop uses only `watched`.
    const engine::Ref<BattleAutopilot> watched(&pilot);
    const double start = world->Clock().UnscaledTime();
    for (;;) {
        step();
        ++result.frames;
        if (!watched) {
            result.outcome = Outcome::NoBattle;
            break;
        }
        // Tested ahead of both time limits, so a battle decided in the very frame that reaches a
        // limit still counts as won or lost.
        if (watched->outcome) {
            result.outcome = *watched->outcome ? Outcome::Victory : Outcome::Defeat;
            break;
        }
        if (watched->Stalled(stallSeconds)) {
            result.outcome = Outcome::Stalled;
            break;
        }
        // Catches a battle that keeps making progress, with hits and turns on both sides, but
        // never ends; the stall test can't see it.
        if (world->Clock().UnscaledTime() - start > longestBattleSeconds) {
            result.outcome = Outcome::TooLong;
            break;
        }
    }
    result.gameSeconds = world->Clock().UnscaledTime() - start;
    // The counters live in the pilot, so they can be copied only if it survived; otherwise they
    // keep their initial values in the result.
    if (const BattleAutopilot* p = watched.Get()) {
        result.swipes = p->swipes;
        result.matches = p->matches;
        result.skills = p->skillsFired;
        result.tileEffects = p->tileEffectsQueued;
        result.skillEffectKinds = p->skillEffectKinds;
        result.tileEffectsUsed = p->tileEffectsUsed;
        result.waves = p->wavesCleared;
        result.damageToHeroes = p->damageToHeroes;
        result.damageToEnemies = p->damageToEnemies;
    }
    // Looked up afresh, as the steps may have replaced or removed the manager found before the
    // loop.
    if (const RPGGameManager* battle = RPGGameManager::Instance())
        result.turns = battle->TurnManager().totalTurnCycles;
    result.faults = engine::FaultCount() - faultsBefore;
    // Game time is not part of the comparison of two plays: the clock runs on between battles,
    // and the frame count already says how long the battle took.
    result.gameSeconds = static_cast<double>(result.frames) * frameSeconds;
    return result;
}
