#pragma once

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/scene/trackable.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

class LevelSelectNodeGenerator;
class MouseInputDelta;

/// The camera of an older 3D map: it takes the pointer's drags while allowed, and runs one move
/// at a time toward a node.
class LevelSelectCamera : public engine::Component {
public:
    /// Drags shorter than this, in screen pixels, are jitter.
    static constexpr float minimumDrag = 15;

    float _mouseSensitivity = 1;
    float _lerpTime = 0.25f;
    glm::vec3 _offset{0};
    glm::vec3 _startPos{0};
    engine::Ref<LevelSelectNodeGenerator> _levelGenerator;
    engine::Ref<MouseInputDelta> _mouseInputDelta;
    float cameraLerpVal_X = 0;
    float cameraLerpVal_Z = 0;

    /// Listens to the pointer's drags and allows movement.
    void Initialize();
    void SetCameraMoveable(bool val) { _allowCameramovement = val; }
    bool IsCameraMoveable() const { return _allowCameramovement; }
    /// A drag stops the running move and leads the camera by the drag's direction.
    void MouseDelta_MoveCamera(glm::vec2 mouseDelta);
    /// Starts a move toward a node in place of the running one.
    void MoveToNode(const engine::Node& node);
    void TryToStop_MoveRoutine() { activeMoveRoutine.Stop(); }
    bool IsMoving() const { return activeMoveRoutine.Running(); }

private:
    void OnDestroy() override;
    engine::Routine MoveRoutine();

    bool _allowCameramovement = false;
    engine::RoutineSlot activeMoveRoutine;
};
