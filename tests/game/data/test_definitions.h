#pragma once

#include "engine/assets/asset_store.h"
#include "engine/assets/definition_loader.h"
#include "engine/scene/world.h"
#include "game/data/definitions/game_definitions.h"
#include "game/data/definitions/master_id_manager.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

/// Loads `json`, whose registry is named "registry", into `definitions`, makes that registry the one in use and
/// loads the definitions `ids`, which records then find. The caller sets the registry back to none when done.
inline void UseTestDefinitions(engine::assets::DefinitionSet& definitions, std::string_view json,
                               const std::vector<std::string>& ids, engine::World& world)
{
    engine::assets::DefinitionLoader loader(definitions);
    GameDefinitions::RegisterTypes(loader);
    loader.LoadText("test.json", json);
    loader.ResolveReferences();
    ASSERT_TRUE(loader.Ok()) << loader.Errors().front().Text();
    auto* registry = const_cast<MasterIDManager*>(definitions.Find<MasterIDManager>("registry"));
    registry->AddReferences(definitions);
    MasterIDManager::SetInstance(registry);
    engine::assets::Assets().AddDefinitions(definitions);
    MasterIDManager::LoadAddressableReferences(ids, nullptr, [] {});
    world.Tick(1.0f / 60);
}
