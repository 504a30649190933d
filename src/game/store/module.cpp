/*
 * Builds the store's module descriptor, whose registration hook ties the catalog configuration
 * type to the definition name "CatalogConfig".
 */
#include "game/store/module.h"

#include "engine/assets/definition_loader.h"
#include "game/store/catalog_config.h"

namespace game {

namespace {

void RegisterDefinitions(engine::assets::DefinitionLoader& loader)
{
    loader.Register<HalvernCore::HVPlayFab::CatalogConfig>("CatalogConfig");
}

} // namespace

Module StoreModule()
{
    return {.name = "store", .registerDefinitions = RegisterDefinitions};
}

} // namespace game
