/*
 * Moves a card's effect between the card and a shared layer as the card scrolls. Awake looks up
 * the card, camera and layer once; LateUpdate tests the card's position and gives MoveUnder the
 * parent to use.
 */
#include "game/battle_view/fx/card_viewer_vfx.h"

#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

#include <glm/common.hpp>

namespace {
// The search goes through components, so a tagged node without any is not found; the first match
// is kept.
engine::Node* TaggedNode(std::string_view tag)
{
    engine::Node* found = nullptr;
    engine::World::Current().ForEachComponent([&](engine::Component& c) {
        if (!found && c.Node().HasTag(tag))
            found = &c.Node();
    });
    return found;
}
} // namespace

void CardViewerVFX::Awake()
{
    // Remembered now, because the node's parent becomes the effect layer once the effect is shown.
    _parent = Node().Parent();
    for (engine::render::Camera* camera : engine::render::Camera::AllByDepth())
        if (camera->Node().HasTag("SafeAreaCamera"))
            _camera = camera;
    _FXPanel = TaggedNode("FX");
    for (const auto& child : Node().Children())
        _childFX.emplace_back(child.get());
}

void CardViewerVFX::LateUpdate()
{
    const engine::render::Camera* camera = _camera.Get();
    engine::Node* parent = _parent.Get();
    if (!camera || !parent)
        return;
    // Only the sideways position counts: 0 is the view's left edge, 1 its right.
    const float x = camera->WorldToViewportPoint(parent->Position()).x;
    if (x < 0 || x > 1)
        MoveUnder(parent, false);
    else
        MoveUnder(_FXPanel ? _FXPanel.Get() : parent, true);
}

void CardViewerVFX::MoveUnder(engine::Node* parent, bool show)
{
    if (Node().Parent() != parent)
        Node().SetParent(parent, true);
    for (const auto& child : _childFX)
        if (child)
            child->SetActive(show);
    _shown = show;
    // Centred on the camera's line of sight, at the card's height.
    glm::vec3 p = Node().Position();
    p.x = _camera ? _camera->Node().Position().x : 0;
    p.z = 0;
    Node().SetPosition(p);
    Node().SetRotation(glm::quat(1, 0, 0, 0));
    Node().SetLocalScale(glm::abs(Node().LocalScale()));
}
