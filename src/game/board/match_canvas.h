#pragma once

#include "engine/events/multicast.h"
#include "engine/scene/component.h"

#include <string>

class CanvasGroupOverlay;
class UIAnimator;

namespace engine::ui {
class Text;
}

namespace HalvernCore::Match {
class TileType;
}

/// The board's canvas: the overlay that covers the board outside the player's turn, and the combo
/// banner.
class MatchCanvas : public engine::Component {
public:
    engine::Ref<CanvasGroupOverlay> _matchCanvasOverlay;
    /// Raised with the banner's combo index and the move's last matched type (or nullptr); the
    /// battle's combo banner shows it.
    engine::Event<int, const HalvernCore::Match::TileType*> onShowComboIndicator;

    static MatchCanvas* Instance();

    /// On at once; off after a second.
    void ToggleOverlay(bool val);
    /// Raises the banner and plays the combo sound of that index.
    void ShowComboIndicator(int comboCount, const HalvernCore::Match::TileType* tileType);

protected:
    void Awake() override;
    void OnDestroy() override;
};

/// A label that shows a prefix and a value, with an animation to play when it changes.
class MatchComboLabel : public engine::Component {
public:
    std::string _prefix;
    engine::Ref<engine::ui::Text> _text;
    engine::Ref<UIAnimator> _animationEffects;

    void SetText(const std::string& val);
    /// Plays the animations from their start, however often it is called.
    void PlayAnimation();
};

/// Counts the live board tiles of one type (the same type, not a matching one).
class SpawnedTileViewer : public engine::Component {
public:
    /// The board's tile pool ("TilePool" when unset).
    std::string _spawnPool = "TilePool";

    static SpawnedTileViewer* Instance();
    int GetTilesOfType(const HalvernCore::Match::TileType* tileType) const;

protected:
    void Awake() override;
    void OnDestroy() override;
};
