/*
 * Drives an account panel that shows the player's name and one switch per linked service. Refresh
 * locks the controls, loads player data and then the account info, and Show fills in the result
 * and unlocks them. This runs when the panel is enabled and again when the device comes back
 * online.
 */
#include "game/shell/account_controller.h"

#include "engine/device/device_services.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/backend/data_caches.h"
#include "game/backend/network_utility.h"
#include "game/core/popups/loading_indicator.h"
#include "game/core/utilities/text_extensions.h"
#include "game/shell/account_details_api.h"
#include "game/shell/account_link_toggle.h"
#include "game/shell/constants.h"

#include <fmt/format.h>

namespace Brelvik::Tavorin::Account {

using Social::Account::AccountDetailsAPI;
using Social::Account::UserAccountInfo;

namespace {

// Null when there is no world or no device service. Callers test for it, so the panel also works
// without connection events.
engine::device::Reachability* DeviceReachability()
{
    if (!engine::World::Exists())
        return nullptr;
    auto* services = engine::World::Current().GetSystem<engine::device::DeviceServices>();
    return services ? &services->Reachability() : nullptr;
}

} // namespace

// The event reports changes only, so the current state has to be loaded by an explicit Refresh.
void AccountController::OnEnable()
{
    if (auto* reachability = DeviceReachability())
        reachability->changed.Add(this, &AccountController::OnReachabilityChanged);
    Refresh();
}

void AccountController::OnDisable()
{
    if (auto* reachability = DeviceReachability())
        reachability->changed.Remove(this, &AccountController::OnReachabilityChanged);
}

// Going offline changes nothing on the panel; only a return online reloads it.
void AccountController::OnReachabilityChanged(bool online)
{
    if (online)
        Refresh();
}

// The switches wait for the account's state: a flip before it is known would link or unlink blindly.
void AccountController::Refresh()
{
    for (auto* toggle : {facebookToggle.Get(), googlePlayToggle.Get(), gameCenterToggle.Get()})
        if (toggle && toggle->toggle)
            toggle->Toggle().SetInteractable(false);
    if (changeNameButton)
        changeNameButton->SetInteractable(false);
    // Asking offline would only raise the network box, whose retry restarts the game.
    const bool online = HalvernCore::Utilities::NetworkUtility::IsNetworkReachable();
    if (offlineNote)
        offlineNote->Node().SetActive(!online);
    // Shown only when a request will follow, because Show is what hides it again.
    if (loadingIndicator)
        loadingIndicator->SetIsVisible(online);
    if (!online)
        return;
    engine::Ref<AccountController> self(this);
    // The account info is requested only after the player data has arrived. The panel may be gone
    // by the time both answers are in, hence the Ref and its test.
    Social::PlayerDataAPI::FetchData({std::string(KEY)}, [self] {
        AccountDetailsAPI::GetAccountInfo([self](const UserAccountInfo& info) {
            if (self)
                self->Show(info);
        });
    });
}

void AccountController::ShowName(const std::string& name)
{
    if (nameText)
        nameText->SetText(name.empty() ? "No name yet" : name);
}

// Undoes the locks set by Refresh. Init runs before each switch is unlocked, so it already
// reflects the account's link state when the player can flip it.
void AccountController::Show(const UserAccountInfo& info)
{
    if (loadingIndicator)
        loadingIndicator->SetIsVisible(false);
    ShowName(info.DisplayName);
    if (changeNameButton)
        changeNameButton->SetInteractable(true);
    if (facebookToggle) {
        facebookToggle->Init(info.FacebookInfo.has_value());
        facebookToggle->Toggle().SetInteractable(true);
    }
    if (googlePlayToggle) {
        googlePlayToggle->Init(info.GoogleInfo.has_value());
        googlePlayToggle->Toggle().SetInteractable(true);
    }
    if (gameCenterToggle) {
        gameCenterToggle->Init(info.GameCenterInfo.has_value());
        // A linked Game Center cannot be unlinked here.
        gameCenterToggle->Toggle().SetInteractable(!info.GameCenterInfo.has_value());
    }
}

// The text is built in two steps: the placeholders pass through text::Color and are filled at the
// end. The pattern exists only at run time, so fmt::runtime is needed and a malformed placeholder
// would throw instead of failing to compile.
std::string AccountExtensions::GenerateLoadLinkMessage(const UserAccountInfo& info)
{
    namespace text = Extensions::Text;
    std::string pattern = "There is game data associated with this account." +
                          text::Color("{0} Lv.{1}", Constants::teal) + "Do you want to load this data?" +
                          text::Color("This will replace your current progress.", Constants::red);
    return fmt::format(fmt::runtime(pattern), info.Username, 25);
}

} // namespace Brelvik::Tavorin::Account
