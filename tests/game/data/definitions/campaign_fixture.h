#pragma once

#include "engine/assets/definition_loader.h"
#include "game/data/definitions/game_definitions.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

/// A definition set read from JSON text with the game's own types; any load problem fails the test.
inline std::unique_ptr<engine::assets::DefinitionSet> LoadDefinitions(const std::string& json)
{
    auto set = std::make_unique<engine::assets::DefinitionSet>();
    engine::assets::DefinitionLoader loader(*set);
    GameDefinitions::RegisterTypes(loader);
    loader.LoadText("fixture.json", json);
    loader.ResolveReferences();
    for (const auto& error : loader.Errors())
        ADD_FAILURE() << error.Text();
    return set;
}

/// Heroes H10 … H50 whose attack at level 1 is 10 … 50 and life 100 … 500, and a gadget adding a
/// fixed 5 attack and 7 life.
inline std::string HeroFixture()
{
    std::string json = R"(
      {"type": "CurveMinMaxByExpTemplate", "id": "Atk", "data": {"_minValue": 10}},
      {"type": "CurveMinMaxByExpTemplate", "id": "Life", "data": {"_minValue": 100}},
      {"type": "EquipableObject", "id": "Gadget", "equipable": {"elementalCombatPassive":
        {"addType": "FixValue", "attackBaseValue": 5, "hpBaseValue": 7}}})";
    for (int i = 1; i <= 5; ++i)
        json += R"(, {"type": "CharacterObject", "id": "H)" + std::to_string(i * 10) +
                R"(", "character": {"combatStats": {"offensePower": {"curveDataTemplate": "Atk", "valModifier": )" +
                std::to_string(i) + R"(}, "lifeTotal": {"curveDataTemplate": "Life", "valModifier": )" +
                std::to_string(i) + "}}}}";
    return json;
}
