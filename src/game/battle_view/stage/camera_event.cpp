/*
 * Turns authored camera data into points and picks among authored events. A relative position only
 * names its focus; the caller resolves that to a transform and base position before asking for the
 * offset point. Collections hand out pointers to their events, which may be null, so callers must
 * check.
 */
#include "game/battle_view/stage/camera_event.h"

#include "engine/assets/definition_loader.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

void CameraRelativePosition::InitializeAs(const CameraRelativePosition& source)
{
    _entityToFocus = source._entityToFocus;
    _focusOffset.InitializeAs(source._focusOffset);
}

glm::vec3 CameraRelativePosition::offsetPosition(const engine::Node* baseTransform, glm::vec3 basePosition) const
{
    const glm::vec3 forward = baseTransform ? baseTransform->Forward() : glm::vec3(0, 0, 1);
    const glm::vec3 right = baseTransform ? baseTransform->Right() : glm::vec3(1, 0, 0);
    const glm::vec3 up = baseTransform ? baseTransform->Up() : glm::vec3(0, 1, 0);
    const glm::vec3 offset =
        forward * _focusOffset._zOffset + right * _focusOffset._xOffset + up * _focusOffset._yOffset;
    // The magnitude scales all three axes: with no transform, offsets x 1 and z 2 at magnitude 3
    // move the base by (3, 0, 6).
    return basePosition + offset * _focusOffset._magnitude;
}

void CameraEvent::InitializeAs(const CameraEvent& source)
{
    // Copied field by field, so a field added to the event must be added here too.
    _debugName = source._debugName;
    _relativeFollowPosition.InitializeAs(source._relativeFollowPosition);
    _relativeLookPosition.InitializeAs(source._relativeLookPosition);
    _camMoveType = source._camMoveType;
    _camTransitionType = source._camTransitionType;
    _cameraLookSpeed = source._cameraLookSpeed;
    _cameraMoveSpeed = source._cameraMoveSpeed;
}

const CameraEventObject* CameraEventObjectCollection::randomCameraEventObject() const
{
    if (_collection.empty())
        return nullptr;
    // The upper bound is exclusive: three elements give 0, 1 or 2.
    const int index = engine::Rng().Range(0, static_cast<int>(_collection.size()));
    return _collection[static_cast<std::size_t>(index)].Get();
}

const CameraEventObject* CameraEventObjectCollection::CameraEventObject_ByIndex(int index) const
{
    if (index >= 0 && index < static_cast<int>(_collection.size()))
        return _collection[static_cast<std::size_t>(index)].Get();
    // Negative indices land here too: of three elements, 2 picks the last, while 3 or -1 draws at
    // random.
    return randomCameraEventObject();
}

void RegisterStageDefinitions(engine::assets::DefinitionLoader& loader)
{
    loader.Register<CameraEventObject>("CameraEventObject");
    loader.Register<CameraEventObjectCollection>("CameraEventObjectCollection");
}
