#pragma once

#include "engine/scene/component.h"
#include "engine/scene/statics.h"
#include "engine/scene/trackable.h"

namespace engine::ui {
class Toggle;
}

/// Picks the cards screen's tab each time the screen is enabled.
class TeamScreenTabController : public engine::Component {
public:
    enum class TabsType { DECK = 0, GEAR = 1, ITEM = 2 };

    /// The tab the next enable selects; DECK at start, then the default of the controller enabled before.
    inline static engine::Static<TabsType> tabToOpen;
    TabsType defaultTab = TabsType::DECK;
    engine::Ref<engine::ui::Toggle> _deckView;
    engine::Ref<engine::ui::Toggle> _gearView;
    engine::Ref<engine::ui::Toggle> _itemView;

    /// Each toggle is on exactly when the class-wide tab is its own; the argument is not read.
    void SwitchTab(TabsType type);

protected:
    void OnEnable() override;
};
