/*
 * Switches a wave marker between its three looks and writes two plain text lines for testing.
 * WaveItem turns its groups on or off by state, while the two handler classes format a count and
 * put it in their text, if one is set.
 */
#include "game/battle_view/hud/wave_item.h"

#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/definitions/tile_type.h"

#include <fmt/format.h>

void WaveItem::InitValues(const HalvernCore::Match::TileType& displayElement)
{
    const auto sprite = engine::render::Textures::Sprite(displayElement.Sprite().key);
    for (const auto& icon : elementIcons)
        if (icon)
            icon->SetSprite(sprite);
    SetState(State::Inactive);
}

void WaveItem::SetState(State value)
{
    state = value;
    // Each group is on for one state alone, so leaving one unset just means that state has no
    // look.
    if (activeGroup)
        activeGroup->SetActive(value == State::Current);
    if (inactiveGroup)
        inactiveGroup->SetActive(value == State::Inactive);
    if (doneGroup)
        doneGroup->SetActive(value == State::Done);
}

std::string WaveHandlerUI::messageString(int current, int max) const
{
    // Turns the zero-based wave into a one-based one: 1 and 3 end in "2/3".
    return fmt::format("{} {}/{}", _stringBase, current + 1, max);
}

void WaveHandlerUI::OnWaveUpdate(int currentWave, int maxWaves)
{
    if (_text)
        _text->SetText(messageString(currentWave, maxWaves));
}

std::string TurnHandlerUI::messageString(int currentTurn) const
{
    // Printed as it comes, without the shift by one used for waves.
    return fmt::format(" Actors left: {}", currentTurn);
}

void TurnHandlerUI::OnTurnUpdate(int currentTurn)
{
    if (_text)
        _text->SetText(messageString(currentTurn));
}
