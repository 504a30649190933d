#include "game/battle_view/stage/animated_texture.h"

#include "engine/render/quad_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

#include <algorithm>
#include <cmath>

glm::vec2 animatedTexture::OffsetOf(int index, int columns, int rows)
{
    const glm::vec2 size{1.0f / static_cast<float>(columns), 1.0f / static_cast<float>(rows)};
    // An index past the last cell starts the sheet over, as a repeating texture would show it: the drawing
    // takes no texture coordinates outside the picture.
    index %= columns * rows;
    // The row is the number of whole columns passed, so sheets that are not square step right.
    const int row = index / columns;
    return {size.x * static_cast<float>(index % columns), 1 - size.y - size.y * static_cast<float>(row)};
}

void animatedTexture::Start()
{
    _uvTieX = std::max(_uvTieX, 1);
    _uvTieY = std::max(_uvTieY, 1);
    const int cells = _uvTieX * _uvTieY;
    _startIndex = cells > 1 ? engine::Rng().Range(0, cells - 1) : 0;
    _size = {1.0f / static_cast<float>(_uvTieX), 1.0f / static_cast<float>(_uvTieY)};
    _myRenderer = Node().Get<engine::render::QuadRenderer>();
    _startTime = engine::Time().Time();
    if (!_myRenderer)
        SetEnabled(false);
}

void animatedTexture::Update()
{
    if (!_myRenderer)
        return;
    const int cells = _uvTieX * _uvTieY;
    const auto steps = static_cast<long long>(std::floor((engine::Time().Time() - _startTime) * _fps));
    const int index = _startIndex + static_cast<int>(steps % cells);
    if (index == _lastIndex)
        return;
    // The index may pass the last cell by up to cells - 2; the sheet starts over.
    _myRenderer->offset = OffsetOf(index, _uvTieX, _uvTieY);
    _myRenderer->tiling = _size;
    _lastIndex = index;
}
