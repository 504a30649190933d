/*
 * Sets up the battle scene for an arena fight, or removes the arena's objects when the level is of
 * another mode. Awake decides which, and only a manager that stays becomes the shared instance.
 * Start then hides the unneeded display parts and fills in the opponent from the current match-up.
 * While the component is enabled it listens for the end of the fight, which opens the result
 * screen.
 */
#include "game/competitive/arena/arena_game_manager.h"

#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/statics.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/battle/manager/battle_mode.h"
#include "game/battle_view/stage/environment_manager.h"
#include "game/competitive/arena/arena_data.h"
#include "game/competitive/arena/arena_result_screen.h"
#include "game/data/definitions/master_id_manager.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/saveable_character_data.h"

namespace Brelvik::Tavorin::Arena {

namespace {

engine::Static<engine::Ref<ArenaGameManager>> instance;

// No level set counts as not an arena level.
bool IsArenaLevel()
{
    const LevelData* level = RPGGameData::Instance().LevelData();
    return level != nullptr && level->LevelGameMode() == GameMode::Arena;
}

} // namespace

ArenaGameManager* ArenaGameManager::Instance()
{
    return instance->Get();
}

void ArenaGameManager::Awake()
{
    if (!IsArenaLevel()) {
        // The overlay and the result screen are canvases of their own beside this one.
        if (arenaRPGCanvas)
            arenaRPGCanvas->Destroy();
        if (resultCanvas)
            resultCanvas->Destroy();
        // Leaves before the instance is set, so Instance() does not return a manager that is
        // removing itself.
        Node().Destroy();
        return;
    }
    *instance = this;
    // The stage shows the arena's own ground; the battle places it when it starts.
    if (auto* environment = EnvironmentManager::Instance(); environment && arenaData)
        environment->SetPrefab(arenaData->environment);
}

void ArenaGameManager::OnEnable()
{
    // Paired with the removal in OnDisable; without it the event would keep a handler to a
    // disabled component.
    ArenaBattleMode::onArenaGameOver->Add(this, &ArenaGameManager::GameOver);
}

void ArenaGameManager::OnDisable()
{
    ArenaBattleMode::onArenaGameOver->Remove(this, &ArenaGameManager::GameOver);
}

void ArenaGameManager::OnDestroy()
{
    // Clears the instance only if it is this one, so destroying a manager that never claimed it
    // leaves the current one in place.
    if (instance->Get() == this)
        *instance = nullptr;
}

void ArenaGameManager::Start()
{
    // A path that the scene does not contain is skipped.
    for (const char* path : hiddenPaths)
        if (engine::Node* hidden = Node().Scene().Find(path))
            hidden->SetActive(false);
    ShowOpponent();
    if (arenaRPGCanvas)
        arenaRPGCanvas->SetActive(true);
}

void ArenaGameManager::ShowOpponent()
{
    const auto& opponent = ArenaMatch::Current().opponent;
    if (opponentNameText)
        opponentNameText->SetText(opponent.name);
    if (opponentMMRText)
        opponentMMRText->SetText(std::to_string(opponent.mmrMonthly));
    if (!opponentAvatarImage)
        return;
    // Takes the first slot whose hero has a definition: with slot 0 empty and slot 1 filled, slot
    // 1's headshot is shown. If no slot gives a portrait, the fallback leader's at tier 0 is
    // tried, and if that is empty too the image keeps its sprite.
    engine::assets::PictureKey portrait;
    for (const auto& hero : opponent.party.slots.saveableCharacters)
        if (const ::CharacterObject* definition = hero ? hero->CharacterObject() : nullptr) {
            portrait = definition->character.displayStats.GetPortraitHeadshot(hero->tier());
            break;
        }
    if (portrait.Empty())
        if (const auto* fallback = dynamic_cast<const ::CharacterObject*>(MasterIDManager::GetObject(fallbackLeader)))
            portrait = fallback->character.displayStats.GetPortraitHeadshot(0);
    if (!portrait.Empty())
        opponentAvatarImage->SetSprite(engine::render::Textures::Sprite(portrait.key));
}

void ArenaGameManager::GameOver(bool hasWon, int maxDamage)
{
    if (!resultScreen)
        return;
    // The node is switched on first; ShowResultScreen then picks the visible parts and sends the
    // report.
    resultScreen->Node().SetActive(true);
    resultScreen->ShowResultScreen(hasWon, maxDamage);
}

} // namespace Brelvik::Tavorin::Arena
