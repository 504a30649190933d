/*
 * Carries the battle scene's objects from the tutorial director down to the components that mask,
 * gate and look them up. The director's wide record is narrowed by explicit constructors into one
 * record each for the visual masker, the touch masker and the instance fetcher. The two masker
 * records are narrowed once more for the interface half, while the board half has plain one-member
 * records without a constructor. The constructors copy references and check nothing, so an empty
 * reference travels on to the end of the chain. Whoever receives a record therefore has to test a
 * reference before using it.
 */
#pragma once

#include "engine/flow/value.h"
#include "engine/scene/trackable.h"

namespace engine {
// Names are enough here because the records only hold references to these types; a source file
// that calls into one includes its full header itself.
class Node;
namespace render {
class Camera;
}
namespace ui {
class Canvas;
class RectTransform;
} // namespace ui
} // namespace engine

namespace HalvernCore::Match {
class HintReceiver;
class MatchGrid;
class MatchGridTileSpawner;
class MatchGridTouchHandlerSwipe;
} // namespace HalvernCore::Match

// These types live in the global namespace, so their declarations must stay outside the namespaces
// around them.
class EnemyPartyDisplay;
class PickableButton;
class PickableToggle;
class PlayerPartyDisplay;
class RPGGameManager;

namespace KTR::Tutorials {

/// The battle scene's objects that the battle tutorial's components point at. The scene owns them;
/// the director hands each component the smaller record it needs.
struct GameplayTutorialDirectorInitData {
    engine::Ref<engine::ui::Canvas> RpgCanvas;
    engine::Ref<engine::ui::Canvas> MainCanvas;
    engine::Ref<::RPGGameManager> RpgGameManager;
    // The leading colons are needed where a member has the same name as its type: inside the
    // struct the plain name would mean the member.
    engine::Ref<::PlayerPartyDisplay> PlayerPartyDisplay;
    engine::Ref<::EnemyPartyDisplay> EnemyPartyDisplay;
    engine::Ref<PickableButton> AffinityChart;
    engine::Ref<HalvernCore::Match::MatchGrid> MatchGrid;
    engine::Ref<HalvernCore::Match::MatchGridTouchHandlerSwipe> MatchGridTouchHandlerSwipe;
    // None of the three cameras is copied by the constructors below, so they are reached through
    // this full record only.
    engine::Ref<engine::render::Camera> GridCamera;
    engine::Ref<engine::render::Camera> RpgCamera;
    engine::Ref<engine::render::Camera> SystemCamera;
    engine::Ref<HalvernCore::Match::MatchGridTileSpawner> MatchGridTileSpawer;
    engine::Ref<engine::ui::RectTransform> ManaPoolRect;
    /// Not filled by the initializer; nothing reads it.
    engine::flow::TemplateRef FsmTemplate;
    // Stays in the full record like the cameras; no smaller record takes it.
    engine::Ref<HalvernCore::Match::HintReceiver> HintReceiver;
    /// Children: the enemies' health bars, one a slot, in slot order.
    engine::Ref<engine::Node> EnemyHpRoot;
    /// Children: the enemies' element and countdown badges, one a slot, in slot order.
    engine::Ref<engine::Node> EnemyAffinityRoot;
    engine::Ref<PickableToggle> AutoToggle;
    engine::Ref<PickableButton> PauseButton;
};

// Holds what both visual halves need: the grid is for the board mask, the rest is for the
// interface mask. The touch handler and the game manager are left out, since drawing a mask needs
// no input gate.
struct GameplayVisualMaskerInitData {
    engine::Ref<engine::ui::Canvas> RpgCanvas;
    engine::Ref<::PlayerPartyDisplay> PlayerPartyDisplay;
    engine::Ref<::EnemyPartyDisplay> EnemyPartyDisplay;
    engine::Ref<HalvernCore::Match::MatchGrid> MatchGrid;
    engine::Ref<PickableButton> AffinityChart;
    engine::Ref<engine::ui::RectTransform> ManaPoolRect;
    engine::Ref<engine::Node> EnemyHpRoot;
    engine::Ref<engine::Node> EnemyAffinityRoot;
    engine::Ref<PickableToggle> AutoToggle;
    engine::Ref<PickableButton> PauseButton;

    // Has to be spelled out, because declaring the constructor below removes the implicit default
    // one.
    GameplayVisualMaskerInitData() = default;
    // Explicit, so a wide record is never narrowed silently in a call. A member added to the
    // struct must also be added to this list, or it stays empty without a compile error.
    explicit GameplayVisualMaskerInitData(const GameplayTutorialDirectorInitData& d)
        : RpgCanvas(d.RpgCanvas), PlayerPartyDisplay(d.PlayerPartyDisplay), EnemyPartyDisplay(d.EnemyPartyDisplay),
          MatchGrid(d.MatchGrid), AffinityChart(d.AffinityChart), ManaPoolRect(d.ManaPoolRect),
          EnemyHpRoot(d.EnemyHpRoot), EnemyAffinityRoot(d.EnemyAffinityRoot), AutoToggle(d.AutoToggle),
          PauseButton(d.PauseButton)
    {
    }
};

// Holds the owners of the pick gates in place of the things that are drawn over. The mana pool is
// absent because it has no touch gate.
struct GameplayTouchMaskerInitData {
    engine::Ref<::RPGGameManager> RpgGameManager;
    engine::Ref<::PlayerPartyDisplay> PlayerPartyDisplay;
    engine::Ref<::EnemyPartyDisplay> EnemyPartyDisplay;
    engine::Ref<HalvernCore::Match::MatchGridTouchHandlerSwipe> MatchGridTouchHandlerSwipe;
    engine::Ref<PickableButton> AffinityChart;
    engine::Ref<engine::Node> EnemyHpRoot;
    engine::Ref<engine::Node> EnemyAffinityRoot;
    engine::Ref<PickableToggle> AutoToggle;
    engine::Ref<PickableButton> PauseButton;

