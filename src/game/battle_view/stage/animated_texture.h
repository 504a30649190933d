#pragma once

#include "engine/scene/component.h"
#include "engine/scene/trackable.h"

#include <glm/vec2.hpp>

namespace engine::render {
class QuadRenderer;
}

/// Steps the quad on its object through a sprite sheet of `_uvTieX` columns and `_uvTieY` rows,
/// read left to right and top to bottom, starting at a random cell.
class animatedTexture : public engine::Component {
public:
    int _uvTieX = 1;
    int _uvTieY = 1;
    float _fps = 10;

    /// The sheet offset of cell `index`; rows advance every `columns` cells.
    static glm::vec2 OffsetOf(int index, int columns, int rows);

protected:
    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::render::QuadRenderer> _myRenderer;
    glm::vec2 _size{1, 1};
    int _startIndex = 0;
    int _lastIndex = -1;
    double _startTime = 0;
};
