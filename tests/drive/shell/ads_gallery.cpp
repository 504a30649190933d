/*
 * Builds a scene with one button and one status line around the rewarded-video request. A click
 * sets the waiting text and passes two callbacks to the ads manager, and whichever runs replaces
 * that text. The reward count lives on the screen component and lasts as long as it does.
 */
#include "drive/shell/ads_gallery.h"

#include "drive/gallery_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/ui/ui_listener_handler.h"
#include "game/shell/ads_manager.h"
#include "scenes/kit/kit.h"

namespace drive {
namespace {

using engine::Node;
namespace ui = engine::ui;

class AdsGalleryScreen : public UIListenerHandler {
public:
    engine::Ref<ui::Text> status;
    int rewards = 0;

protected:
    void OnButtonClick(const std::string& buttonName, const std::string&) override
    {
        // Clicks arrive by button name, so this string must match the one given to PrimaryButton
        // in BuildAdsGallery.
        if (buttonName != "WatchAdButton")
            return;
        status->SetText("Waiting for the ad");
        // An ad can outlast the screen, so each callback holds a Ref and touches the component
        // only if Get still finds it. Capturing plain `this` could leave a dangling pointer.
        AdsManager::Instance().ShowRewardedVideoAd(
            [self = engine::Ref<AdsGalleryScreen>(this)] {
                if (auto* live = self.Get())
                    live->status->SetText("Reward earned: " + std::to_string(++live->rewards));
            },
            [self = engine::Ref<AdsGalleryScreen>(this)] {
                if (auto* live = self.Get())
                    live->status->SetText("No reward");
            });
    }
};

void BuildAdsGallery(engine::Scene& scene)
{
    Node& canvas = kit::ScreenCanvas(scene, "Canvas");
    kit::Backdrop(canvas, "art/backgrounds/menu");
    auto& screen = canvas.Add<AdsGalleryScreen>();
    Node& panel = kit::Panel(canvas, "AdsPanel", {820, 700});
    auto& title = kit::Label(panel, "Title", "Rewarded video", kit::TextStyle::Header);
    ui::RectOf(title.Node()).Place({0.5f, 1}, {700, 100}, {0, -50}, {0.5f, 1});
    kit::PrimaryButton(panel, "WatchAdButton", "Watch an ad");
    auto& status = kit::Label(panel, "Status", "Tap to watch", kit::TextStyle::Body);
    ui::RectOf(status.Node()).Place({0.5f, 0}, {700, 80}, {0, 80}, {0.5f, 0});
    // OnButtonClick writes through this reference unchecked, so it must be set before the first
    // click.
    screen.status = &status;
    // Reaches the manager while the scene is built, ahead of the first tap; the result is not
    // needed here.
    AdsManager::Instance();
}

} // namespace

void RegisterAdsGallery()
{
    engine::RegisterScene("AdsGallery", BuildAdsGallery);
}

namespace {
const GalleryRegistration adsGallery(RegisterAdsGallery);
} // namespace

} // namespace drive