    GameplayTouchMaskerInitData() = default;
    explicit GameplayTouchMaskerInitData(const GameplayTutorialDirectorInitData& d)
        : RpgGameManager(d.RpgGameManager), PlayerPartyDisplay(d.PlayerPartyDisplay),
          EnemyPartyDisplay(d.EnemyPartyDisplay), MatchGridTouchHandlerSwipe(d.MatchGridTouchHandlerSwipe),
          AffinityChart(d.AffinityChart), EnemyHpRoot(d.EnemyHpRoot), EnemyAffinityRoot(d.EnemyAffinityRoot),
          AutoToggle(d.AutoToggle), PauseButton(d.PauseButton)
    {
    }
};

// The visual masker's record without the grid. It is built from that record and not from the
// director's, so a new reference must pass through both constructors to get here: the pause
// button, for example, goes from the director's record to the visual masker's and then to this
// one.
struct RpgSegmentVisualMaskerInitData {
    engine::Ref<engine::ui::Canvas> RpgCanvas;
    engine::Ref<::PlayerPartyDisplay> PlayerPartyDisplay;
    engine::Ref<::EnemyPartyDisplay> EnemyPartyDisplay;
    engine::Ref<PickableButton> AffinityChart;
    // The cut-out for the mana pool element is laid over this rectangle.
    engine::Ref<engine::ui::RectTransform> ManaPoolRect;
    engine::Ref<engine::Node> EnemyHpRoot;
    engine::Ref<engine::Node> EnemyAffinityRoot;
    engine::Ref<PickableToggle> AutoToggle;
    engine::Ref<PickableButton> PauseButton;

    RpgSegmentVisualMaskerInitData() = default;
    explicit RpgSegmentVisualMaskerInitData(const GameplayVisualMaskerInitData& d)
        : RpgCanvas(d.RpgCanvas), PlayerPartyDisplay(d.PlayerPartyDisplay), EnemyPartyDisplay(d.EnemyPartyDisplay),
          AffinityChart(d.AffinityChart), ManaPoolRect(d.ManaPoolRect), EnemyHpRoot(d.EnemyHpRoot),
          EnemyAffinityRoot(d.EnemyAffinityRoot), AutoToggle(d.AutoToggle), PauseButton(d.PauseButton)
    {
    }
};

// The touch masker's record without the swipe handler, which goes to the board half.
struct RpgSegmentTouchMaskerInitData {
    engine::Ref<::RPGGameManager> RpgGameManager;
    engine::Ref<::PlayerPartyDisplay> PlayerPartyDisplay;
    // The order of this display's instances decides which slot, and so which element, an enemy
    // answers to.
    engine::Ref<::EnemyPartyDisplay> EnemyPartyDisplay;
    engine::Ref<PickableButton> AffinityChart;
    engine::Ref<engine::Node> EnemyHpRoot;
    engine::Ref<engine::Node> EnemyAffinityRoot;
    engine::Ref<PickableToggle> AutoToggle;
    engine::Ref<PickableButton> PauseButton;

    RpgSegmentTouchMaskerInitData() = default;
    explicit RpgSegmentTouchMaskerInitData(const GameplayTouchMaskerInitData& d)
        : RpgGameManager(d.RpgGameManager), PlayerPartyDisplay(d.PlayerPartyDisplay),
          EnemyPartyDisplay(d.EnemyPartyDisplay), AffinityChart(d.AffinityChart), EnemyHpRoot(d.EnemyHpRoot),
          EnemyAffinityRoot(d.EnemyAffinityRoot), AutoToggle(d.AutoToggle), PauseButton(d.PauseButton)
    {
    }
};

// An aggregate, so it is filled with braces from a single reference.
struct MatchSegmentVisualMaskerInitData {
    // Gives the board mask its parent node, the tile at a point and that tile's world position.
    engine::Ref<HalvernCore::Match::MatchGrid> MatchGrid;
};

struct MatchSegmentTouchMaskerInitData {
    // Owner of the pick event that the board's touch gate joins and later leaves.
    engine::Ref<HalvernCore::Match::MatchGridTouchHandlerSwipe> MatchGridTouchHandlerSwipe;
};

// Has the same references as the visual masker's record except the canvas, but is taken straight
// from the director's record.
struct GameplayInstanceFetcherInitData {
    engine::Ref<HalvernCore::Match::MatchGrid> MatchGrid;
    engine::Ref<::EnemyPartyDisplay> EnemyPartyDisplay;
    engine::Ref<::PlayerPartyDisplay> PlayerPartyDisplay;
    engine::Ref<PickableButton> AffinityChart;
    engine::Ref<engine::ui::RectTransform> ManaPoolRect;
    engine::Ref<engine::Node> EnemyHpRoot;
    engine::Ref<engine::Node> EnemyAffinityRoot;
    engine::Ref<PickableToggle> AutoToggle;
    engine::Ref<PickableButton> PauseButton;

    GameplayInstanceFetcherInitData() = default;
    explicit GameplayInstanceFetcherInitData(const GameplayTutorialDirectorInitData& d)
        : MatchGrid(d.MatchGrid), EnemyPartyDisplay(d.EnemyPartyDisplay), PlayerPartyDisplay(d.PlayerPartyDisplay),
          AffinityChart(d.AffinityChart), ManaPoolRect(d.ManaPoolRect), EnemyHpRoot(d.EnemyHpRoot),
          EnemyAffinityRoot(d.EnemyAffinityRoot), AutoToggle(d.AutoToggle), PauseButton(d.PauseButton)
    {
    }
};

} // namespace KTR::Tutorials
