#pragma once

#include "engine/assets/data_asset.h"
#include "game/data/definitions/card_rarity_data.h"

#include <cstdint>
#include <string>

namespace HalvernCore::Match {

/// What a board tile is: its match mask, pictures, hit points and whether it can be touched or
/// moved. Tiles point at their current type; a type is a definition and lives for the whole run.
///
/// Two masks match when their AND, read as a signed 32-bit integer, is above 0, or when either
/// mask is 0: a mask of 0 is the wild (omni) tile. Masks that share only bit 31 do not match.
class TileType : public engine::assets::DataAsset {
public:
    /// The master id of the placeholder type that asks for a random tile from the bag.
    static constexpr const char* anyTileAssetName = "AnyTile";

    std::string tileName;
    /// Kept with the type; the board does not read it.
    int matchId = 0;
    int matchValue = 0;
    /// The registered template that the spawner takes from the tile pool.
    std::string prefab = "BoardTile";
    engine::assets::PictureKey sprite;
    /// The picture of a locked (matched) tile; also the tile's highlight overlay.
    engine::assets::PictureKey lockedSprite;
    bool isTouchable = true;
    /// A static tile never moves: it is not dropped, animated or waited for.
    bool isStatic = false;
    int startingHp = 1;
    /// The colour of the orb that flies from a matched tile to a hero.
    DefinitionColor baseColor;

    const std::string& TileName() const { return tileName; }
    int MatchValue() const { return matchValue; }
    const std::string& Prefab() const { return prefab; }
    const engine::assets::PictureKey& Sprite() const { return sprite; }
    const engine::assets::PictureKey& LockedSprite() const { return lockedSprite; }
    bool IsTouchable() const { return isTouchable; }
    bool IsStatic() const { return isStatic; }
    int StartingHp() const { return startingHp; }
    DefinitionColor BaseColor() const { return baseColor; }
    /// Whether this type's mask is the wild mask 0.
    bool IsWild() const { return matchValue == 0; }

    /// The matching rule between two masks.
    static bool MasksMatch(std::int32_t a, std::int32_t b)
    {
        return a == 0 || b == 0 ||
               static_cast<std::int32_t>(static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b)) > 0;
    }
    bool Matches(const TileType& other) const { return MasksMatch(matchValue, other.matchValue); }
    bool Matches(int otherMatchValue) const { return MasksMatch(matchValue, otherMatchValue); }
    bool MatchesExactly(int otherMatchValue) const { return matchValue == otherMatchValue; }
    bool MatchesExactly(const TileType& other) const { return matchValue == other.matchValue; }

    /// Whether a layout cell holding `type` asks for a random tile: no type, or the placeholder.
    static bool IsPlaceholder(const TileType* type) { return !type || type->MasterId() == anyTileAssetName; }
    /// The loaded placeholder type, or nullptr when the game's definitions hold none.
    static const TileType* Any();

    BOOST_DESCRIBE_CLASS(TileType, (engine::assets::DataAsset),
                         (tileName, matchId, matchValue, prefab, sprite, lockedSprite, isTouchable, isStatic,
                          startingHp, baseColor),
                         (), ())
};

} // namespace HalvernCore::Match
