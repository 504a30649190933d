#pragma once

#include "engine/scene/component.h"

#include <glm/vec3.hpp>

class BuildingInstance;
class WorldAnimator;
class WorldAnimation_ShakeLooping;

/// The life of a building's look in the base: it trembles while its builder works on it, and it
/// pops and flashes when it is tapped and when an upgrade raised its level.
class BuildingLookAnimations : public engine::Component {
public:
    engine::Ref<BuildingInstance> _building;
    /// Played whole on a tap and on a finished upgrade.
    engine::Ref<WorldAnimator> _popAnimator;
    /// On a node of its own, active while the building upgrades.
    engine::Ref<WorldAnimation_ShakeLooping> _workShake;
    /// Seconds over which the tremble dies away once the work is done.
    float _settleSeconds = 0.5f;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void BuildingClicked(BuildingInstance& building);
    void Pop();
    void StartWork();
    void WorkSettled();

    bool _working = false;
    /// The level the running upgrade started from.
    int _workLevel = 0;
    glm::vec3 _restPosition{0};
};
