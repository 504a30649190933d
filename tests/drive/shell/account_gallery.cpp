/*
 * Builds a test scene with a status bar on its own canvas and a component that drives the login
 * behind it. The component starts the login once, then polls the session for a player id; a new id
 * triggers the inventory fetch and loads the account screen additively, so the bar stays up.
 */
#include "drive/shell/account_gallery.h"

#include "drive/gallery_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/backend/data_caches.h"
#include "game/backend/playfab_session_core.h"
#include "game/shell/login_api.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/theme.h"

#include <fmt/format.h>

namespace drive {
namespace {

using engine::Node;
namespace ui = engine::ui;
using Brelvik::Social::Account::AccountType;
using Brelvik::Social::Account::LoginAPI;
using HalvernCore::Social::PlayfabSessionCore;

/// Logs in once, opens the account screen, and keeps the status line on the session: who plays and how many
/// gems the account holds, re-read whenever the player changes.
class AccountGalleryStatus : public engine::Component {
public:
    engine::Ref<ui::Text> status;
    engine::Ref<ui::Text> gems;

protected:
    void Start() override { LoginAPI::Login(AccountType::Android, {}); }

    // Polls instead of waiting for callbacks. An empty id clears the gems, so no balance is shown
    // without a player; shownPlayer limits the fetch and the scene load to a change of id.
    void Update() override
    {
        const std::string& player = PlayfabSessionCore::PlayfabId();
        if (player.empty()) {
            status->SetText("Logging in ...");
            gems->SetText("");
            return;
        }
        if (player != shownPlayer) {
            shownPlayer = player;
            Brelvik::Social::InventoryAPI::FetchInventory({});
            // Without this check a change of player would add a second copy of a screen that is
            // already open.
            if (!engine::World::Current().FindScene("AccountLinking"))
                engine::World::Current().LoadScene("AccountLinking", engine::LoadMode::Additive);
        }
        status->SetText("Player " + player.substr(0, 6));
        // Nothing here waits for the fetch; reading the balance on each update is what brings a
        // later result onto the bar.
        gems->SetText(fmt::format("Gems {}", Brelvik::Social::InventoryAPI::GetVirtualCurrency("GM")));
    }

private:
    std::string shownPlayer;
};

void BuildAccountGallery(engine::Scene& scene)
{
    Node& canvas = kit::ScreenCanvas(scene, "GalleryCanvas", 30);
    Node& bar = kit::Panel(canvas, "StatusBar", {1000, 130}, kit::PanelStyle::Well);
    ui::RectOf(bar).Place({0.5f, 1}, {1000, 130}, {0, -40}, {0.5f, 1});
    auto& label = kit::Label(bar, "AccountStatus", "", kit::TextStyle::Body);
    label.SetAlignment(engine::text::HorizontalAlign::Left, engine::text::VerticalAlign::Middle);
    // Mirrors the insets of the gem label, 40 and 500 here against 500 and 40 there, so the two
    // texts share the bar without overlapping.
    ui::RectOf(label.Node()).Stretch(40, 0, 500, 0);
    auto& gems = kit::Label(bar, "AccountGems", "", kit::TextStyle::Body);
    gems.SetColor(theme::highlight);
    gems.SetAlignment(engine::text::HorizontalAlign::Right, engine::text::VerticalAlign::Middle);
    ui::RectOf(gems.Node()).Stretch(500, 0, 40, 0);
    auto& status = canvas.Add<AccountGalleryStatus>();
    // Update uses both references without a null check, so they must be set before it first runs.
    status.status = &label;
    status.gems = &gems;
}

} // namespace

void RegisterAccountGallery()
{
    engine::RegisterScene("AccountGallery", BuildAccountGallery);
}

namespace {
// Constructed during static initialization, so the register function reaches the gallery registry
// without an explicit call.
const GalleryRegistration accountGallery(RegisterAccountGallery);
} // namespace

} // namespace drive
