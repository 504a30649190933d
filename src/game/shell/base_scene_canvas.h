#pragma once

#include "game/core/ui/ui_listener_handler.h"

#include <string>

namespace engine {
class Node;
}

/// The base scene's canvas: the screens of its research and training centres and of the arena, each made from
/// its template the first time it is asked for. Only the arena's is opened so far.
class BaseSceneCanvas : public UIListenerHandler {
public:
    std::string researchCenterPrefab;
    engine::Ref<engine::Node> researchCenterCanvas;
    std::string trainingCenterPrefab;
    engine::Ref<engine::Node> trainingCenterCanvas;
    std::string arenaScenePrefab;
    engine::Ref<engine::Node> arenaCanvas;

    /// Makes the arena's screen at the origin when there is none yet, then shows it.
    void ArenaUI();
};
