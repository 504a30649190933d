#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/scene/trackable.h"
#include "game/base/building_instance.h"
#include "game/base/building_object.h"
#include "game/base/unique_building_window.h"
#include "game/core/popups/message_box_popup.h"
#include "game/core/ui/ui_listener_handler.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui
class BuildingProgressIndicator_UI;
class BuildingUpgradeWindow;
class BuildingAccessMenu;
class BuildingInfoPopup;
class RPGObjectData;

/// Lets the back key close `owner` through `close` while it is open; a box over it answers the key first.
void ListenForBackKey(engine::Component& owner, std::function<void()> close);
void StopListeningForBackKey(const engine::Component& owner);

/// One row showing one cost or requirement: its name, how much or how long, and its picture.
class BuildingInfoResource : public engine::Component {
public:
    engine::Ref<engine::ui::Text> _resourceName;
    engine::Ref<engine::ui::Text> _resourceCount;
    engine::Ref<engine::ui::Image> _resourceSprite;
    const RPGObjectData* _resourceObject = nullptr;
    int _amount = 0;

    void Initialize_AsCurrency(const BuildingUpgradeRequirement_Currency& currencyUpgrade);
    void Initialize_AsLeveledBuilding(const BuildingUpgradeRequirement_LeveledBuilding& leveledBuilding);
    void Initialize_AsCollectibleCurrency(const CurrencyObject* currency, int value);
    void Initialize_AsTime(const BuildingUpgradeRequirement_Time& timeUpgrade);
    void Initialize_AsTime(const UniversalTimeSpan& timeSpan);
    void ToggleActive(bool isActive);

private:
    void Fill(std::string name, std::string count, const engine::assets::PictureKey& picture);
};

/// A button of the access menu: its label and icon.
class BuildingAccessButton : public engine::Component {
public:
    engine::Ref<engine::ui::Text> _buttonLabel;
    engine::Ref<engine::ui::Image> _buttonIcon;

    void Initialize_As_Special(const std::string& specialFunctionName,
                               const engine::assets::PictureKey& specialFunctionSprite);
    void Initialize_As_Upgrade(const std::string&, const engine::assets::PictureKey&) {}
};

/// The level display's colours by upgrade progress.
struct BuildingUpgradeUI {
    engine::Color lowLevel = engine::Color::Red();
    engine::Color midLevel{0.5f, 0.5f, 0.5f, 1};
    engine::Color highLevel{1, 0.92f, 0.016f, 1};
    engine::Ref<engine::ui::Text> _currentLevelLabel;

    engine::Color levelColor(float totalUpgradePercent) const;
    void UpdateValues(bool isUpgradeable, int currentLevel, int maxLevel) const;
};

/// The building layer over the base: the tapped building's menu, the upgrade window, the info popup
/// and the feature windows of special buildings. While any of them is open the camera and the
/// building taps rest.
class BuildingCanvasManager : public UIListenerHandler {
public:
    static BuildingCanvasManager* Instance();

    engine::Ref<BuildingUpgradeWindow> _upgradeWindow;
    engine::Ref<BuildingAccessMenu> _accessMenu;
    engine::Ref<BuildingInfoPopup> _infoPopup;
    engine::Ref<UniqueBuildingWindow> _trainingWindow;
    engine::Ref<UniqueBuildingWindow> _adsWindow;
    engine::Ref<UniqueBuildingWindow> _defenseWindow;
    engine::Ref<UniqueBuildingWindow> _pvpWindow;
    engine::Ref<UniqueBuildingWindow> _dailyDungeonWindow;
    engine::Ref<UniqueBuildingWindow> _allianceWindow;
    /// Where feature windows made from templates go.
    engine::Ref<engine::Node> _windowParent;

    /// Training, ads, defence, PvP, daily dungeon, alliance.
    std::array<UniqueBuildingWindow*, 6> uniqueBuildingWindows() const;

    void Initialize();
    void Open_AccessMenu(BuildingInstance& buildingInstance, SpecialBuildingFunction uniqueBuildingFunction);
    void Open_Upgrade_Window(BuildingInstance& buildingInstance);
    void Open_InfoPopup(BuildingInstance& buildingInstance);
    void Open_UniqueWindow(UniqueBuildingWindow& toOpen);
    /// Opens the window of the building's special function: the slot's window when one is set, else the
    /// template or scene the building's definition names, made on first use.
    void Open_FunctionWindow(BuildingInstance& building, SpecialBuildingFunction function);
    void Open_Training_Window();
    void Open_Ads_Window();
    void Open_Defense_Window();
    void Open_PVP_Window();
    void Open_DailyDungeon_Window();
    void Open_Alliance_Window();
    void ReinitializeActiveUI();
    void ClosePopup();
    bool isCanvasObjectActive() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<UniqueBuildingWindow>* Slot(SpecialBuildingFunction function);
    /// Waits for a window's scene to load, then opens the window it holds.
    engine::Routine OpenFromScene(std::string scene, SpecialBuildingFunction function);
    engine::RoutineSlot _sceneWindow;
    std::vector<std::string> _loadedScenes;
};

