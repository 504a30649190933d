/*
 * Turns a storage fraction into one of three display states and pushes it, with the amount and
 * name, to whichever widgets are set.
 */
#include "game/base/resource_collection_ui.h"

#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

#include <algorithm>

void ResourceCollectionUI::UpdateDisplay(float fillPercent, int rawValue, const std::string& resourceName)
{
    // The state must be set before activeSprite() below, which uses it as an index: 0.4 gives
    // Filling and picture 1, while 1.3 gives Full and a bar clamped to 1.
    _displayState = fillPercent <= 0  ? ResourceDisplayState::Empty
                    : fillPercent < 1 ? ResourceDisplayState::Filling
                                      : ResourceDisplayState::Full;
    if (engine::ui::Image* icon = _collectResourceSprite.Get()) {
        icon->Node().SetActive(fillPercent > 0);
        if (const auto picture = activeSprite(); !picture.Empty())
            icon->SetSprite(engine::render::Textures::Sprite(picture.key));
    }
    if (_fillSlider)
        _fillSlider->SetFillAmount(std::clamp(fillPercent, 0.0f, 1.0f));
    if (_collectDisplayLabel)
        _collectDisplayLabel->SetText(std::to_string(rawValue));
    if (_collectLabel)
        _collectLabel->SetText(resourceName);
}
