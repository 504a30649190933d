#pragma once

#include "engine/scene/component.h"

#include <glm/vec2.hpp>

namespace engine::ui {
class RectTransform;
}

namespace Brelvik::Tavorin {

/// Keeps one edge of a UI element against a neighbouring element, `offset` units apart, and
/// moves the edge into the neighbour's place while the neighbour is hidden.
class AnchorChain : public engine::Component {
public:
    enum class Direction { Up = 0, Down = 1, Left = 2, Right = 3 };

    Direction direction = Direction::Left;
    float offset = 0;
    /// Lays out again in any frame in which the neighbour was shown or hidden.
    bool refreshOnUpdate = false;
    engine::Ref<engine::ui::RectTransform> rectTransform;
    engine::Ref<engine::ui::RectTransform> chainLink;

    glm::vec2 OffsetMin() const;
    void SetOffsetMin(glm::vec2 value);
    glm::vec2 OffsetMax() const;
    void SetOffsetMax(glm::vec2 value);

    void RefreshLayout();
    /// Logs the offsets as "(left,bottom) (right,top)".
    void Test() const;

protected:
    void Awake() override;
    void OnEnable() override { RefreshLayout(); }
    void Update() override;

private:
    bool chainLinkWasActive = false;
};

} // namespace Brelvik::Tavorin
