#pragma once

#include "engine/scene/component.h"

namespace engine {
class Pool;
}

/// The topmost canvas that every pooled popup box is drawn on; it owns their pool.
class PopupCanvas : public engine::Component {
public:
    static constexpr const char* templateName = "PopupCanvas";

    engine::Ref<engine::Pool> _spawnPool;

    /// The canvas in use: the one remembered, else the first found in the loaded scenes, else one
    /// made from the template "PopupCanvas" in the active scene. It dies with its scene.
    static PopupCanvas& Instance();
    engine::Pool& GetSpawnPool() const;
};
