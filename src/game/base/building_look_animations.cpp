#include "game/base/building_look_animations.h"

#include "engine/scene/node.h"
#include "game/base/building_instance.h"
#include "game/core/animation/generic_animator.h"
#include "game/core/animation/world_animations.h"

void BuildingLookAnimations::Awake()
{
    if (_workShake && _workShake->_targetTransform)
        _restPosition = _workShake->_targetTransform->LocalPosition();
    if (_workShake)
        _workShake->onEndAnim.Add(this, &BuildingLookAnimations::WorkSettled);
}

void BuildingLookAnimations::OnEnable()
{
    BuildingInstance::OnAnyBuildingClickedEvent->Add(this, &BuildingLookAnimations::BuildingClicked);
    _working = false;
}

void BuildingLookAnimations::OnDisable()
{
    BuildingInstance::OnAnyBuildingClickedEvent->Remove(this, &BuildingLookAnimations::BuildingClicked);
    // A tremble cut off by a hidden base would otherwise leave the look off its spot, and the next
    // tremble would start from there.
    if (_workShake) {
        _workShake->Node().SetActive(false);
        if (_workShake->_targetTransform)
            _workShake->_targetTransform->SetLocalPosition(_restPosition);
    }
}

void BuildingLookAnimations::Update()
{
    if (!_building)
        return;
    const bool upgrading = _building->isUpgrading();
    if (upgrading == _working)
        return;
    _working = upgrading;
    if (upgrading) {
        _workLevel = _building->upgradeLevel();
        StartWork();
        return;
    }
    if (_workShake && _workShake->Node().ActiveSelf())
        _workShake->Stop(_settleSeconds);
    // A cancelled upgrade only stops the work.
    if (_building->upgradeLevel() > _workLevel)
        Pop();
}

void BuildingLookAnimations::StartWork()
{
    if (!_workShake)
        return;
    engine::Node& node = _workShake->Node();
    // Enabling starts the tremble; one still settling starts again at full strength.
    if (node.ActiveSelf())
        _workShake->PlayAnim(0);
    else
        node.SetActive(true);
}

void BuildingLookAnimations::WorkSettled()
{
    if (_workShake && !_working)
        _workShake->Node().SetActive(false);
}

void BuildingLookAnimations::BuildingClicked(BuildingInstance& building)
{
    if (&building == _building.Get())
        Pop();
}

void BuildingLookAnimations::Pop()
{
    if (!_popAnimator)
        return;
    _popAnimator->Refresh();
    _popAnimator->PlayAnimations();
}
