#pragma once

#include "engine/events/multicast.h"
#include "engine/grid/point.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

#include <boost/describe/enum.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine::render {
class SpriteRenderer;
class ParticleSystem;
class WorldText;
} // namespace engine::render

class TileLockManager;

namespace HalvernCore::Match {

class TileType;
class TileTypeContainer;
class TileMotor;
class TileHealth;
class TileDeath;
class TileHoverEffect;
class TileStatusGate;

/// A tile on the board: its cell, its life-cycle state and the parts that draw, move, hurt and
/// kill it. Tiles are pooled; the spawner initialises one each time it is placed.
///
/// States: Initialize makes a tile Active; a chain locks it; a hit that leaves hit points makes it
/// Damaged, which turns straight back into Active; a hit to 0 makes it Dead and plays its death.
class MatchGridTile : public engine::Component {
public:
    enum class TileState { Active = 0, Locked = 1, Damaged = 2, Dead = 3 };
    BOOST_DESCRIBE_NESTED_ENUM(TileState, Active, Locked, Damaged, Dead)

    engine::Ref<engine::render::SpriteRenderer> spriteRenderer;
    /// Drawn over the tile for highlights and the pulsing glow.
    engine::Ref<engine::render::SpriteRenderer> highlightSpriteRenderer;
    engine::Ref<HalvernCore::Match::TileTypeContainer> tileTypeContainer;
    engine::Ref<HalvernCore::Match::TileMotor> tileMotor;
    engine::Ref<HalvernCore::Match::TileHealth> tileHealth;
    engine::Ref<HalvernCore::Match::TileDeath> tileDeath;
    /// The glow of a locked (matched) tile, by type.
    engine::Ref<::TileLockManager> tileLockManager;
    engine::Ref<engine::render::ParticleSystem> hintParticle;
    engine::Ref<HalvernCore::Match::TileHoverEffect> tileHoverEffect;
    /// Shows the cell, for debugging layouts; may be unset.
    engine::Ref<engine::render::WorldText> rectPointLabel;
    /// Raised with the new state on every change.
    engine::Event<TileState> onTileStateChanged;

    engine::grid::Point CurrentRectPoint() const { return currentRectPoint; }
    void SetCurrentRectPoint(engine::grid::Point point);
    glm::ivec2 CurrentRectPointDisplay() const { return {currentRectPoint.x, currentRectPoint.y}; }

    engine::render::SpriteRenderer* SpriteRenderer() const;
    HalvernCore::Match::TileTypeContainer* TileTypeContainer() const;
    HalvernCore::Match::TileMotor* TileMotor() const;
    HalvernCore::Match::TileHealth* TileHealth() const;
    HalvernCore::Match::TileDeath* TileDeath() const;
    HalvernCore::Match::TileHoverEffect* TileHoverEffect() const;
    /// The board tile status effect handler of this tile, or nullptr.
    TileStatusGate* TileStatus() const;
    /// The tile's current type, or nullptr before the first Initialize.
    const HalvernCore::Match::TileType* TileType() const;

    TileState CurrentTileState() const { return currentTileState; }
    /// A change raises onTileStateChanged and applies the new state's entry effects; setting the
    /// current state does nothing.
    void SetCurrentTileState(TileState state);

    /// Places the tile anew as `tileType`: Active, full hit points, pictures, death rewound.
    void Initialize(const HalvernCore::Match::TileType* tileType);

    /// The matching rule with the other tile's mask.
    bool Matches(const MatchGridTile& tile) const;
    /// False while a status effect forbids matching (a wild mask does not override it); otherwise
    /// the matching rule between the masks.
    bool Matches(int otherMatchValue) const;
    /// Touchable type, not moving, alive, and allowed by its status effect.
    bool IsInteractible() const;

    /// Draws a picked tile above its neighbours.
    void SelectTile(bool isSelected);
    /// Starts or stops the pulsing glow of the highlight overlay.
    void TilePulsiveGlow(bool isPlay, bool isTouchedTile = false);
    /// Shows the locked picture (true) or the normal one.
    void TileLocked(bool isLocked);
    void PlayHintParticle();
    void MoveToTile(glm::vec3 position);

protected:
    void Start() override;

private:
    void ApplyEntryEffects();
    void OnDamaged();
    void OnDeath();
    engine::Routine Pulse();

    engine::grid::Point currentRectPoint;
    TileState currentTileState = TileState::Active;
    engine::RoutineHandle tilePulseCoroutine;
};

} // namespace HalvernCore::Match
