/*
 * Shows one building's facts and runs its actions in a popup, one segment at a time.
 * BuildingInfoPopup holds the building and the chosen segment type; its initialisation hands the
 * building to the segments that are set, then shows the chosen one. A BuildingInfoFunction segment
 * has its BuildingInfoResourceManager list costs or yield as rows, and its button runs the
 * matching action on the building. The outcome travels back through onActionSuccess or
 * onActionFail, which the popup subscribes to, and the canvas closes or refreshes what is open.
 * Without a building, rows stay unfilled and a button press counts as failed.
 */
#include "game/base/building_info_popup.h"

#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/base/base_builder_manager.h"
#include "game/base/building_canvas.h"
#include "game/base/building_instance.h"
#include "game/data/definitions/currency_object.h"
#include "game/data/hub/rpg_game_data.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

namespace {

/// The popup's tab buttons and the segment each opens.
constexpr std::pair<const char*, BuildingInfoPopup::BuildingPopupType> segmentTabs[] = {
    {"SummaryTab", BuildingInfoPopup::BuildingPopupType::Info},
    {"UpgradeTab", BuildingInfoPopup::BuildingPopupType::Upgrade},
    {"RushTab", BuildingInfoPopup::BuildingPopupType::Rush},
    {"CollectTab", BuildingInfoPopup::BuildingPopupType::Collect},
};

} // namespace

// Name and level come from the instance, so they are filled even when the building has no
// definition; only the summary and icon depend on it.
void BuildingInfoDisplay::Initialize(BuildingInstance& activeInstance)
{
    BuildingInfoSubcomponent::Initialize(activeInstance);
    const BuildingObject* definition = activeInstance.masterBuildingData();
    if (_buildingNameLabel)
        _buildingNameLabel->SetText(activeInstance.displayName());
    if (_buildingLevelLabel)
        _buildingLevelLabel->SetText(fmt::format("LV.{}", activeInstance.upgradeLevel()));
    if (_buildingSummaryLabel)
        _buildingSummaryLabel->SetText(definition ? definition->descriptionText() : std::string());
    // With no definition or no icon key the sprite is left alone, so the picture set earlier stays
    // on screen.
    if (_buildingIcon && definition && !definition->data.displayData.icon().Empty())
        _buildingIcon->SetSprite(engine::render::Textures::Sprite(definition->data.displayData.icon().key));
}

void BuildingInfoSummary::Initialize(BuildingInstance& activeInstance)
{
    BuildingInfoSubcomponent::Initialize(activeInstance);
    const BuildingObject* definition = activeInstance.masterBuildingData();
    if (_summaryLabel)
        _summaryLabel->SetText(definition ? definition->descriptionText() : std::string());
}

void BuildingInfoResourceManager::Initialize(BuildingInstance& activeInstance)
{
    BuildingInfoSubcomponent::Initialize(activeInstance);
    ClearInstances();
}

// Destroys the rows made by newRow and forgets them. A row whose node is already gone gives null
// from its Ref and is skipped.
void BuildingInfoResourceManager::ClearInstances()
{
    for (const auto& row : _resourceInstances)
        if (BuildingInfoResource* live = row.Get())
            live->Node().Destroy();
    _resourceInstances.clear();
}

// Copies the row template under _parent, or under this node when no parent is set. The copy is
// recorded in _resourceInstances before it is returned, which is what lets ClearInstances remove
// it later.
BuildingInfoResource& BuildingInfoResourceManager::newRow()
{
    engine::Node& node = engine::World::Current().Instantiate(_resourceRowTemplate, _parent ? _parent.Get() : &Node());
    node.SetActive(true);
    auto& row = node.Require<BuildingInfoResource>();
    _resourceInstances.emplace_back(&row);
    return row;
}

