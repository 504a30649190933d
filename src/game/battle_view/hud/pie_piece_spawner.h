#pragma once

#include "engine/math/color.h"
#include "engine/scene/routine.h"
#include "game/battle_view/hud/world_based_ui_object.h"
#include "game/core/animation/lerp_routine_data.h"

#include <string>
#include <vector>

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

/// One slice of a pie counter: a radial fill of its share of the circle that grows to full when
/// shown and shrinks to nothing when hidden, from wherever it stands.
class PiePiece : public engine::Component {
public:
    enum class PiePieceState { Hidden = 0, Shown = 1 };

    /// Its duration is the length of a fill change.
    LerpRoutineData _lerpData{0.2f};
    engine::Ref<engine::ui::Image> _img;

    PiePieceState State() const { return _state; }
    float baseFillValue() const { return _baseFillValue; }
    float localFillModifier() const { return _localFillModifier; }
    float actualFillValue() const { return _baseFillValue * _localFillModifier; }

    void Initialize(float fillValue, engine::Color color);
    void Show();
    void Hide();
    /// Moves the slice's fill from where it is to `targetFill` (0 hidden, 1 shown).
    void NewFill(float targetFill);

private:
    engine::Routine Fill(float targetFill);
    void ShowFill();

    PiePieceState _state = PiePieceState::Hidden;
    float _baseFillValue = 1;
    float _localFillModifier = 1;
    engine::RoutineSlot _fillCoroutine;
};

/// A pie counter over a point of the battle: `_totalPieces` slices around a circle, of which
/// `_shownPieces` are lit, counted round from the slice opposite the top, and the count itself
/// in the middle.
class PiePieceSpawner : public WorldBasedUIObject_RPG {
public:
    /// The slice template; it carries a PiePiece.
    std::string _piePiecePrefab = "PiePiece";
    /// Slices are made under this node; its own node when unset.
    engine::Ref<engine::Node> _parent;
    int directionMod = -1;
    engine::Ref<engine::ui::Text> _shownPiecesLabel;

    int totalPieces() const { return _totalPieces; }
    int shownPieces() const { return _shownPieces; }
    float fillAmount() const { return _totalPieces > 0 ? 1.0f / static_cast<float>(_totalPieces) : 0; }
    const std::vector<engine::Ref<PiePiece>>& piePieceInstances() const { return _piePieceInstances; }

    /// Makes the slices anew and lights `startingPieces` of them.
    void Initialize(int totalPieces, int startingPieces, engine::Color activeColor);
    void IncrementPieces();
    void DecrementPieces();
    /// Sets the number of lit slices (not of slices).
    void SetTotalPieces(int newVal);
    void UpdateUI();
    void ShowAllPieces();
    void HideAllPieces();
    void ShowCurrentPieces();
    void ShowCurrentPieces_Clockwise();

private:
    void SpawnPieces();
    /// Lights `_shownPieces` slices counting back from `first`, round the circle.
    void ShowFrom(int first);

    int _totalPieces = 0;
    int _shownPieces = 0;
    engine::Color _activeColor = engine::Color::White();
    std::vector<engine::Ref<PiePiece>> _piePieceInstances;
};
