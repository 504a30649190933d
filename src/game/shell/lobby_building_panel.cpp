#include "game/shell/lobby_building_panel.h"

#include "engine/scene/node.h"
#include "game/base/building_info_popup.h"
#include "game/base/building_instance.h"
#include "game/core/popups/message_box_popup.h"

void LobbyBuildingPanel::OnEnable()
{
    if (!building || !popup)
        return;
    building->Initialize();
    // An account without the building has nothing to show: the panel closes on its first frame.
    if (building->saveableBuilding() == nullptr) {
        MessageBoxPopup::CreateOk("Notice", "This building is not in your base yet.", "Ok").Show();
        return;
    }
    popup->Initialize(*building, BuildingInfoPopup::BuildingPopupType::Info);
}

void LobbyBuildingPanel::Update()
{
    // A popup that is gone brings the base panel back as well, so the panel never stands empty.
    if (popup && popup->Node().ActiveSelf())
        return;
    if (LobbyBaseCanvas* lobby = LobbyBaseCanvas::Instance())
        (lobby->*close)();
}