// Lists the next level's needs in a fixed order: currencies, required buildings, then time. Two
// currencies, one building and a time give four rows.
void BuildingInfoResourceManager::InitResourcess_AsUpgradeCost()
{
    BuildingInstance* building = activeInstance();
    if (!building) {
        spdlog::error("{}[No ActiveINstance]", Node().Name());
        return;
    }
    if (!building->masterBuildingData()) {
        spdlog::error("{}[No Data]", Node().Name());
        return;
    }
    ClearInstances();
    // At the maximum level the lists are absent: nothing is listed.
    if (const auto* currencies = building->requirementsToLevel_Currency())
        for (const auto& cost : *currencies)
            newRow().Initialize_AsCurrency(cost);
    if (const auto* buildings = building->requirementsToLevel_Buildings())
        for (const auto& required : *buildings)
            newRow().Initialize_AsLeveledBuilding(required);
    if (const BuildingUpgradeRequirement_Time* time = building->requirementToLevel_Time())
        newRow().Initialize_AsTime(*time);
}

// Lists the one resource waiting to be collected. The early return comes before ClearInstances, so
// a direct call with nothing to collect keeps the old rows; InitResourceDisplay avoids that by
// calling Initialize first, which empties the list.
void BuildingInfoResourceManager::InitResourcess_AsCollectible()
{
    BuildingInstance* building = activeInstance();
    if (!building || !building->hasCollectibleResource())
        return;
    ClearInstances();
    newRow().Initialize_AsCollectibleCurrency(building->producedResource(), building->collectibleResource());
}

void BuildingInfoResourceManager::InitResourcess_AsRushUpgradeCost()
{
    BuildingInstance* building = activeInstance();
    if (!building || !building->isUpgrading())
        return;
    // The price is asked for on each call, so the row shows the cost at the moment the segment was
    // last filled.
    const BuildingUpgradeRequirement_Currency* price = building->rushCost_Now();
    if (!price)
        return;
    spdlog::info("[Rush Cost] {}", price->value());
    ClearInstances();
    newRow().Initialize_AsCurrency(*price);
}

void BuildingInfoFunction::Initialize(BuildingInstance& activeInstance)
{
    BuildingInfoSubcomponent::Initialize(activeInstance);
    InitResourceDisplay();
}

// Rebuilds the segment's rows and button state from the building's present state. It reads
// activeInstance(), so the base Initialize has to run before it.
void BuildingInfoFunction::InitResourceDisplay()
{
    BuildingInstance* building = activeInstance();
    BuildingInfoResourceManager* rows = _resourceInfoDisplay.Get();
    if (!building || !rows)
        return;
    // Passes the building on and drops the old rows, so function types without a case below end up
    // with an empty list.
    rows->Initialize(*building);
    auto usable = [this](bool on) {
        if (_actionButton)
            _actionButton->SetInteractable(on);
    };
    switch (_functionType) {
    case BuildingInfoFunctionType::CollectResources:
        rows->InitResourcess_AsCollectible();
        ShowStorage(*building);
        break;
    case BuildingInfoFunctionType::Upgrade:
        rows->InitResourcess_AsUpgradeCost();
        // Upgrade and rush exclude each other: while an upgrade runs this button is off and the
        // rush button is on if the rush is affordable; when none runs, rush is off.
        usable(!building->isUpgrading() && building->canAffordUpgrade());
        break;
    case BuildingInfoFunctionType::RushUpgrade:
        rows->InitResourcess_AsRushUpgradeCost();
        usable(building->isUpgrading() && building->canAffordRush());
        break;
    default:
        break;
    }
}

void BuildingInfoFunction::ShowStorage(const BuildingInstance& building)
{
    const CurrencyObject* produced = building.producedResource();
    // A building that produces nothing resets the display to zero, so figures from a building
    // shown before do not linger.
    if (produced == nullptr)
        _collectionDisplay.UpdateDisplay(0, 0, "");
    else
        _collectionDisplay.UpdateDisplay(building.collectibleResourcePercent(), building.collectibleResource(),
                                         produced->displayName());
}

