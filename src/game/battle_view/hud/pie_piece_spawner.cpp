/*
 * Draws a counter as a ring of radial slices that grow and shrink. A change of the count ends in
 * UpdateUI, which hides the slices and then shows the lit ones, chosen by ShowFrom. A slice keeps
 * its own state and runs one Fill at a time, so Show right after Hide replaces the shrinking with
 * growth from where the slice stands. The spawner's Initialize clamps both counts before it
 * spawns, because the slices' share and rotation come from the total.
 */
#include "game/battle_view/hud/pie_piece_spawner.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/gtc/quaternion.hpp>
#include <spdlog/spdlog.h>

// --- PiePiece ---

void PiePiece::Initialize(float fillValue, engine::Color color)
{
    // A new slice has a modifier of 1, so it is drawn at its full share at once and an unlit one
    // then shrinks away.
    _state = PiePieceState::Shown;
    _baseFillValue = fillValue;
    if (_img)
        _img->SetColor(color);
    ShowFill();
}

void PiePiece::Show()
{
    if (_state == PiePieceState::Shown)
        return;
    _state = PiePieceState::Shown;
    NewFill(1);
}

void PiePiece::Hide()
{
    if (_state == PiePieceState::Hidden)
        return;
    _state = PiePieceState::Hidden;
    NewFill(0);
}

void PiePiece::NewFill(float targetFill)
{
    // Fill runs only while lerpStep is below 1, and a finished change leaves it at 1 or more, so
    // it is rewound before the restart.
    _lerpData.Reinit();
    _fillCoroutine.Restart(this, Fill(targetFill));
}

void PiePiece::ShowFill()
{
    if (_img)
        _img->SetFillAmount(actualFillValue());
}

engine::Routine PiePiece::Fill(float targetFill)
{
    const float from = _localFillModifier;
    while (_lerpData.lerpStep < 1) {
        // A change of no length lands at once, also while the game is paused.
        if (_lerpData.duration <= 0)
            _lerpData.Finish();
        else
            _lerpData.UpdateValues();
        // Going from 1 to 0, a step of 0.25 gives 0.75; a slice of a quarter circle is then drawn
        // at 0.1875.
        _localFillModifier = glm::mix(from, targetFill, std::clamp(_lerpData.lerpStep, 0.0f, 1.0f));
        ShowFill();
        if (_lerpData.lerpStep < 1)
            co_await engine::NextFrame{};
    }
}

// --- PiePieceSpawner ---

void PiePieceSpawner::Initialize(int totalPieces, int startingPieces, engine::Color activeColor)
{
    _totalPieces = std::max(totalPieces, 0);
    _shownPieces = std::clamp(startingPieces, 0, _totalPieces);
    _activeColor = activeColor;
    SpawnPieces();
    UpdateUI();
}

void PiePieceSpawner::SpawnPieces()
{
    for (const auto& piece : _piePieceInstances)
        if (piece)
            piece->Node().Destroy();
    _piePieceInstances.clear();
    if (_totalPieces > 0 && !engine::World::HasTemplate(_piePiecePrefab)) {
        spdlog::error("[PiePieceSpawner] No slice template {}", _piePiecePrefab);
        return;
    }
    engine::Node* parent = _parent ? _parent.Get() : &Node();
    for (int k = 0; k < _totalPieces; ++k) {
        // Four slices stand at 0, 90, 180 and 270 degrees, each with a share of 1/4.
        const float nextZRotation = 360.0f / static_cast<float>(_totalPieces) * static_cast<float>(k);
        engine::Node& slice = engine::World::Current().Instantiate(_piePiecePrefab, parent);
        slice.SetActive(true);
        slice.SetName(std::to_string(k));
        slice.SetLocalScale(1);
        slice.SetLocalRotation(glm::angleAxis(glm::radians(nextZRotation), glm::vec3(0, 0, 1)));
        auto* piece = slice.Get<PiePiece>();
        if (!piece)
            piece = &slice.Add<PiePiece>();
        piece->Initialize(fillAmount(), _activeColor);
        _piePieceInstances.emplace_back(piece);
    }
}

// Lit slices must stay between none and all: a count beyond would light slices that do not exist.
void PiePieceSpawner::IncrementPieces()
{
    SetTotalPieces(_shownPieces + 1);
}

void PiePieceSpawner::DecrementPieces()
{
    SetTotalPieces(_shownPieces - 1);
}

void PiePieceSpawner::SetTotalPieces(int newVal)
{
    _shownPieces = std::clamp(newVal, 0, _totalPieces);
    UpdateUI();
}

void PiePieceSpawner::UpdateUI()
{
    HideAllPieces();
    ShowCurrentPieces_Clockwise();
    if (_shownPiecesLabel)
        _shownPiecesLabel->SetText(std::to_string(_shownPieces));
}

void PiePieceSpawner::HideAllPieces()
{
    for (const auto& piece : _piePieceInstances)
        if (piece)
            piece->Hide();
}

void PiePieceSpawner::ShowAllPieces()
{
    for (const auto& piece : _piePieceInstances)
        if (piece)
            piece->Show();
}

namespace {
/// Half the slices, rounded to the nearest whole number with halves to the even one.
int Half(int n)
{
    // 5 slices give 2.5 and so 2; 7 give 3.5 and so 4.
    return static_cast<int>(std::nearbyint(static_cast<float>(n) * 0.5f));
}
} // namespace

void PiePieceSpawner::ShowCurrentPieces_Clockwise()
{
    // With 8 slices and directionMod -1 the start is 12, which wraps to slice 4 at 180 degrees;
    // three lit slices are 4, 3 and 2.
    ShowFrom(_totalPieces - Half(_totalPieces) * directionMod);
}

void PiePieceSpawner::ShowCurrentPieces()
{
    // One slice before the clockwise start when directionMod is -1: 8 slices give 11, which wraps
    // to 3.
    ShowFrom(_totalPieces - directionMod * (Half(_totalPieces) - 1));
}

void PiePieceSpawner::ShowFrom(int first)
{
    const int n = _totalPieces;
    if (n <= 0)
        return;
    // The % operator keeps a negative sign, hence the added n: with 4 slices, -1 gives 3. As
    // _shownPieces never exceeds n, no slice is picked twice.
    for (int i = 0; i < _shownPieces; ++i) {
        // Any start wraps onto the circle, so no count of lit slices reads past the list.
        const int index = ((first - i) % n + n) % n;
        if (auto* piece = _piePieceInstances[static_cast<std::size_t>(index)].Get())
            piece->Show();
    }
}
