/*
 * Drives the base scene from start to finish: it sets up the buildings, builds the progress
 * indicators from them, readies the popup canvas and then steps the server time each frame.
 * Building events come in through the On... methods and go out as camera moves, header currency
 * animations and messages over the building. Each scene reference is checked before use, so a part
 * that is not set drops its own effect and the rest still runs. The static entry points work from
 * live instances and do nothing without one.
 */
#include "game/base/base_builder_manager.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "game/backend/server_time_utility.h"
#include "game/base/base_camera.h"
#include "game/base/building_canvas.h"
#include "game/base/building_instance.h"
#include "game/base/building_progress.h"
#include "game/base/training_center_window.h"
#include "game/core/ui/currency_display.h"
#include "game/core/ui/currency_display_group.h"
#include "game/data/definitions/currency_object.h"

#include <fmt/format.h>

namespace {

// Filled by Initialize, so Instance() has nothing to return before the manager has started.
engine::Static<engine::Ref<BaseBuilderManager>> instance;

// Folds a missing header group and a null currency into one null result, so callers test a single
// pointer.
CurrencyDisplay* HeaderDisplay(const CurrencyObject* currency)
{
    CurrencyDisplayGroup* group = CurrencyDisplayGroup::Instance();
    return group && currency ? group->GetCurrencyDisplay_OfCurrency(currency) : nullptr;
}

} // namespace

// Runs from this component's own Start and from BaseBuilderManager::Initialize, so one opening can
// call a building's Initialize twice. Empty references are skipped.
void BuildingInstanceManager::SetupInstances()
{
    for (const auto& building : _buildingInstances)
        if (BuildingInstance* live = building.Get())
            live->Initialize();
}

BaseBuilderManager* BaseBuilderManager::Instance()
{
    return instance->Get();
}

void BaseBuilderManager::Initialize()
{
    *instance = this;
    // Upgrades and harvests are measured against the server's time: the base asks for it afresh when it opens.
    if (ServerTimeUtility::FetchedServerTime())
        ServerTimeUtility::Instance().Try_UpdateServerTime();
    _serverTime.Restart();
    // Stays empty without an instance manager; the progress manager then builds its pairs from an
    // empty list.
    std::vector<engine::Ref<BuildingInstance>> buildings;
    if (BuildingInstanceManager* manager = _instanceManager.Get()) {
        // The buildings are initialised before the list is handed on, so the progress pairs are
        // built over buildings that are ready.
        manager->SetupInstances();
        buildings = manager->_buildingInstances;
    }
    if (BuildingProgressManager* progress = _progressManager.Get()) {
        progress->Initialize();
        progress->BuildProgressPairs(buildings);
    }
    if (BuildingCanvasManager* canvas = _canvasManager.Get())
        canvas->Initialize();
    // A training started, rushed, cancelled or claimed shows over the training centre at once.
    TrainingCenterWindow::onTrainingChanged->Add(this, &BaseBuilderManager::UpdateProgressManagers);
}

void BaseBuilderManager::Update()
{
    // Upgrades finish, storages fill and the indicators follow while the base is shown.
    _serverTime.Step(engine::Time().DeltaTime());
}

void BaseBuilderManager::UpdateProgressManagers()
{
    if (BuildingProgressManager* progress = _progressManager.Get())
        progress->UpdateProgressPairData();
}

void BaseBuilderManager::OnBuildingInstanceClicked(BuildingInstance& building)
{
    if (CamGestureListener* camera = _cameraControl.Get())
        camera->AlignWithObject(building.Node());
}

void BaseBuilderManager::OnUpgradeStarted(BuildingInstance& building,
                                          const std::vector<BuildingUpgradeRequirement_Currency>& paid)
{
    // One line per currency, sent together: a cost in two currencies gives one message with two
    // lines, and a free upgrade gives no message.
    std::vector<SpawnedResourceMessageData> lines;
    for (const auto& cost : paid) {
        if (CurrencyDisplay* display = HeaderDisplay(cost.requiredCurrencyObject()))
            display->OnAmountDecrease();
        lines.emplace_back(cost.requiredCurrencyObject(), cost.value(), CurrencyDeltaType::Decrease);
    }
    if (BuildingMessageManager* messages = _messageManager.Get(); messages && !lines.empty())
        messages->SpawnResourceMsg(lines, building);
}

void BaseBuilderManager::OnUgradeFinished(BuildingInstance& building)
{
    // The level is read at this moment, so the building must already carry its new level: at level
    // 3 the text is "Upgraded! Lv.3".
    if (BuildingMessageManager* messages = _messageManager.Get())
        messages->SpawnMessage(SpawnedMessageData(fmt::format("Upgraded! Lv.{}", building.upgradeLevel())), building);
}

void BaseBuilderManager::OnResourceCollected(BuildingInstance& building)
{
    const CurrencyObject* produced = building.producedResource();
    if (CurrencyDisplay* display = HeaderDisplay(produced))
        display->OnAmountIncrease();
    if (BuildingMessageManager* messages = _messageManager.Get())
        messages->SpawnResourceMsg(
            SpawnedResourceMessageData(produced, building.collectibleResource(), CurrencyDeltaType::Increase),
            building);
}

void BaseBuilderManager::RefreshIndicators()
{
    if (BaseBuilderManager* manager = Instance())
        manager->UpdateProgressManagers();
}

void BaseBuilderManager::ClosePopups()
{
    // Goes through the canvas manager's own instance and not _canvasManager, so it works without a
    // live base manager.
    if (BuildingCanvasManager* canvas = BuildingCanvasManager::Instance())
        canvas->ClosePopup();
}
