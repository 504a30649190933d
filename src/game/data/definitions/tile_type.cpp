/*
 * Finds the placeholder tile type by master id among the loaded definitions.
 */
#include "game/data/definitions/tile_type.h"

#include "engine/assets/definition_loader.h"
#include "game/data/definitions/game_definitions.h"

namespace HalvernCore::Match {

const TileType* TileType::Any()
{
    // Before loading, callers get nullptr, which IsPlaceholder also treats as a placeholder.
    if (!GameDefinitions::Loaded())
        return nullptr;
    return GameDefinitions::Set().Find<TileType>(anyTileAssetName);
}

} // namespace HalvernCore::Match
