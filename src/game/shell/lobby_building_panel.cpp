#include "game/shell/lobby_building_panel.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "game/backend/server_time_utility.h"
#include "game/base/building_info_popup.h"
#include "game/base/building_instance.h"
#include "game/core/popups/message_box_popup.h"

void LobbyBuildingPanel::OnEnable()
{
    if (!building || !popup)
        return;
    // As the base does when it opens: an upgrade whose time passed meanwhile is measured on the server's time.
    if (ServerTimeUtility::FetchedServerTime())
        ServerTimeUtility::Instance().Try_UpdateServerTime();
    serverTime.Restart();
    building->Initialize();
    // An account without the building has nothing to show: the panel closes on its first frame.
    if (building->saveableBuilding() == nullptr) {
        MessageBoxPopup::CreateOk("Notice", "This building is not in your base yet.", "Ok").Show();
        return;
    }
    popup->Initialize(*building, BuildingInfoPopup::BuildingPopupType::Info);
    shownLevel = building->upgradeLevel();
    shownUpgrading = building->isUpgrading();
    // As in the base, a done upgrade, rush or collection closes the popup; the lobby has no menu to do it.
    for (BuildingInfoFunction* segment :
         {popup->_popupSegment_Upgrade.Get(), popup->_popupSegment_Rush.Get(), popup->_popupSegment_Collect.Get()})
        if (segment) {
            segment->onActionSuccess.RemoveAll(this);
            segment->onActionSuccess.Add(this, &LobbyBuildingPanel::ClosePopup);
        }
}

void LobbyBuildingPanel::ClosePopup()
{
    if (popup)
        popup->ClosePopup();
}

void LobbyBuildingPanel::Update()
{
    serverTime.Step(engine::Time().DeltaTime());
    if (building && popup && popup->Node().ActiveInHierarchy() && building->saveableBuilding() &&
        (building->upgradeLevel() != shownLevel || building->isUpgrading() != shownUpgrading)) {
        shownLevel = building->upgradeLevel();
        shownUpgrading = building->isUpgrading();
        popup->Reinitialize();
    }
    LobbyBaseCanvas::ClosePanelOnceGone(popup ? &popup->Node() : nullptr, close);
}
