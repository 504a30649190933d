/*
 * Runs the settings scene: it picks the starting tab, routes button and toggle names to the
 * matching setting, and handles the coupon dialogue. Tabs and pages are matched by index, so tab 1
 * shows page 1 and hides the others. The coupon flow passes through two popups, one for the code
 * and one for the rewards, joined by callbacks that outlive the function that creates them and so
 * hold references they test before use.
 */
#include "game/shell/settings_panel.h"

#include "engine/device/application.h"
#include "engine/device/device_services.h"
#include "engine/device/preferences.h"
#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/core/popups/popup_screen.h"
#include "game/core/ui/additive_screen.h"
#include "game/core/ui/ui_tab_group.h"
#include "game/shell/app_event_listener.h"
#include "game/shell/coupon_panels.h"
#include "game/shell/settings_api.h"
#include "game/shell/support_pages.h"

#include <algorithm>
#include <memory>

namespace Brelvik::Tavorin::Settings {
namespace {

// Serves one opening: a caller sets it before Open, and Init puts it back to 0 once it has been
// used.
engine::Static<int> defaultTabIndex;

using Popup::PopupScreen;

} // namespace

int SettingsPanel::DefaultTabIndex()
{
    return *defaultTabIndex;
}

void SettingsPanel::SetDefaultTabIndex(int index)
{
    *defaultTabIndex = index;
}

void SettingsPanel::Open()
{
    auto& world = engine::World::Current();
    if (world.FindScene(SCENE_NAME) == nullptr)
        world.LoadScene(SCENE_NAME, engine::LoadMode::Additive);
}

void SettingsPanel::Start()
{
    Init();
    // The back key closes the settings before it offers to leave the game.
    AppEventListener::Instance().AddPopupBackButtonEvent(this, [self = engine::Ref<SettingsPanel>(this)] {
        if (self)
            self->Close();
    });
}

void SettingsPanel::Init()
{
    Init(DefaultTabIndex());
}

void SettingsPanel::Init(int idx)
{
    // With three tabs, 5 becomes 2 and -1 becomes 0. With none, `last` is -1; the max raises it to
    // 0 because std::clamp needs its upper bound not below its lower one, and the size test below
    // then keeps tabs[0] from being read.
    int last = static_cast<int>(tabs.size()) - 1;
    idx = std::clamp(idx, 0, std::max(last, 0));
    if (idx < static_cast<int>(tabs.size()) && tabs[idx])
        tabs[idx]->SetIsOn(true, false);
    // The slider and the page are set directly here instead of relying on OnToggleValueChanged to
    // do it.
    if (tabSlider)
        tabSlider->SelectIndex(idx);
    ShowPage(idx);
    InitPushNotifications();
    SetDefaultTabIndex(0);
    if (versionText)
        versionText->SetText("Version " + engine::device::DeviceServices::Current().Application().Version());
}

void SettingsPanel::InitPushNotifications()
{
    // An absent preference counts as off here, unlike the sound and music switches, which default
    // to on.
    if (pushNotificationToggle)
        pushNotificationToggle->SetIsOn(engine::Prefs().GetInt(KEY_PUSH_NOTIF, 0) == 1, false);
}

void SettingsPanel::TogglePushNotifications(bool isOn)
{
    engine::Prefs().SetInt(KEY_PUSH_NOTIF, isOn ? 1 : 0);
    SettingsAPI::TogglePushNotifications(isOn);
}

void SettingsPanel::OpenPage(const std::string& url)
{
    engine::device::DeviceServices::Current().Application().OpenUrl(url);
}

void SettingsPanel::Close()
{
    // Removed first, so the back key cannot call Close a second time while the screen is hiding.
    AppEventListener::Instance().RemovePopupBackButtonEvent(this);
    if (additiveScreen)
        additiveScreen->Hide();
    else
        engine::World::Current().UnloadScene(SCENE_NAME);
}

int SettingsPanel::CurrentTab() const
{
    for (std::size_t i = 0; i < tabs.size(); ++i)
        if (tabs[i] && tabs[i]->IsOn())
            return static_cast<int>(i);
    return 0;
}

void SettingsPanel::ShowPage(int index)
{
    // An index without a page hides them all.
    for (std::size_t i = 0; i < pages.size(); ++i)
        if (pages[i])
            pages[i]->SetActive(static_cast<int>(i) == index);
}

void SettingsPanel::OnButtonClick(const std::string& buttonName, const std::string& /*eventID*/)
{
    if (buttonName == "CloseButton")
        Close();
    else if (buttonName == "CouponButton")
        CollectCoupon();
    for (const auto& [button, page] : supportPages)
        if (button == buttonName)
            SupportPageView::Open(page, Node());
}

void SettingsPanel::OnToggleValueChanged(const std::string& toggleName, bool value, const std::string& /*eventID*/)
{
    if (toggleName == "PushToggle") {
        TogglePushNotifications(value);
        return;
    }
    if (toggleName == "SFXToggle") {
        SettingsAPI::SetSoundsEnabled(value);
        return;
    }
    if (toggleName == "BGMToggle") {
        SettingsAPI::SetMusicEnabled(value);
        return;
    }
    // Changing tabs can also report the tab being switched off; testing `value` ignores that
    // event, so just the newly chosen tab moves the slider and the page.
    for (std::size_t i = 0; i < tabs.size(); ++i)
        if (value && tabs[i] && tabs[i]->Node().Name() == toggleName) {
            if (tabSlider)
                tabSlider->SelectIndex(static_cast<int>(i));
            ShowPage(static_cast<int>(i));
        }
}

void SettingsPanel::CollectCoupon()
{
    auto& world = engine::World::Current();
    engine::Node& layout = world.Instantiate(collectCouponPopupLayout, &Node());
    layout.SetActive(false);
    engine::Ref<Coupons::CouponClaimPanel> entry = layout.Get<Coupons::CouponClaimPanel>();
    engine::Ref<SettingsPanel> self = this;
    // Copied so that the callbacks need not read it from the panel later.
    std::string rewardLayout = couponContentPopupLayout;
    // A second tap while the code is being checked would redeem it twice and report it as used.
    auto busy = std::make_shared<bool>(false);

    // The flag sits behind a shared pointer, so copies of this lambda and the callbacks it creates
    // see the same value. An answer that fails clears it for another try; a success leaves it set,
    // as the entry popup is closed by then.
    auto confirm = [entry, self, rewardLayout, busy] {
        if (!entry || !entry->input || *busy)
            return;
        *busy = true;
        auto granted = [self, rewardLayout](const std::vector<CouponGrantedItem>& items) {
            PopupScreen::Hide();
            // The reward list is created under the panel's node, so without the panel nothing is
            // displayed. The items themselves are already in the account, since
            // SettingsAPI::CollectCoupon adds them before calling this.
            if (!self)
                return;
            engine::Node& list = engine::World::Current().Instantiate(rewardLayout, &self->Node());
            list.SetActive(false);
            if (auto* rewards = list.Get<Coupons::CouponRewardPanel>())
                rewards->Refresh(items);
            PopupScreen::Display({"Reward", "You received the following items", &list, {}},
                                 {{std::nullopt, "Confirm", [] { PopupScreen::Hide(); }}});
        };
        // Makes one callback per message. It clears the flag before testing the entry, so the
        // release does not depend on the text field being there.
        auto say = [entry, busy](std::string text) {
            return [entry, busy, text] {
                *busy = false;
                if (entry && entry->text)
                    entry->text->SetText(text);
            };
        };
        // The last callback only releases the flag and leaves the entry's text unchanged.
        SettingsAPI::CollectCoupon(
            entry->input->Text(), granted, say("You've entered in invalid coupon code. Please try again."),
            say("Coupon has already been redeemd. Please try again."), [busy] { *busy = false; });
    };
    PopupScreen::Display(
        {"Redeem Coupon", "Please enter a valid coupon code.", &layout, {}},
        {{engine::render::Textures::Sprite("art/ui/button_secondary"), "Cancel", [] { PopupScreen::Hide(); }},
         {engine::render::Textures::Sprite("art/ui/button_primary"), "Confirm", confirm}});
}

} // namespace Brelvik::Tavorin::Settings
