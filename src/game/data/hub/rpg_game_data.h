#pragma once

#include "engine/scene/component.h"
#include "game/core/ui/navigation_menu_state.h"

#include <memory>

class AccountData;

/// The one hub every scene reaches: the player's account and the hand-over values between menus.
/// It lives on a node of the persistent scene, so it survives scene loads.
class RPGGameData : public engine::Component {
public:
    /// The live hub; found in the loaded scenes or made on first use.
    static RPGGameData& Instance();

    /// The energy cap shown and used by the energy controller.
    int maxEnergyLimit = 0;
    /// The main menu's selected section; the navigation bar follows it and never writes it.
    NavigationMenuState navigationMenuState = NavigationMenuState::LevelSelect;
    /// Whether the side menu shows its coloured look rather than its monochrome one.
    bool USE_COLORED_UI = true;

    ::AccountData& AccountData() const { return *accountData; }

    RPGGameData();
    ~RPGGameData() override;

private:
    std::shared_ptr<::AccountData> accountData;
};
