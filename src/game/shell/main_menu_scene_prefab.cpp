/*
 * Ties the life of main-menu roots to what comes with them. A tab root that owns a scene adds it
 * in Start and removes it in OnDestroy, with the `loaded` flag pairing the two. The level select
 * and cards roots put themselves in a shared slot in Awake and clear it in OnDestroy, and the
 * level select also switches the battle page's taps.
 */
#include "game/shell/main_menu_scene_prefab.h"

#include "engine/scene/statics.h"
#include "engine/scene/world.h"
#include "game/heroes/deck_managers.h"
#include "game/heroes/gadgets_cards_manager.h"
#include "game/heroes/inventory_cards_manager.h"
#include "game/shell/battle_handler.h"

namespace {

engine::Static<engine::Ref<LevelScenePrefab>> levelScene;
engine::Static<engine::Ref<CardsScenePrefab>> cardsScene;

// The battle page's taps, when it exists.
void SetBattlePageTaps(bool on)
{
    if (auto* page = BattleHandlerSingleton::Instance())
        page->SetRaycasterEnabled(on);
}

} // namespace

void TabScenePrefab::Load()
{
    if (loaded)
        return;
    OnPreLoad.Raise();
    engine::World::Current().LoadScene(scene, engine::LoadMode::Additive);
    loaded = true;
}

void TabScenePrefab::Unload()
{
    if (!loaded)
        return;
    // Cleared before the event, so a listener that calls Unload again returns at once.
    loaded = false;
    OnPreUnload.Raise();
    if (engine::World::Exists() && engine::World::Current().FindScene(scene) != nullptr)
        engine::World::Current().UnloadScene(scene);
}

LevelScenePrefab* LevelScenePrefab::Instance()
{
    return levelScene->Get();
}

void LevelScenePrefab::Awake()
{
    *levelScene = this;
}

void LevelScenePrefab::OnEnable()
{
    SetBattlePageTaps(false);
}

void LevelScenePrefab::OnDisable()
{
    SetBattlePageTaps(true);
}

void LevelScenePrefab::OnDestroy()
{
    // A newer root may have taken the slot already; then it stays with the newer one.
    if (levelScene->Get() == this)
        *levelScene = nullptr;
}

CardsScenePrefab* CardsScenePrefab::Instance()
{
    return cardsScene->Get();
}

void CardsScenePrefab::Awake()
{
    *cardsScene = this;
}

void CardsScenePrefab::OnDestroy()
{
    deckViewManager = nullptr;
    gadgetsCardsManager = nullptr;
    inventoryCardsManager = nullptr;
    if (cardsScene->Get() == this)
        *cardsScene = nullptr;
}
