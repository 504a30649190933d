#pragma once

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/trackable.h"

#include <glm/vec2.hpp>

namespace engine::render {
class Camera;
}
namespace engine::ui {
class RectTransform;
}

/// A canvas element that stays over a world position: each frame it projects the followed node
/// through its camera into its canvas. A missing or destroyed node leaves it where it is.
class WorldBasedUIObject : public engine::Component {
public:
    bool isFollowingWorldTransform = true;
    /// The fraction of the canvas size taken off the projected point; (0.5, 0.5) puts canvas (0, 0)
    /// at the canvas centre.
    glm::vec2 ADJUST_MULT{0.5f, 0.5f};

    /// Follows `worldTransform`; nullptr stops following.
    void MatchToWorldTransform(engine::Node* worldTransform);
    engine::Node* followingWorldTransform() const { return _followingWorldTransform.Get(); }
    glm::vec2 viewportPos() const { return _viewportPos; }

    engine::ui::RectTransform* rectTransform() const;
    /// The rectangle of the nearest canvas among the parents.
    engine::ui::RectTransform* canvasRect() const;
    virtual engine::render::Camera* cameraTouse() const { return nullptr; }
    virtual void UpdatePosition();

protected:
    void LateUpdate() override { UpdatePosition(); }

    engine::Ref<engine::Node> _followingWorldTransform;
    glm::vec2 _viewportPos{0, 0};
    glm::vec2 _parentRectSize{0, 0};
};

/// A battle widget over a unit, seen through the battle camera.
class WorldBasedUIObject_RPG : public WorldBasedUIObject {
public:
    engine::render::Camera* cameraTouse() const override;
};

/// A base-building message over a building, seen through the base-building camera.
class WorldBasedUIObject_BaseBuilder : public WorldBasedUIObject {
public:
    engine::render::Camera* cameraTouse() const override;
};
