#pragma once

#include "engine/events/multicast.h"
#include "engine/scene/trackable.h"
#include "game/base/building_progress.h"
#include "game/base/resource_collection_ui.h"
#include "game/core/ui/ui_listener_handler.h"

#include <array>
#include <string>
#include <vector>

namespace engine::ui {
class Button;
class Image;
class Text;
} // namespace engine::ui
class BuildingInfoResource;

/// The info popup's header: name, level and description.
class BuildingInfoDisplay : public BuildingInfoSubcomponent {
public:
    engine::Ref<engine::ui::Text> _buildingNameLabel;
    engine::Ref<engine::ui::Text> _buildingLevelLabel;
    engine::Ref<engine::ui::Text> _buildingSummaryLabel;
    engine::Ref<engine::ui::Image> _buildingIcon;

    void Initialize(BuildingInstance& activeInstance) override;
};

class BuildingInfoSummary : public BuildingInfoSubcomponent {
public:
    engine::Ref<engine::ui::Text> _summaryLabel;

    void Initialize(BuildingInstance& activeInstance) override;
};

/// The cost rows of a segment, made from a row template.
class BuildingInfoResourceManager : public BuildingInfoSubcomponent {
public:
    std::string _resourceRowTemplate;
    std::vector<engine::Ref<BuildingInfoResource>> _resourceInstances;
    engine::Ref<engine::Node> _parent;

    void Initialize(BuildingInstance& activeInstance) override;
    void ClearInstances();
    void InitResourcess_AsUpgradeCost();
    void InitResourcess_AsCollectible();
    void InitResourcess_AsRushUpgradeCost();
    int rowCount() const { return static_cast<int>(_resourceInstances.size()); }

private:
    BuildingInfoResource& newRow();
};

/// One action segment: its cost rows and one button that runs the matching rule.
class BuildingInfoFunction : public BuildingInfoSubcomponent {
public:
    enum class BuildingInfoFunctionType {
        CollectResources = 0,
        Upgrade = 1,
        RushUpgrade = 2,
        RewardedAd_Video = 3,
        RewardedAd_Interstitial = 4,
        RewardedAd_Banner = 5,
        PVPAccess = 6,
        GuildAccess = 7,
        DailyDungeonAccess = 8,
        CancelUpgrade = 9
    };

    engine::Event<> onActionSuccess;
    engine::Event<> onActionFail;
    BuildingInfoFunctionType _functionType = BuildingInfoFunctionType::Upgrade;
    engine::Ref<engine::ui::Text> _displayLabel;
    engine::Ref<engine::ui::Image> _displaySprite;
    engine::Ref<engine::ui::Text> _buttonLabel;
    engine::Ref<engine::ui::Text> _resourceLabel;
    engine::Ref<engine::ui::Button> _actionButton;
    engine::Ref<BuildingInfoResourceManager> _resourceInfoDisplay;
    /// The producer's storage, shown by a collect segment.
    ResourceCollectionUI _collectionDisplay;

    void Initialize(BuildingInstance& activeInstance) override;
    void InitResourceDisplay();
    void OnButtonPressed();

private:
    void ShowStorage(const BuildingInstance& building);
};

/// A segmented panel of one building: the header, and one segment by the popup type (a summary, the
/// upgrade costs, the rush price, what is ready to collect, or the special function).
class BuildingInfoPopup : public UIListenerHandler {
public:
    static constexpr const char* events = "baseinfo";
    enum class BuildingPopupType { Info = 0, Upgrade = 1, Rush = 2, Collect = 3, Function = 4, Rewards = 5 };

    BuildingPopupType _activePopupType = BuildingPopupType::Info;
    engine::Ref<BuildingInfoSubcomponent> _popupSegment_BaseInfo;
    engine::Ref<BuildingInfoFunction> _popupSegment_Upgrade;
    engine::Ref<BuildingInfoFunction> _popupSegment_Rush;
    engine::Ref<BuildingInfoFunction> _popupSegment_Collect;
    engine::Ref<BuildingInfoFunction> _popupSegment_BuildingSpecific;
    engine::Ref<BuildingInfoFunction> _popupSegment_Rewards;
    engine::Ref<BuildingInfoSubcomponent> _popupSegment_Summary;
    engine::Ref<BuildingInstance> _activeBuildingInstance;

    /// Upgrade, Rush, Collect, BuildingSpecific, Summary.
    std::array<BuildingInfoSubcomponent*, 5> _subcomponents() const;

    void Initialize(BuildingInstance& buildingInstance, BuildingPopupType type);
    void InitSubcomponents();
    void OpenPopup();
    void Reinitialize();
    void ShowActiveSubcomponent();
    void TogglePopup(bool val);
    void ClosePopup();
    void InitVariableSegments();
    void TryInit_Upgradeable();
    void TryInit_Resource();
    void OnActionFailed() {}
    void OnActionSuccess();

protected:
    void Awake() override;
    void OnButtonClick(const std::string& buttonName, const std::string& eventID) override;
};
