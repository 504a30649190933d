#pragma once

#include "engine/scene/component.h"
#include "engine/scene/statics.h"
#include "engine/scene/trackable.h"
#include "game/backend/server_time_follower.h"

#include <vector>

class BuildingInstance;
class BuildingProgressManager;
class BuildingCanvasManager;
class BuildingMessageManager;
class CamGestureListener;
class BuildingUpgradeRequirement_Currency;

/// The buildings placed in the base scene.
class BuildingInstanceManager : public engine::Component {
public:
    std::vector<engine::Ref<BuildingInstance>> _buildingInstances;

    /// Initialises every placed building, in list order.
    void SetupInstances();

protected:
    void Start() override { SetupInstances(); }
};

/// The base scene's controller: it starts the buildings, their indicators and the menus in order, and
/// is told of every upgrade start, finish and collection, which it shows over the building.
class BaseBuilderManager : public engine::Component {
public:
    /// The manager of the open base; empty when none lives.
    static BaseBuilderManager* Instance();

    engine::Ref<BuildingInstanceManager> _instanceManager;
    engine::Ref<BuildingProgressManager> _progressManager;
    engine::Ref<BuildingCanvasManager> _canvasManager;
    engine::Ref<BuildingMessageManager> _messageManager;
    engine::Ref<CamGestureListener> _cameraControl;

    BuildingInstanceManager* InstanceManager() const { return _instanceManager.Get(); }
    void Initialize();
    /// Refreshes every building's progress indicator.
    void UpdateProgressManagers();
    void OnBuildingInstanceClicked(BuildingInstance& building);
    void OnPopupClosed() {}
    void OnUpgradeStarted(BuildingInstance& building, const std::vector<BuildingUpgradeRequirement_Currency>& paid);
    void OnUgradeFinished(BuildingInstance& building);
    /// Runs before the collection, so it shows the amount about to be collected.
    void OnResourceCollected(BuildingInstance& building);

    /// What the rules reach without a scene (tests, a base window opened elsewhere): each does nothing then.
    static void RefreshIndicators();
    static void ClosePopups();

protected:
    void Start() override { Initialize(); }
    void Update() override;

private:
    ServerTimeFollower _serverTime;
};
