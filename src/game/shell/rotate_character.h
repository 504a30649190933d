#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_event.h"

#include <glm/vec3.hpp>

/// Turns its object about the world's up axis while the pointer drags over it: a drag across the whole screen
/// counts 36 units of movement, each turning `rotSpeed` degrees against the drag. When enabled, and eased back
/// once a drag ends, the object faces `_defaultRotation` (Euler degrees).
class RotateCharacter : public engine::Component,
                        public engine::ui::BeginDragHandler,
                        public engine::ui::DragHandler,
                        public engine::ui::EndDragHandler {
public:
    static constexpr float movementPerScreenWidth = 36;
    static constexpr float returnSeconds = 0.35f;

    float rotSpeed = 5;
    glm::vec3 _defaultRotation{0};

    void OnBeginDrag(engine::ui::PointerEventData& data) override;
    void OnDrag(engine::ui::PointerEventData& data) override;
    void OnEndDrag(engine::ui::PointerEventData& data) override;

protected:
    void OnEnable() override;

private:
    engine::anim::Tween turnBack;
};
