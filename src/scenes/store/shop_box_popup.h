#pragma once

#include "game/store/message_shop_box_popup.h"

namespace engine {
class Node;
}

namespace scenes {

/// The small shop box ("ShopBoxPopup") and its offer card.
void RegisterShopBoxPopup();

/// Makes a header currency pill open the small shop of its currency on a tap.
void OpenShopBoxOnTap(engine::Node& pill, MessageShopBoxPopup::StoreType kind);

} // namespace scenes