// The Try call decides whether the action happens, whatever the button's state was. A missing
// building or a function type without a case leaves succeeded false and takes the failure path.
void BuildingInfoFunction::OnButtonPressed()
{
    BuildingInstance* building = activeInstance();
    bool succeeded = false;
    if (building)
        switch (_functionType) {
        case BuildingInfoFunctionType::CollectResources:
            succeeded = building->TryCollectResources();
            break;
        case BuildingInfoFunctionType::Upgrade:
            succeeded = building->TryUpgrade();
            break;
        case BuildingInfoFunctionType::RushUpgrade:
            succeeded = building->TryRushUpgrade();
            break;
        case BuildingInfoFunctionType::CancelUpgrade:
            // The segment's own button is the player's yes.
            succeeded = building->TryCancelUpgrade(MessageBoxPopup::ButtonType::Yes_Ok);
            break;
        default:
            break;
        }
    BuildingCanvasManager* canvas = BuildingCanvasManager::Instance();
    if (!succeeded) {
        spdlog::info("[BuildingInfoFunction] Failed Command Recieved");
        onActionFail.Raise();
        // The popup stays open after a failure, so the open UI is refilled to match the building's
        // current state.
        if (canvas)
            canvas->ReinitializeActiveUI();
        return;
    }
    spdlog::info("[BuildingInfoFunction] Successful Command Recieved");
    // Saved before the listeners run, so the result is stored before any window closes or
    // refreshes in response.
    RPGGameData::Instance().Save();
    onActionSuccess.Raise();
    if (canvas) {
        canvas->ClosePopup();
        canvas->ReinitializeActiveUI();
    }
}

// The segments that take turns on screen. The _popupSegment_BaseInfo header is left out, so
// ShowActiveSubcomponent does not hide it. Entries may be null and callers have to check.
std::array<BuildingInfoSubcomponent*, 5> BuildingInfoPopup::_subcomponents() const
{
    return {_popupSegment_Upgrade.Get(), _popupSegment_Rush.Get(), _popupSegment_Collect.Get(),
            _popupSegment_BuildingSpecific.Get(), _popupSegment_Summary.Get()};
}

void BuildingInfoPopup::Awake()
{
    UIListenerHandler::Awake();
    listenEventIDList = {events};
}

void BuildingInfoPopup::Initialize(BuildingInstance& buildingInstance, BuildingPopupType type)
{
    _activeBuildingInstance = &buildingInstance;
    _activePopupType = type;
    InitSubcomponents();
    ShowActiveSubcomponent();
    TogglePopup(true);
}

void BuildingInfoPopup::InitSubcomponents()
{
    BuildingInstance* building = _activeBuildingInstance.Get();
    if (!building)
        return;
    for (BuildingInfoSubcomponent* segment : _subcomponents()) {
        if (!segment)
            continue;
        segment->Initialize(*building);
        if (auto* function = dynamic_cast<BuildingInfoFunction*>(segment)) {
            // Initialisation runs again on every tab change, so the old subscriptions go first;
            // otherwise one press would call the handlers once per earlier run.
            function->onActionFail.RemoveAll(this);
            function->onActionSuccess.RemoveAll(this);
            function->onActionFail.Add(this, &BuildingInfoPopup::OnActionFailed);
            function->onActionSuccess.Add(this, &BuildingInfoPopup::OnActionSuccess);
        }
    }
    if (BuildingInfoSubcomponent* header = _popupSegment_BaseInfo.Get())
        header->Initialize(*building);
}

// Shows the popup with the contents of the last initialisation; Reinitialize is the one that
// refills the segments first.
void BuildingInfoPopup::OpenPopup()
{
    ShowActiveSubcomponent();
    TogglePopup(true);
}

void BuildingInfoPopup::Reinitialize()
{
    InitSubcomponents();
    ShowActiveSubcomponent();
    TogglePopup(true);
}

