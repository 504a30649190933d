/*
 * Sets up one small game world for record tests and tears it down with a check that no engine
 * fault was counted. SetUp parses inline JSON into a definition set, resolves the references,
 * makes the test registry and card curve the shared instances, then loads the ids and ticks the
 * world once. Records created in a test find their definitions through these shared instances, so
 * a test passes only a master id such as "t_hero". The order in SetUp matters, since each step
 * uses what the one before it put in place.
 */
#pragma once

#include "engine/assets/asset_store.h"
#include "engine/assets/definition_loader.h"
#include "engine/scene/fault.h"
#include "engine/scene/world.h"
#include "game/data/definitions/game_definitions.h"
#include "game/data/definitions/level_interpreter.h"
#include "game/data/definitions/master_id_manager.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"

#include <gtest/gtest.h>

/// A world with the hub and a few loaded test definitions: the card curve levels every 100
/// experience (level L at 100 × (L − 1)); "t_hero" has three sell rows; "t_sword" (+20 attack),
/// "t_ring" (+40 life) and "t_gadget" (+15 attack, +10 life) are gear of tier 3 (Rare); "t_gold"
/// and "t_gems" are virtual currencies, "t_stone" a material.
class OwnedFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The count is global, so it starts again here; otherwise faults of an earlier test would
        // fail this one in TearDown.
        engine::ResetFaultCount();
        RPGGameData::Instance(); // the hub takes the game's registries first; these replace them
        engine::assets::DefinitionLoader loader(definitions);
        GameDefinitions::RegisterTypes(loader);
        loader.LoadText("owned_test.json", R"([
          {"type": "MasterIDManager", "id": "t_registry", "virtualCurrencyMasterIDs": ["t_gold", "t_gems"]},
          {"type": "PlayerLevelInterpreterMasterList", "id": "t_cards",
           "levelInterpreter_Cards": {"baseXPReq": 100, "xpMultPerLevel": 1.0}},
          {"type": "CardRarityData", "id": "t_rare", "rarity": "Rare"},
          {"type": "CurrencyObject", "id": "t_gold"},
          {"type": "CurrencyObject", "id": "t_gems"},
          {"type": "CurrencyObject", "id": "t_stone"},
          {"type": "CharacterObject", "id": "t_hero", "character": {"displayStats": {"displayName": "Tess"}},
           "sellData": {"dataList": [[{"currencyObject": "t_gold", "value": 10}],
                                     [{"currencyObject": "t_gold", "value": 20}],
                                     [{"currencyObject": "t_gold", "value": 30}]]}},
          {"type": "WeaponObject", "id": "t_sword", "equipable": {"displayStats": {"cardRarityData": "t_rare"},
           "elementalCombatPassive": {"addType": "FixValue", "attackBaseValue": 20, "hpBaseValue": 0}}},
          {"type": "AccessoryObject", "id": "t_ring", "equipable": {"displayStats": {"cardRarityData": "t_rare"},
           "elementalCombatPassive": {"addType": "FixValue", "attackBaseValue": 0, "hpBaseValue": 40}}},
          {"type": "EquipableObject", "id": "t_gadget", "equipable": {"displayStats": {"cardRarityData": "t_rare"},
           "elementalCombatPassive": {"addType": "FixValue", "attackBaseValue": 15, "hpBaseValue": 10}}}
        ])");
        loader.ResolveReferences();
        // A fatal failure here leaves SetUp before the registry lookup below is dereferenced, and
        // GoogleTest then skips the test body.
        ASSERT_TRUE(loader.Ok()) << loader.Errors().front().Text();
        registry = const_cast<MasterIDManager*>(definitions.Find<MasterIDManager>("t_registry"));
        registry->AddReferences(definitions);
        MasterIDManager::SetInstance(registry);
        PlayerLevelInterpreterMasterList::SetInstance(definitions.Find<PlayerLevelInterpreterMasterList>("t_cards"));
        engine::assets::Assets().AddDefinitions(definitions);
        // A definition added to the JSON has to be listed here too if records are to find it.
        const std::vector<std::string> ids{"t_gold", "t_gems", "t_stone", "t_hero", "t_sword", "t_ring", "t_gadget"};
        MasterIDManager::LoadAddressableReferences(ids, nullptr, [] {});
        world.Tick(1.0f / 60);
    }
    // Fails a test whose own expectations all held but which raised a fault on the way, so tests
    // with broken input also prove that it is handled quietly.
    void TearDown() override { EXPECT_EQ(engine::FaultCount(), 0); }

    // Inverse of the test curve: level 40 needs 100 × 39 = 3900 experience. It has to change
    // together with "baseXPReq" and "xpMultPerLevel" in the JSON.
    static int XPOfLevel(int level) { return 100 * (level - 1); }
    AccountData& Account() { return RPGGameData::Instance().AccountData(); }

    engine::World world;
    engine::assets::DefinitionSet definitions;
    // Points into `definitions`, which owns the object; null until SetUp has found it.
    MasterIDManager* registry = nullptr;
};
