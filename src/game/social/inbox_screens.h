#pragma once

#include "engine/render/draw_list.h"
#include "engine/scene/component.h"
#include "game/core/ui/list_display.h"
#include "game/social/inbox_api.h"
#include "game/social/inbox_gift_panel.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine::ui {
class Button;
class Image;
class Text;
class Toggle;
} // namespace engine::ui

namespace Brelvik {
class LoadingIndicator;
namespace Tavorin {
class InventorySyncHandler;
}
} // namespace Brelvik

namespace Brelvik::Tavorin::Inbox {

/// One mail row: icon, unread marker, three lines and its button.
class InboxMailElement : public engine::Component {
public:
    engine::Ref<engine::ui::Image> iconContainer;
    engine::Ref<engine::ui::Image> icon;
    engine::Ref<engine::ui::Image> indicator;
    engine::Ref<engine::ui::Text> header;
    engine::Ref<engine::ui::Text> subheader;
    engine::Ref<engine::ui::Text> timestamp;
    engine::Ref<engine::ui::Button> button;
    engine::Ref<engine::ui::Text> buttonText;

    void SetHeader(std::string value);
    void SetSubheader(std::string value);
    void SetTimestamp(std::string value);
    void SetButtonText(std::string value);
    void SetIcon(const engine::render::Sprite& sprite);
    void SetIconIsVisible(bool visible);
    /// Shows the unread marker exactly when the mail is unseen.
    void SetIsSeen(bool seen);
    engine::ui::Button* Button() const;
};

/// The reading panel of a notice.
class InboxNoticePanel : public engine::Component {
public:
    engine::Ref<engine::ui::Image> icon;
    engine::Ref<engine::ui::Text> header;
    engine::Ref<engine::ui::Text> subheader;
    engine::Ref<engine::ui::Text> timestamp;
    engine::Ref<engine::ui::Text> message;

    void Display(const Brelvik::Social::Inbox::InboxNotice& notice);
    void Hide();
};

/// The inbox's one list, which both tabs fill; opening the screen turns its first tab on.
class InboxScreen : public HalvernCore::UI::ListDisplay<InboxMailElement> {
public:
    static inline const std::vector<std::string> GIFT_TAGS{"InboxGift"};
    engine::Ref<engine::ui::Toggle> defaultTab;

protected:
    void OnEnable() override;
};

/// What both tabs share: the list, the loading wheel, the empty note, the all-button and the write-back of what
/// the tab changed, which runs when the tab is switched off.
class InboxTabBase : public engine::Component {
public:
    engine::Ref<InboxScreen> listDisplay;
    engine::Ref<Brelvik::LoadingIndicator> loadingIndicator;
    engine::Ref<engine::Node> emptyPanel;
    engine::Ref<engine::ui::Button> allButton;
    engine::Ref<engine::ui::Text> allButtonTextDisplay;
    std::string allButtonText;
    std::string elementButtonText;
    engine::render::Sprite defaultIcon;
    bool ShouldSyncData = false;

    /// Called by the tab toggles: the tab's object follows the toggle, so switching off runs the write-back.
    virtual void ToggleTab(bool isOn);
    void ResetAllButton();
    const std::vector<engine::Ref<InboxMailElement>>& Elements() const;

protected:
    void OnDisable() override;
    virtual void OnSyncData() = 0;
    void ShowLoading(bool shown);
    void ShowEmpty(bool empty);
    /// True while the tab is the one shown, so an answer that comes after a switch is dropped.
    bool Current() const;
};

class InboxNoticesTab : public InboxTabBase {
public:
    engine::Ref<InboxNoticePanel> noticePanel;
    std::vector<Brelvik::Social::Inbox::InboxNotice> notices;
    std::vector<std::string> masterIds;

    void ToggleTab(bool isOn) override;
    void OnMarkReadAllNotices();

protected:
    void OnSyncData() override;

private:
    void ShowNotices(std::vector<Brelvik::Social::Inbox::InboxNotice> shown);
    void OnUpdateListElement(InboxMailElement& row, std::size_t index);
    void Open(std::size_t index, engine::Ref<InboxMailElement> row);
};

class InboxGiftsTab : public InboxTabBase {
public:
    static inline const std::vector<std::string> GIFT_TAGS{"InboxGift"};
    engine::Ref<InboxGiftPanel> giftPanel;
    /// Brings the claimed gifts' currencies home; the loading wheel turns while it does.
    engine::Ref<Brelvik::Tavorin::InventorySyncHandler> inventorySync;
    std::vector<std::string> masterIds;

    using GiftsCallback = std::function<void(std::vector<Brelvik::Social::Inbox::InboxGift>)>;

    void ToggleTab(bool isOn) override;
    void GetGifts(GiftsCallback onGifts);
    void RefreshGifts(GiftsCallback onGifts);
    void ShowGifts(const std::vector<Brelvik::Social::Inbox::InboxGift>& gifts);
    void ClaimGift(const std::string& containerId, engine::Ref<InboxMailElement> row);
    void ClaimAllGifts();
    void OnClaimAllGifts();
    void ShowExpiredGiftPopup();
    void ShowNoGiftsPopup();

protected:
    void Start() override;
    void OnDisable() override;
    void OnSyncData() override;

private:
    void Syncing(bool syncing);
    void SyncMaterials(std::function<void()> onFinish);
    void OnUpdateListElement(InboxMailElement& row, const Brelvik::Social::Inbox::InboxGift& gift);
    void SuccessiveClaim(std::shared_ptr<std::vector<Brelvik::Social::Inbox::InboxGift>> chain, std::size_t position);
    void FinishClaimAll();
    void BindClaim(std::function<void()> onClaim);
};

/// Shows its marker while gifts wait in the inbox.
class GiftsNotificationIcon : public engine::Component {
public:
    engine::Ref<engine::Node> notificationIcon;

    void CheckGifts();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Brelvik::Tavorin::Inbox
