#pragma once

namespace HalvernCore::Match {

/// What a board tile status effect (bomb, trap, blinder) decides about its tile. The tile's status
/// handler implements it; a tile without one can be matched and touched freely.
class TileStatusGate {
public:
    virtual ~TileStatusGate() = default;

    /// False while the effect forbids matching the tile.
    virtual bool CanBeMatched() const = 0;
    /// False while the effect forbids picking the tile.
    virtual bool IsInteractable() const = 0;
    /// The tile was locked by a chain.
    virtual void OnMatched() = 0;
    /// The tile died: the effect ends at once.
    virtual void Reset() = 0;
};

} // namespace HalvernCore::Match
