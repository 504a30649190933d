#pragma once

#include "engine/assets/data_asset.h"

#include <boost/describe/enum.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

namespace engine {
class Node;
}

/// What a camera point is placed relative to.
enum class CameraFocus { Attacker = 0, Defender = 1, AttackerParty = 2, DefenderParty = 3, Null = 4 };
BOOST_DESCRIBE_ENUM(CameraFocus, Attacker, Defender, AttackerParty, DefenderParty, Null)

/// `Gradual` glides over a second, `Instant` over a hundredth of one.
enum class CameraMoveType { Instant = 0, Gradual = 1 };
BOOST_DESCRIBE_ENUM(CameraMoveType, Instant, Gradual)

/// Kept with each event for its authors; the camera does not act on it.
enum class CamTransitionType { Fade = 0, DontFade = 1 };
BOOST_DESCRIBE_ENUM(CamTransitionType, Fade, DontFade)

/// How far along a focus's right, up and forward axes a point lies, times a magnitude.
struct CameraFocusOffset {
    float _xOffset = 0;
    float _yOffset = 0;
    float _zOffset = 0;
    float _magnitude = 1;

    float xOffset() const { return _xOffset; }
    float yOffset() const { return _yOffset; }
    float zOffset() const { return _zOffset; }
    float magnitude() const { return _magnitude; }
    void InitializeAs(const CameraFocusOffset& source) { *this = source; }
};
BOOST_DESCRIBE_STRUCT(CameraFocusOffset, (), (_xOffset, _yOffset, _zOffset, _magnitude))

/// A point given by a focus and an offset from it.
struct CameraRelativePosition {
    CameraFocus _entityToFocus = CameraFocus::Null;
    CameraFocusOffset _focusOffset;

    CameraFocus entityToFocus() const { return _entityToFocus; }
    const CameraFocusOffset& focusOffset() const { return _focusOffset; }
    void InitializeAs(const CameraRelativePosition& source);
    /// `basePosition` moved by the offset along the world axes of `baseTransform`; with no
    /// transform the axes are the world's own.
    glm::vec3 offsetPosition(const engine::Node* baseTransform, glm::vec3 basePosition) const;
};
BOOST_DESCRIBE_STRUCT(CameraRelativePosition, (), (_entityToFocus, _focusOffset))

/// Where the camera should stand and what it should look at, each relative to a focus.
struct CameraEvent {
    std::string _debugName;
    CameraRelativePosition _relativeFollowPosition;
    CameraRelativePosition _relativeLookPosition;
    CameraMoveType _camMoveType = CameraMoveType::Gradual;
    CamTransitionType _camTransitionType = CamTransitionType::DontFade;
    float _cameraLookSpeed = 1;
    float _cameraMoveSpeed = 1;

    const std::string& debugName() const { return _debugName; }
    const CameraRelativePosition& relativeFollowPosition() const { return _relativeFollowPosition; }
    const CameraRelativePosition& relativeLookPosition() const { return _relativeLookPosition; }
    CameraMoveType camMoveType() const { return _camMoveType; }
    CamTransitionType camTransitionType() const { return _camTransitionType; }
    float cameraLookSpeed() const { return _cameraLookSpeed; }
    float cameraMoveSpeed() const { return _cameraMoveSpeed; }
    void InitializeAs(const CameraEvent& source);
};
BOOST_DESCRIBE_STRUCT(CameraEvent, (),
                      (_debugName, _relativeFollowPosition, _relativeLookPosition, _camMoveType, _camTransitionType,
                       _cameraLookSpeed, _cameraMoveSpeed))

/// An authored camera event: content/definitions/battle_camera.json holds the battle's presets.
class CameraEventObject : public engine::assets::DataAsset {
public:
    CameraEvent _data;

    const CameraEvent& data() const { return _data; }

    BOOST_DESCRIBE_CLASS(CameraEventObject, (engine::assets::DataAsset), (_data), (), ())
};

/// Several camera events, one of which a unit's animation picks.
class CameraEventObjectCollection : public engine::assets::DataAsset {
public:
    std::vector<engine::assets::DefinitionRef<CameraEventObject>> _collection;

    /// An element at a uniformly random index; none for an empty collection.
    const CameraEventObject* randomCameraEventObject() const;
    /// The element at `index`, or a random one when `index` is at or beyond the length.
    const CameraEventObject* CameraEventObject_ByIndex(int index) const;

    BOOST_DESCRIBE_CLASS(CameraEventObjectCollection, (engine::assets::DataAsset), (_collection), (), ())
};

namespace engine::assets {
class DefinitionLoader;
}

/// Registers the stage's definition types (camera events and their collections).
void RegisterStageDefinitions(engine::assets::DefinitionLoader& loader);