// Hides every segment, then shows the one for _activePopupType. Rewards has no segment, so none is
// shown. Function and Rewards have no tab either, so all the tabs stay tappable for them.
void BuildingInfoPopup::ShowActiveSubcomponent()
{
    for (BuildingInfoSubcomponent* segment : _subcomponents())
        if (segment)
            segment->Node().SetActive(false);
    BuildingInfoSubcomponent* shown = nullptr;
    switch (_activePopupType) {
    case BuildingPopupType::Info:
        shown = _popupSegment_Summary.Get();
        break;
    case BuildingPopupType::Upgrade:
        shown = _popupSegment_Upgrade.Get();
        break;
    case BuildingPopupType::Rush:
        shown = _popupSegment_Rush.Get();
        break;
    case BuildingPopupType::Collect:
        shown = _popupSegment_Collect.Get();
        break;
    case BuildingPopupType::Function:
        shown = _popupSegment_BuildingSpecific.Get();
        break;
    case BuildingPopupType::Rewards:
        break;
    }
    if (shown)
        shown->Node().SetActive(true);
    // The open segment's tab is the chosen one: it takes no taps and stands out from the others.
    for (const auto& [tab, type] : segmentTabs)
        if (engine::Node* node = Node().FindDeep(tab))
            if (auto* button = node->Get<engine::ui::Button>())
                button->SetInteractable(type != _activePopupType);
}

void BuildingInfoPopup::TogglePopup(bool val)
{
    Node().SetActive(val);
    if (!val) {
        StopListeningForBackKey(*this);
        return;
    }
    // The callback holds a Ref instead of a bare this, so a back key arriving after the popup is
    // destroyed does nothing.
    ListenForBackKey(*this, [popup = engine::Ref<BuildingInfoPopup>(this)] {
        if (popup)
            popup->ClosePopup();
    });
}

// Hides the popup and gives up the back key before telling the manager, which therefore finds it
// already inactive.
void BuildingInfoPopup::ClosePopup()
{
    TogglePopup(false);
    if (BaseBuilderManager* manager = BaseBuilderManager::Instance())
        manager->OnPopupClosed();
}

// Sets the upgrade and collect segments' visibility from the building's state, not from the chosen
// tab; the next ShowActiveSubcomponent overrides it.
void BuildingInfoPopup::InitVariableSegments()
{
    TryInit_Upgradeable();
    TryInit_Resource();
}

void BuildingInfoPopup::TryInit_Upgradeable()
{
    const BuildingInstance* building = _activeBuildingInstance.Get();
    if (BuildingInfoFunction* segment = _popupSegment_Upgrade.Get())
        segment->Node().SetActive(building && !building->isAtMaxUpgrade() && building->canAffordUpgrade());
}

void BuildingInfoPopup::TryInit_Resource()
{
    const BuildingInstance* building = _activeBuildingInstance.Get();
    if (BuildingInfoFunction* segment = _popupSegment_Collect.Get())
        segment->Node().SetActive(building && building->hasCollectibleResource());
}

void BuildingInfoPopup::OnActionSuccess()
{
    if (BuildingCanvasManager* canvas = BuildingCanvasManager::Instance())
        canvas->ClosePopup();
    BaseBuilderManager::RefreshIndicators();
}

void BuildingInfoPopup::OnButtonClick(const std::string& buttonName, const std::string&)
{
    for (const auto& [tab, type] : segmentTabs)
        if (buttonName == tab) {
            _activePopupType = type;
            // Goes through Reinitialize instead of only swapping segments, so costs and button
            // states are fresh on every tab change.
            Reinitialize();
            return;
        }
    if (buttonName == "CloseButton") {
        ClosePopup();
    } else if (buttonName == "PlanButton") {
        // The upgrade window lists the next level's costs in full.
        if (BuildingInstance* building = _activeBuildingInstance.Get()) {
            // The popup closes first, so its OnPopupClosed notice reaches the manager before the
            // upgrade window opens, not after.
            ClosePopup();
            building->ShowUpgeadeUI();
        }
    } else if (buttonName.ends_with("ActionButton")) {
        // A segment answers to its node's name plus "ActionButton": a node named "Rush" takes
        // "RushActionButton". Hidden segments are passed over, and null entries or segments
        // without an action fail the cast.
        for (BuildingInfoSubcomponent* segment : _subcomponents())
            if (auto* function = dynamic_cast<BuildingInfoFunction*>(segment);
                function && function->Node().ActiveInHierarchy() &&
                buttonName == function->Node().Name() + "ActionButton") {
                function->OnButtonPressed();
                return;
            }
    }
}
