/*
 * Picks a life bar's colour from the percentage of life left.
 */
#include "game/data/definitions/character_health_color_data.h"

#include <spdlog/spdlog.h>

engine::Color CharacterHealthColorData::GetHealthColor(float hpPercent) const
{
    // With ranges 0 to 50 and 50 to 100, exactly 50 takes whichever is listed first.
    for (const HealthColorData& range : _data)
        if (range.IsValueWithinRange(hpPercent))
            return range._color.ToColor();
    spdlog::info("{} Could not be found in any of the color ranges", hpPercent);
    return {0, 0, 0, 1};
}
