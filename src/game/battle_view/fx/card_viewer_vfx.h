#pragma once

#include "engine/scene/component.h"

#include <vector>

namespace engine::render {
class Camera;
}

/// An effect that belongs to a card in a scrolling viewer: while its card is in view of the
/// camera tagged "SafeAreaCamera" it plays from the screen's effect layer (the node tagged "FX"),
/// centred on that camera's line of sight, and when the card scrolls off the sides it goes back
/// under the card and hides.
class CardViewerVFX : public engine::Component {
public:
    float _fade = 0;

    bool shown() const { return _shown; }

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void MoveUnder(engine::Node* parent, bool show);

    engine::Ref<engine::Node> _parent;
    engine::Ref<engine::render::Camera> _camera;
    engine::Ref<engine::Node> _FXPanel;
    std::vector<engine::Ref<engine::Node>> _childFX;
    bool _shown = false;
};
