#pragma once

#include "engine/render/draw_list.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/scene/statics.h"
#include "game/core/ui/ui_listener_handler.h"

#include <functional>
#include <string>
#include <vector>

namespace engine::ui {
class Button;
class Image;
class Text;
} // namespace engine::ui

namespace Brelvik::Tavorin::Inbox::Sample {

enum class InboxType { MESSAGE = 0, GIFT = 1 };

namespace DefaultMessages {
inline constexpr const char* WARNING_DELETE_MESSAGE = "Are you sure you want to delete the read messages?";
inline constexpr const char* RECEIVE_FOLLOWING_ITEMS = "You have reaceived the following items:";
} // namespace DefaultMessages

/// A sample message row: its sender and title, and the marker while it is unread.
class MessageObject : public engine::Component {
public:
    engine::Ref<engine::ui::Image> avatarTexture;
    engine::Ref<engine::ui::Text> sender;
    engine::Ref<engine::ui::Text> messageTitle;
    engine::Ref<engine::Node> unreadIndicator;
    engine::Ref<engine::ui::Button> _thisButton;

    bool isRead() const { return _isRead; }
    void MessageInitialize(const engine::render::Sprite* image, const std::string& senderText,
                           const std::string& title);
    void MarkAsRead();

protected:
    void Start() override;

private:
    bool _isRead = false;
};

/// A sample gift row; a tap collects it alone.
class GiftObject : public engine::Component {
public:
    engine::Ref<engine::ui::Button> _thisButton;

protected:
    void Start() override;
};

/// The confirmation popup of the sample inbox: a line, and the gifts to collect in gift mode.
class InboxPopupModel : public engine::Component {
public:
    engine::Ref<engine::ui::Text> noticeMessage;
    engine::Ref<engine::Node> cancelButton;
    engine::Ref<engine::Node> confirmButton;
    engine::Ref<engine::Node> giftItemList;
    /// Marks the popup's item list: rows are placed beside it.
    engine::Ref<GiftObject> objectDummy;
    /// The line that tells an item list with nothing in it.
    engine::Ref<engine::Node> noItemsNote;

    void Show(InboxType mode);
    void Hide();
    /// Tells in a line when the item list holds no gift.
    void ShowNoItemsNote();
};

/// The older inbox that works without the backend: sample messages and gifts that only change on screen.
class InboxMessages : public UIListenerHandler {
public:
    static constexpr const char* MESSAGE_PANEL_KEY = "NoticeButton";
    static constexpr const char* GIFT_PANEL_KEY = "GiftsButton";
    static constexpr const char* CLOSE_MESSAGE_KEY = "CloseMessageButton";

    inline static engine::Static<engine::Ref<InboxMessages>> Instance;

    int numberOfMessageSample = 3;
    int numberOfGiftSample = 3;
    std::string messageTemplate;
    std::string giftTemplate;
    engine::Ref<engine::Node> messageList;
    engine::Ref<engine::Node> giftList;
    engine::Ref<engine::Node> messagePanel;
    engine::Ref<engine::Node> messageContainer;
    engine::Ref<engine::Node> giftPanel;
    engine::Ref<engine::Node> messageCollectionButton;
    engine::Ref<engine::Node> giftCollectionButton;
    engine::Ref<InboxPopupModel> popup;
    /// The lines that tell an empty message list and an empty gift list.
    engine::Ref<engine::Node> noMessagesNote;
    engine::Ref<engine::Node> noGiftsNote;
    std::vector<engine::Ref<MessageObject>> messages;
    std::vector<engine::Ref<GiftObject>> gifts;
    InboxType m_currentInboxType = InboxType::MESSAGE;

    void OpenMessage();
    void CollectGift(GiftObject& gift);
    void ClaimAll();
    void DeleteReadMessages();
    void CollectAllGifts();

protected:
    void Awake() override;
    void Start() override;
    void OnButtonClick(const std::string& buttonName, const std::string& eventID) override;

private:
    engine::Routine LoadMessagesFromServer(std::function<void()> onSuccess);
    engine::Routine LoadGiftsFromServer(std::function<void()> onSuccess);
    void ShowMessagePanel();
    void ShowGiftPanel();
    void MoveIntoPopup(GiftObject& gift);
    void ShowEmptyNotes();
};

} // namespace Brelvik::Tavorin::Inbox::Sample
