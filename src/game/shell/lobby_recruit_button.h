#pragma once

#include "engine/scene/component.h"

/// The lobby's ways into the shop: each picks the shop tab that opens next, the recruitment or the packs.
class LobbyRecruitButton : public engine::Component {
public:
    void SetShopTabToRecruit();
    void SetShopTabToPack();
};
