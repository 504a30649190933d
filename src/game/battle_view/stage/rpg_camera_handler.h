#pragma once

#include "engine/scene/component.h"
#include "engine/scene/trackable.h"
#include "game/battle_view/stage/camera_event.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <optional>

class EntityContainer;
class EntityContainerMaster;

/// The battle camera's director: applies camera events, each placing the camera and its look
/// point relative to a focus resolved from the current attack and whose turn it is. An event's
/// target is computed once, when it is applied; the camera glides there and does not follow.
class RPGCameraHandler : public engine::Component {
public:
    enum class ActiveTurn { Enemy = 0, Player = 1, Null = 2 };

    static RPGCameraHandler* Instance();

    bool _allowCharacterCameraEvents = true;
    bool _allowSystemCameraEvents = true;
    const CameraEventObject* _preset_Default = nullptr;
    const CameraEventObject* _preset_Default_Snap = nullptr;
    const CameraEventObject* _preset_Aerial = nullptr;
    const CameraEventObject* _preset_Aerial_Snap = nullptr;
    engine::Ref<EntityContainerMaster> _allCharContainer;
    engine::Ref<EntityContainer> _playerCharacterContainer;
    engine::Ref<EntityContainer> _enemyCharacterContainer;

    void SetCam_Default() { Apply(_preset_Default); }
    void SetCam_Default_Snap() { Apply(_preset_Default_Snap); }
    void SetCam_Aerial() { Apply(_preset_Aerial); }
    void SetCam_Aerial_Snap() { Apply(_preset_Aerial_Snap); }
    /// Replace a preset; nothing is applied.
    void SetCamPreset(const CameraEventObject* camPreset) { _preset_Default = camPreset; }
    void SetCamPresetSnap(const CameraEventObject* camPreset) { _preset_Default_Snap = camPreset; }
    void SetCamPresetAerial(const CameraEventObject* camPreset) { _preset_Aerial = camPreset; }
    void SetCamPresetAerialSnap(const CameraEventObject* camPreset) { _preset_Aerial_Snap = camPreset; }

    void SetCameraEvent(const CameraEventObject& ceo) { SetCameraEvent(ceo.data()); }
    /// Stops a running shake and sends the camera towards the event's point and look direction.
    void SetCameraEvent(const CameraEvent& ce);

    glm::vec3 GetDesiredCameraPos(const CameraEvent& ce) const;
    glm::vec3 GetDesiredLookPosition(const CameraEvent& ce) const;
    glm::vec3 desiredCameraPos() const { return GetDesiredCameraPos(_activeCameraEvent); }
    glm::vec3 desiredLookPosition() const { return GetDesiredLookPosition(_activeCameraEvent); }
    glm::vec3 lookDirection() const;
    glm::quat lookRotation() const;
    glm::vec3 defaultCameraPos() const;
    glm::vec3 defaultLookPosition() const;
    glm::quat defaultCameraRotation() const;
    const CameraEvent& activeCameraEvent() const { return _activeCameraEvent; }

    /// Whose turn it is, from the battle's turn manager; `Null` outside a side's turn.
    ActiveTurn activeTurn() const;
    /// The turn manager's state (player 0, enemy 1, system 2) as the camera sees it.
    static ActiveTurn ActiveTurnOf(std::optional<int> turnManagerState);
    EntityContainer* attackerEntityContainer() const;
    EntityContainer* defenderEntityContainer() const;
    bool allowCharacterCameraEvents() const { return _allowCharacterCameraEvents; }
    bool allowSystemCameraEvents() const { return _allowSystemCameraEvents; }
    void Toggle_AllowCharacterEvents() { _allowCharacterCameraEvents = !_allowCharacterCameraEvents; }
    void Toggle_AllowSystemEvents() { _allowSystemCameraEvents = !_allowSystemCameraEvents; }

protected:
    void Awake() override;

private:
    struct Base {
        const engine::Node* transform = nullptr;
        glm::vec3 position{0};
    };
    void Apply(const CameraEventObject* preset);
    /// Glides to the active event's point and look direction over a second.
    void UpdateCamera_Gradual();
    /// Takes the active event's point and look direction at once.
    void UpdateCamera_Snap();
    void MoveCamera(float duration);
    /// The attack manager's attacking unit's figure on the stage; none for a hero.
    static const engine::Node* AttackerTransform();
    /// The melee travel's defender, fixed when the attack clip started.
    static const engine::Node* DefenderTransform();
    static std::optional<Base> BaseOn(const engine::Node* transform);
    glm::vec3 DesiredPoint(const CameraRelativePosition& point) const;
    /// The transform and position a focus stands for; nullopt when the focus has nothing to
    /// stand on at this moment.
    std::optional<Base> BaseOf(CameraFocus focus) const;
    Base NullBase() const;

    CameraEvent _activeCameraEvent;
};
