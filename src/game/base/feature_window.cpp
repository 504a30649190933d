#include "game/base/feature_window.h"

#include "game/base/training_center_window.h"
#include "game/core/ui/navigation_menu.h"
#include "game/shell/header_prefab_canvas.h"

std::string FeatureWindowTemplate(const BuildingData& building)
{
    return building.featureWindow.empty() ? std::string(FeatureWindowTemplate(building.specialFunction))
                                          : building.featureWindow;
}

std::string_view FeatureWindowTemplate(SpecialBuildingFunction function)
{
    switch (function) {
    case SpecialBuildingFunction::Train:
        return TrainingCenterWindow::templateName;
    case SpecialBuildingFunction::DailyDungeon:
        return "BaseDailyDungeonWindow";
    case SpecialBuildingFunction::Defense:
        return "BaseDefenseWindow";
    case SpecialBuildingFunction::PVP:
        return "BasePvpWindow";
    case SpecialBuildingFunction::ShowAlliance:
        return "BaseAllianceWindow";
    case SpecialBuildingFunction::Ads:
    case SpecialBuildingFunction::Null:
    case SpecialBuildingFunction::Collect:
        break;
    }
    return {};
}

void FeatureWindow::Awake()
{
    listenEventIDList = {events};
}

void FeatureWindow::OnButtonClick(const std::string& buttonName, const std::string& /*eventID*/)
{
    if (buttonName == "CloseButton")
        ClosePopup();
}

void FeatureWindow::OpenPopup()
{
    UniqueBuildingWindow::OpenPopup();
    if (auto* bar = NavigationMenu::Instance())
        bar->ToggleVisible(false);
    if (auto* header = HeaderPrefabCanvas::Instance())
        header->ToggleVisible(false);
}

void FeatureWindow::ClosePopup()
{
    UniqueBuildingWindow::ClosePopup();
    if (auto* bar = NavigationMenu::Instance())
        bar->ToggleVisible(true);
    if (auto* header = HeaderPrefabCanvas::Instance())
        header->ToggleVisible(true);
}
