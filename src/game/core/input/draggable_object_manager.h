#pragma once

#include "engine/events/multicast.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

#include <glm/vec3.hpp>
#include <map>
#include <string>
#include <string_view>

namespace engine::render {
class Camera;
}

/// Turns pointer and touch input into three hold broadcasts after each frame's updates: started,
/// executing and ended, with the pointer's screen position. A second finger ends a hold, and so
/// does every scene load. One lives per game, across scenes; dragged elements ride under it.
class DraggableObjectManager : public engine::Component {
public:
    engine::Event<glm::vec3> _onMouseHoldStarted;
    engine::Event<glm::vec3> _onMouseHoldExecuting;
    engine::Event<glm::vec3> _onMouseHoldEnded;

    /// The live manager: the one found in the loaded scenes, or one made from the template
    /// "DraggableObjectManager" (a bare object when no such template is registered).
    static DraggableObjectManager& Instance();
    /// The live manager, without making one.
    static DraggableObjectManager* Live();

    /// Moves `node` under the manager, keeping where it is on screen.
    void AddToDraggableCanvas(engine::Node& node) { node.SetParent(&Node(), true); }

    /// Stores or replaces the drag camera under `camID`.
    void AddCamera(const std::string& camID, engine::render::Camera& camera);
    /// The camera under `camID` while its object is itself active; none otherwise.
    engine::render::Camera* GetCamera(std::string_view camID) const;

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    std::map<std::string, engine::Ref<engine::render::Camera>, std::less<>> dragCameraList;

    void SceneLoaded(engine::Scene& scene, engine::LoadMode mode);
};