/// The context menu of a tapped building: name, level, progress, and its actions.
class BuildingAccessMenu : public UIListenerHandler {
public:
    static constexpr const char* events = "basemenu";

    engine::Ref<BuildingAccessButton> _buttonUpgrade;
    engine::Ref<BuildingAccessButton> _buttonRush;
    engine::Ref<BuildingAccessButton> _buttonSpecialFunction;
    engine::Ref<BuildingAccessButton> _buttonCancelUpgrade;
    engine::Ref<BuildingAccessButton> _buttonInfo;
    engine::Ref<BuildingAccessButton> _buttonDetails;
    engine::Ref<engine::ui::Text> _buildingNameLabel;
    engine::Ref<engine::ui::Text> _buildingLevelLabel;
    engine::Ref<BuildingProgressIndicator_UI> _progressIndicator;
    engine::Ref<MessageBoxPopup> _msgBox_Confirm;
    engine::Ref<MessageBoxPopup> _msgBox_Ok;
    engine::Ref<BuildingInstance> _activeInstance;
    SpecialBuildingFunction _activeSpecialFunction = SpecialBuildingFunction::Null;

    const BuildingObject* masterBuildingData() const;
    SaveableBuilding* saveBuildingData() const;
    BuildingInstance* activeInstance() const { return _activeInstance.Get(); }

    void Initialize(BuildingInstance& activeInstance, SpecialBuildingFunction specialFunction);
    void Reinitialize();
    void ShowButtons();
    void Close();
    void ToggleUpgradeButtons();
    void ToggleSpecialFunction();
    void Show_Upgrade_UI();
    void Show_RushUpgrade_UI();
    void Show_CancelUpgrade_UI();
    void Show_Info_UI();
    void OnUpgrade_Clicked(MessageBoxPopup::ButtonType buttonType);
    void OnRushUpgrade_Clicked(MessageBoxPopup::ButtonType buttonType);
    void On_CancelUpgrade_Clicked(MessageBoxPopup::ButtonType buttonType);
    void Try_Collect_Resources();
    void Show_SpecialFunction_UI();
    void Show_Training_UI() { ShowFunctionWindow(SpecialBuildingFunction::Train); }
    void Show_Alliance_UI() { ShowFunctionWindow(SpecialBuildingFunction::ShowAlliance); }
    void Show_Ads_UI() { ShowFunctionWindow(SpecialBuildingFunction::Ads); }
    void Show_DailyDungeon_UI() { ShowFunctionWindow(SpecialBuildingFunction::DailyDungeon); }
    void Show_PVP_UI() { ShowFunctionWindow(SpecialBuildingFunction::PVP); }
    void Show_Defense_UI() { ShowFunctionWindow(SpecialBuildingFunction::Defense); }
    /// The last boxes the menu opened, for whoever waits on their answer.
    MessageBoxPopup* msgBox_Confirm() const { return _msgBox_Confirm.Get(); }
    MessageBoxPopup* msgBox_Ok() const { return _msgBox_Ok.Get(); }

protected:
    void Awake() override;
    void OnButtonClick(const std::string& buttonName, const std::string& eventID) override;

private:
    /// Opens the window of `function` for the menu's building, which the menu makes way for.
    void ShowFunctionWindow(SpecialBuildingFunction function);
    /// The box's answer reaches the menu only while the menu lives.
    void AskYesNo(std::string title, std::string body, void (BuildingAccessMenu::*answer)(MessageBoxPopup::ButtonType));
};

/// The upgrade window: what the next level costs, the required buildings and the time.
class BuildingUpgradeWindow : public UniqueBuildingWindow {
public:
    static constexpr const char* events = "baseupgrade";

    engine::Ref<engine::ui::Text> _buildingNameLabel;
    engine::Ref<engine::ui::Text> _buildingDescriptionLabel;
    engine::Ref<engine::ui::Text> _levelDeltaLabel;
    engine::Ref<engine::ui::Text> _upgradeDescriptionLabel;
    engine::Ref<engine::ui::Image> _buildingIconDisplay;
    std::vector<engine::Ref<BuildingInfoResource>> _currencyDisplayRequirements;
    std::vector<engine::Ref<BuildingInfoResource>> _buildingRequirementDisplays;
    engine::Ref<BuildingInfoResource> _timeRequirement;
    engine::Ref<BuildingInstance> _activeBuildingInstance;
    engine::Ref<engine::Node> _upgradeButton;

    using UniqueBuildingWindow::Initialize;
    void Initialize(BuildingInstance& buildingInstance);
    void SetBuilding(BuildingInstance& buildingInstance) { _activeBuildingInstance = &buildingInstance; }
    void Reinitialize() { OpenPopup(); }
    void Populate_UpgradeRequirements();
    void UpdateUI();
    void UpgradeBuilding();
    void Update_UpgradeBenefits() {}
    void OpenPopup() override;
    void ClosePopup() override;
    void OnActionSuccess();

protected:
    void Awake() override;
    void OnButtonClick(const std::string& buttonName, const std::string& eventID) override;
};
