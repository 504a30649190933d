#pragma once

#include "engine/scene/component.h"

#include <string>
#include <string_view>

namespace Brelvik {
class LoadingIndicator;
}

namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui

namespace Brelvik::Social::Account {
struct UserAccountInfo;
}

namespace Brelvik::Tavorin::Account {

class AccountLinkToggle;

/// The account screen: when it opens it refreshes "linkedAccounts" and the account info, then sets the three
/// switches from the linked identities. Without a connection it asks for nothing: it shows `offlineNote` and
/// keeps the switches off until the device is online again.
class AccountController : public engine::Component {
public:
    static constexpr std::string_view KEY = "linkedAccounts";

    engine::Ref<AccountLinkToggle> facebookToggle;
    engine::Ref<AccountLinkToggle> googlePlayToggle;
    engine::Ref<AccountLinkToggle> gameCenterToggle;
    engine::Ref<Brelvik::LoadingIndicator> loadingIndicator;
    /// Says that linking needs a connection; shown only while the device is offline.
    engine::Ref<engine::ui::Text> offlineNote;
    /// The player's display name as the backend holds it.
    engine::Ref<engine::ui::Text> nameText;
    /// Opens the name panel; usable once the account is known.
    engine::Ref<engine::ui::Button> changeNameButton;

    /// Shows a name the player has just chosen.
    void ShowName(const std::string& name);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();
    void OnReachabilityChanged(bool online);
    void Show(const Social::Account::UserAccountInfo& info);
};

/// Texts of the account screen.
class AccountExtensions {
public:
    /// The load prompt's text for the account of `info`, naming its user and level 25.
    static std::string GenerateLoadLinkMessage(const Social::Account::UserAccountInfo& info);
};

} // namespace Brelvik::Tavorin::Account
