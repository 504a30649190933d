/*
 * Runs a sample inbox whose messages and gifts exist as rows on screen. Button names arrive in
 * OnButtonClick, which switches panels, opens the popup or changes the rows, while a tap on a row
 * reaches the screen through the shared Instance that Awake sets. The panel shown last sets
 * m_currentInboxType, and that decides whether the popup's confirm collects gifts or deletes read
 * messages. The vectors hold references to the rows, so code that destroys rows also drops their
 * entries and then works out the empty notes again.
 */
#include "game/social/inbox_messages.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

#include <algorithm>
#include <spdlog/spdlog.h>

namespace Brelvik::Tavorin::Inbox::Sample {

namespace {

constexpr const char* sampleSender = "Tavorin Team";

InboxMessages* Screen()
{
    return InboxMessages::Instance->Get();
}

void Show(const engine::Ref<engine::Node>& node, bool shown)
{
    if (node)
        node->SetActive(shown);
}

} // namespace

void MessageObject::Start()
{
    // A button assigned beforehand is kept; otherwise the one on the row's own node is used. With
    // neither, the row gets no tap handler.
    if (!_thisButton)
        _thisButton = Node().Get<engine::ui::Button>();
    if (_thisButton)
        _thisButton->onClick.Add(this, [this] {
            // Marked before the screen is looked up, so the row turns read even when no screen is
            // registered.
            MarkAsRead();
            if (auto* screen = Screen())
                screen->OpenMessage();
        });
}

void MessageObject::MessageInitialize(const engine::render::Sprite* image, const std::string& senderText,
                                      const std::string& title)
{
    if (image && avatarTexture)
        avatarTexture->SetSprite(*image);
    if (sender)
        sender->SetText(senderText);
    if (messageTitle)
        messageTitle->SetText(title);
    // Follows the flag, so filling a row again after it was read keeps the marker hidden.
    Show(unreadIndicator, !_isRead);
}

void MessageObject::MarkAsRead()
{
    _isRead = true;
    Show(unreadIndicator, false);
}

void GiftObject::Start()
{
    if (!_thisButton)
        _thisButton = Node().Get<engine::ui::Button>();
    if (_thisButton)
        _thisButton->onClick.Add(this, [this] {
            if (auto* screen = Screen())
                screen->CollectGift(*this);
        });
}

void InboxPopupModel::Show(InboxType mode)
{
    const bool gift = mode == InboxType::GIFT;
    if (noticeMessage)
        noticeMessage->SetText(gift ? DefaultMessages::RECEIVE_FOLLOWING_ITEMS
                                    : DefaultMessages::WARNING_DELETE_MESSAGE);
    // The qualifier is needed: inside this class a plain Show finds the member that takes an
    // InboxType and hides the helper.
    Sample::Show(giftItemList, gift);
    Node().SetActive(true);
}

void InboxPopupModel::Hide()
{
    Node().SetActive(false);
}

void InboxPopupModel::ShowNoItemsNote()
{
    if (!noItemsNote || !objectDummy)
        return;
    bool any = false;
    // The dummy is itself a GiftObject and would count as a gift, so it is left out. Rows already
    // being destroyed are skipped too, which lets CollectAllGifts update the note in the same call
    // that removes them.
    for (const auto& child : objectDummy->Node().Parent()->Children())
        if (child.get() != &objectDummy->Node() && !child->Destroying() && child->Get<GiftObject>())
            any = true;
    noItemsNote->SetActive(!any);
}

void InboxMessages::Awake()
{
    *Instance = this;
    listenEventIDList = {"sample-inbox"};
}

void InboxMessages::Start()
{
    // The samples stand in for the server's answer, which comes a frame later.
    engine::Ref<InboxMessages> self(this);
    StartRoutine(LoadMessagesFromServer([self] {
        if (!self)
            return;
        for (int i = 0; i < self->numberOfMessageSample; ++i) {
            auto& node = engine::World::Current().Instantiate(self->messageTemplate, self->messageList.Get());
            node.SetName("Message: " + std::to_string(i));
            auto& row = node.Require<MessageObject>();
            // No image is passed, so the avatar keeps what the template shows.
            row.MessageInitialize(nullptr, sampleSender, "Test");
            self->messages.emplace_back(&row);
        }
        self->ShowEmptyNotes();
    }));
    StartRoutine(LoadGiftsFromServer([self] {
        if (!self)
            return;
        for (int i = 0; i < self->numberOfGiftSample; ++i) {
            auto& node = engine::World::Current().Instantiate(self->giftTemplate, self->giftList.Get());
            node.SetName("Message: " + std::to_string(i));
            self->gifts.emplace_back(&node.Require<GiftObject>());
        }
        self->ShowEmptyNotes();
    }));
}

engine::Routine InboxMessages::LoadMessagesFromServer(std::function<void()> onSuccess)
{
    // The rows are built ahead of the wait; the co_await only delays the end of the routine.
    onSuccess();
    co_await engine::NextFrame{};
}

engine::Routine InboxMessages::LoadGiftsFromServer(std::function<void()> onSuccess)
{
    onSuccess();
    co_await engine::NextFrame{};
}

void InboxMessages::OnButtonClick(const std::string& buttonName, const std::string&)
{
    if (buttonName == MESSAGE_PANEL_KEY || buttonName == CLOSE_MESSAGE_KEY)
        ShowMessagePanel();
    else if (buttonName == GIFT_PANEL_KEY)
        ShowGiftPanel();
    else if (buttonName == "MarkAllReadButton") {
        for (const auto& message : messages)
            if (message && !message->isRead())
                message->MarkAsRead();
    } else if (buttonName == "DeleteReadButton") {
        if (popup)
            popup->Show(InboxType::MESSAGE);
    } else if (buttonName == "CancelDeleteMessgesButton") {
        if (popup)
            popup->Hide();
    } else if (buttonName == "ConfirmButton") {
        // Goes by the panel shown last, not by the mode the popup was opened with.
        if (m_currentInboxType == InboxType::GIFT)
            CollectAllGifts();
        else
            DeleteReadMessages();
    } else if (buttonName == "ClaimAllButton") {
        ClaimAll();
    }
}

void InboxMessages::ShowMessagePanel()
{
    Show(messageContainer, false);
    Show(giftPanel, false);
    Show(giftCollectionButton, false);
    Show(messagePanel, true);
    Show(messageCollectionButton, true);
    m_currentInboxType = InboxType::MESSAGE;
}

void InboxMessages::ShowGiftPanel()
{
    Show(messageContainer, false);
    Show(messagePanel, false);
    Show(messageCollectionButton, false);
    Show(giftPanel, true);
    Show(giftCollectionButton, true);
    m_currentInboxType = InboxType::GIFT;
}

// Leaves m_currentInboxType and the collection buttons as they are; the close button leads back
// through ShowMessagePanel.
void InboxMessages::OpenMessage()
{
    Show(messagePanel, false);
    Show(giftPanel, false);
    Show(messageContainer, true);
}

void InboxMessages::MoveIntoPopup(GiftObject& gift)
{
    if (!popup || !popup->objectDummy)
        return;
    auto& dummy = popup->objectDummy->Node();
    // Beside the dummy is where ShowNoItemsNote looks. The gift stays in gifts, so CollectAllGifts
    // still finds it after the move.
    gift.Node().SetParent(dummy.Parent(), false);
    gift.Node().SetActive(true);
    ShowEmptyNotes();
}

void InboxMessages::ShowEmptyNotes()
{
    // A gift picked into the popup has left the list, though it is still the player's to collect.
    const bool anyGift = std::ranges::any_of(
        gifts, [this](const engine::Ref<GiftObject>& gift) { return gift && gift->Node().Parent() == giftList.Get(); });
    // Gifts go by parent, messages by count: with three gifts all in the popup, gifts still holds
    // 3, yet the list's note shows.
    Show(noGiftsNote, !anyGift);
    Show(noMessagesNote, messages.empty());
    if (popup)
        popup->ShowNoItemsNote();
}

void InboxMessages::CollectGift(GiftObject& gift)
{
    spdlog::info("Is Solo: {}", true);
    if (popup)
        popup->Show(InboxType::GIFT);
    MoveIntoPopup(gift);
}

void InboxMessages::ClaimAll()
{
    spdlog::info("Is Solo: {}", false);
    if (popup)
        popup->Show(InboxType::GIFT);
    // Counts moved gifts, not positions: if the middle one of three is gone, the other two are
    // named 0 and 1.
    int index = 0;
    for (const auto& gift : gifts)
        if (gift) {
            MoveIntoPopup(*gift);
            gift->Node().SetName("Message: " + std::to_string(index++));
        }
    // Covers the cases where MoveIntoPopup did not reach its own update: no gifts at all, or no
    // popup.
    ShowEmptyNotes();
}

void InboxMessages::DeleteReadMessages()
{
    // Runs backwards because erasing shifts the later entries, which are then already done. With
    // three messages of which 0 and 2 are read, 2 goes, 1 stays, 0 goes, and one is left.
    for (std::size_t i = messages.size(); i-- > 0;)
        if (messages[i] && messages[i]->isRead()) {
            messages[i]->Node().Destroy();
            messages.erase(messages.begin() + static_cast<std::ptrdiff_t>(i));
        }
    spdlog::info("Message Count: {}", messages.size());
    ShowEmptyNotes();
    if (popup)
        popup->Hide();
}

void InboxMessages::CollectAllGifts()
{
    // Confirming collects every gift, also after a single one was picked.
    for (auto it = gifts.rbegin(); it != gifts.rend(); ++it)
        if (*it)
            (*it)->Node().Destroy();
    // Emptied before the notes are worked out, so no destroyed row can count as a gift in the
    // list.
    gifts.clear();
    ShowEmptyNotes();
    if (popup)
        popup->Hide();
}

} // namespace Brelvik::Tavorin::Inbox::Sample
