/*
 * Shows the inbox's notices and gifts tabs and a marker that is on while there are gifts.
 * Switching a tab on activates its node, resets the all button and asks InboxAPI for the list; the
 * answer fills the rows and gives the all button its handler. Opening an unseen notice or claiming
 * a gift sets ShouldSyncData, which makes OnDisable write back through the tab's own OnSyncData.
 * Answers can arrive after a tab was switched off or destroyed, so callbacks test their Ref, and
 * those that draw the list test Current() too.
 */
#include "game/social/inbox_screens.h"

#include "engine/assets/definition_loader.h"
#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/text/localization.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/backend/data_caches.h"
#include "game/backend/error_text.h"
#include "game/backend/inventory_methods.h"
#include "game/backend/virtual_currency_codes.h"
#include "game/core/popups/loading_indicator.h"
#include "game/core/popups/popup_screen.h"
#include "game/data/definitions/game_definitions.h"
#include "game/data/definitions/rpg_object_data.h"

#include <spdlog/spdlog.h>

namespace Brelvik::Tavorin::Inbox {

using Brelvik::Social::Inbox::InboxAPI;
using Brelvik::Social::Inbox::InboxGift;
using Brelvik::Social::Inbox::InboxNotice;
using Popup = Brelvik::Tavorin::Popup::PopupScreen;

namespace {

void SetText(const engine::Ref<engine::ui::Text>& label, std::string value)
{
    if (label)
        label->SetText(std::move(value));
}

std::string Translated(const std::string& term)
{
    return engine::Localizer().Get(term);
}

} // namespace

void InboxMailElement::SetHeader(std::string value)
{
    SetText(header, std::move(value));
}

void InboxMailElement::SetSubheader(std::string value)
{
    SetText(subheader, std::move(value));
}

void InboxMailElement::SetTimestamp(std::string value)
{
    SetText(timestamp, std::move(value));
}

void InboxMailElement::SetButtonText(std::string value)
{
    SetText(buttonText, std::move(value));
}

void InboxMailElement::SetIcon(const engine::render::Sprite& sprite)
{
    if (icon)
        icon->SetSprite(sprite);
}

void InboxMailElement::SetIconIsVisible(bool visible)
{
    if (icon)
        icon->SetEnabled(visible);
}

// The indicator marks what is unseen, hence the reversed value.
void InboxMailElement::SetIsSeen(bool seen)
{
    if (indicator)
        indicator->Node().SetActive(!seen);
}

engine::ui::Button* InboxMailElement::Button() const
{
    return button.Get();
}

void InboxNoticePanel::Display(const InboxNotice& notice)
{
    SetText(header, notice.header);
    SetText(subheader, notice.subheader);
    SetText(timestamp, notice.timestamp);
    SetText(message, notice.message);
    Node().SetActive(true);
}

void InboxNoticePanel::Hide()
{
    Node().SetActive(false);
}

void InboxScreen::OnEnable()
{
    if (!defaultTab)
        return;
    // A tab bar starts with its first tab on, which would not switch it on again.
    if (defaultTab->IsOn())
        defaultTab->onValueChanged.Raise(true);
    else
        defaultTab->SetIsOn(true);
}

// --- the tab base ---

void InboxTabBase::ToggleTab(bool isOn)
{
    Node().SetActive(isOn);
    if (isOn)
        ResetAllButton();
}

void InboxTabBase::ResetAllButton()
{
    // The tabs add their handler again after each switch-on, so without this clear one click would
    // run several of them.
    if (allButton)
        allButton->onClick.Clear();
    SetText(allButtonTextDisplay, Translated(allButtonText));
}

const std::vector<engine::Ref<InboxMailElement>>& InboxTabBase::Elements() const
{
    // Gives the returned reference something lasting to point to when there is no list display.
    static const std::vector<engine::Ref<InboxMailElement>> none;
    return listDisplay ? listDisplay->ListDisplayElements() : none;
}

void InboxTabBase::OnDisable()
{
    // The flag stays set, so every later switch-off of the tab writes back again.
    if (ShouldSyncData)
        OnSyncData();
    // A notices answer that comes after the switch is dropped before it can turn the wheel off, so
    // it is done here.
    ShowLoading(false);
}

void InboxTabBase::ShowLoading(bool shown)
{
    if (loadingIndicator)
        loadingIndicator->SetIsVisible(shown);
}

void InboxTabBase::ShowEmpty(bool empty)
{
    if (emptyPanel)
        emptyPanel->SetActive(empty);
}

// A parent that is switched off counts as well, so closing the whole inbox has the same effect as
// leaving the tab.
bool InboxTabBase::Current() const
{
    return Node().ActiveInHierarchy();
}

// --- notices ---

void InboxNoticesTab::ToggleTab(bool isOn)
{
    // Must come first: it makes Current() true for the answer and clears the all button that
    // ShowNotices binds.
    InboxTabBase::ToggleTab(isOn);
    if (!isOn)
        return;
    ShowLoading(true);
    engine::Ref<InboxNoticesTab> self(this);
    InboxAPI::GetNotices([self](std::vector<InboxNotice> shown) {
        if (self && self->Current())
            self->ShowNotices(std::move(shown));
    });
}

void InboxNoticesTab::ShowNotices(std::vector<InboxNotice> shown)
{
    masterIds.clear();
    // A notice whose id gives no currency still adds an entry, a single space, so position i in
    // masterIds belongs to notice i.
    for (const auto& notice : shown)
        masterIds.push_back(backend::KeyToVirtualCurrencyChecker(notice.id).value_or(" "));
    // Stored before the rows are drawn, because OnUpdateListElement reads its notice from the
    // member by index.
    notices = std::move(shown);
    if (listDisplay) {
        listDisplay->ClearDisplay();
        for (std::size_t i = 0; i < notices.size(); ++i)
            listDisplay->UpdateDisplay(
                i, [this](InboxMailElement& row, std::size_t index) { OnUpdateListElement(row, index); });
    }
    ShowEmpty(notices.empty());
    ShowLoading(false);
    // Bound only once the new list is in place; until then the member may still hold the notices
    // of an earlier visit.
    if (allButton)
        allButton->onClick.Add(this, &InboxNoticesTab::OnMarkReadAllNotices);
}

void InboxNoticesTab::OnUpdateListElement(InboxMailElement& row, std::size_t index)
{
    const auto& notice = notices[index];
    row.Node().SetName("Notice_" + notice.id);
    row.SetHeader(notice.header);
    row.SetSubheader(notice.subheader);
    row.SetTimestamp(notice.timestamp);
    row.SetIcon(defaultIcon);
    row.SetIsSeen(notice.isSeen);
    row.SetButtonText(Translated(elementButtonText));
    row.Node().SetActive(true);
    // The handler keeps an index rather than a reference to the notice, since the next load
    // replaces the whole vector.
    if (auto* button = row.Button())
        button->onClick.Add(this,
                            [this, index, element = engine::Ref<InboxMailElement>(&row)] { Open(index, element); });
}

void InboxNoticesTab::Open(std::size_t index, engine::Ref<InboxMailElement> row)
{
    // A tap from a row older than the current list may point past its end: index 4 with 3 notices
    // is ignored.
    if (index >= notices.size())
        return;
    auto& notice = notices[index];
    // Has to be tested before isSeen is set below; opening a notice already seen does not ask for
    // a write-back by itself.
    if (!notice.isSeen)
        ShouldSyncData = true;
    notice.isSeen = true;
    if (row)
        row->SetIsSeen(true);
    if (noticePanel)
        noticePanel->Display(notice);
    // Sends the whole list, also when this notice was seen before. The last argument is false for
    // changes made while the tab is open and true when OnSyncData writes them.
    InboxAPI::UpdateUserNoticeStates(notices, false);
}

void InboxNoticesTab::OnMarkReadAllNotices()
{
    for (const auto& row : Elements())
        if (row)
            row->SetIsSeen(true);
    // Done apart from the rows, so the notices are marked even when there is no list display.
    for (auto& notice : notices)
        notice.isSeen = true;
    ShouldSyncData = true;
    InboxAPI::UpdateUserNoticeStates(notices, false);
}

void InboxNoticesTab::OnSyncData()
{
    if (!notices.empty())
        InboxAPI::UpdateUserNoticeStates(notices, true);
}

// --- gifts ---

void InboxGiftsTab::ToggleTab(bool isOn)
{
    InboxTabBase::ToggleTab(isOn);
    if (!isOn)
        return;
    engine::Ref<InboxGiftsTab> self(this);
    GetGifts([self](const std::vector<InboxGift>& gifts) {
        if (!self || !self->Current())
            return;
        self->ShowGifts(gifts);
        // Added here and not in ShowGifts, which also runs for the redraw after a claim and would
        // add the handler a second time.
        if (self->allButton)
            self->allButton->onClick.Add(self.Get(), &InboxGiftsTab::ClaimAllGifts);
    });
}

// Keeps the wheel on until the answer comes. onGifts runs as long as the tab exists, even if it is
// switched off, so a caller that redraws the list has to test Current() itself.
void InboxGiftsTab::GetGifts(GiftsCallback onGifts)
{
    ShowLoading(true);
    engine::Ref<InboxGiftsTab> self(this);
    InboxAPI::GetGifts(
        [self, onGifts = std::move(onGifts)](std::vector<InboxGift> gifts) {
            if (!self)
                return;
            self->ShowLoading(false);
            onGifts(std::move(gifts));
        },
        GIFT_TAGS);
}

// Works like GetGifts but asks through FetchGifts; OnClaimAllGifts uses it once the inbox's
// contents have changed.
void InboxGiftsTab::RefreshGifts(GiftsCallback onGifts)
{
    ShowLoading(true);
    engine::Ref<InboxGiftsTab> self(this);
    InboxAPI::FetchGifts(GiftsCallback([self, onGifts = std::move(onGifts)](std::vector<InboxGift> gifts) {
                             if (!self)
                                 return;
                             self->ShowLoading(false);
                             onGifts(std::move(gifts));
                         }),
                         GIFT_TAGS);
}

void InboxGiftsTab::ShowGifts(const std::vector<InboxGift>& gifts)
{
    if (listDisplay) {
        listDisplay->ClearDisplay();
        listDisplay->UpdateDisplay(
            gifts, [this](InboxMailElement& row, const InboxGift& gift) { OnUpdateListElement(row, gift); });
    }
    ShowEmpty(gifts.empty());
}

void InboxGiftsTab::OnUpdateListElement(InboxMailElement& row, const InboxGift& gift)
{
    auto item = Brelvik::Social::Inbox::FirstElementId(gift.catalogItem);
    // A container of currencies alone shows its first currency.
    if (auto currency = backend::KeyToVirtualCurrencyChecker(item))
        item = *currency;
    // A missing ItemId gives null and one that is no string is passed over; the row then keeps its
    // name.
    if (const auto* id = gift.catalogItem.if_contains("ItemId"); id && id->is_string())
        row.Node().SetName("Gift_" + std::string(id->get_string()));
    row.SetHeader(gift.header);
    row.SetSubheader(gift.subheader);
    row.SetTimestamp(gift.timestamp);
    // Set first as the fallback: it stays when the gift has no element id, no definition or an
    // empty sprite.
    row.SetIcon(defaultIcon);
    // Gifts have no read state here, so the unseen marker is hidden.
    row.SetIsSeen(true);
    row.SetButtonText(Translated(elementButtonText));
    row.Node().SetActive(true);
    if (auto* button = row.Button()) {
        // Leaves one handler per row: if a row is filled again, a tap opens just the latest gift.
        button->onClick.Clear();
        // The gift is copied into the handler because the list it comes from ends with the
        // callback that drew it.
        button->onClick.Add(this, [this, gift, element = engine::Ref<InboxMailElement>(&row)] {
            if (!giftPanel)
                return;
            giftPanel->Display(gift, true);
            BindClaim([this, id = gift.containerId, element] { ClaimGift(id, element); });
        });
    }
    // Comes after the button is bound, so a gift without an element id can still be opened and
    // claimed.
    if (item.empty())
        return;
    if (const auto* definition = GameDefinitions::Set().Find<RPGObjectData>(item))
        if (auto sprite = definition->displaySprite(); !sprite.Empty())
            row.SetIcon(engine::render::Textures::Sprite(sprite.key));
    // Gifts without an element id add nothing, so unlike in the notices tab a position here need
    // not match a row: ids A, empty, B give two entries.
    masterIds.push_back(item);
}

// One claim button serves both a single gift and claim all. Clearing it first makes a click claim
// what the panel shows now, not what it showed before.
void InboxGiftsTab::BindClaim(std::function<void()> onClaim)
{
    auto* claim = giftPanel ? giftPanel->ClaimButton() : nullptr;
    if (!claim)
        return;
    claim->onClick.Clear();
    claim->onClick.Add(this, std::move(onClaim));
}

void InboxGiftsTab::ClaimGift(const std::string& containerId, engine::Ref<InboxMailElement> row)
{
    ShowLoading(true);
    engine::Ref<InboxGiftsTab> self(this);
    InboxAPI::ClaimGift(
        containerId,
        [self, row](const tavorin::protocol::calls::UnlockContainerResult&) {
            if (!self)
                return;
            // The row may have gone while the claim was running, so its Ref is tested. Just this
            // row is removed; the list is not fetched again.
            if (row)
                row->Node().Destroy();
            // The panel still shows the claimed gift; closed, it cannot claim it twice.
            if (self->giftPanel)
                self->giftPanel->Hide();
            self->ShouldSyncData = true;
            // The gift's currencies reach the header at once, not only when the inbox closes.
            self->SyncMaterials({});
        },
        [self](const backend::BackendError& error) {
            if (!self)
                return;
            // A gift that is no longer owned gets its own popup, which reloads the list when
            // closed. Other errors leave the row and the panel in place, so the claim can be tried
            // again.
            if (error.Is(tavorin::protocol::ErrorCode::ContainerNotOwned))
                self->ShowExpiredGiftPopup();
            else
                backend::ShowErrorBox("Error", error, "Back");
            self->ShowLoading(false);
        });
}

// Claims nothing yet: it asks for the gifts again, shows them together in the panel and binds the
// claim button, whose click starts the chain.
void InboxGiftsTab::ClaimAllGifts()
{
    engine::Ref<InboxGiftsTab> self(this);
    GetGifts([self](std::vector<InboxGift> gifts) {
        if (!self)
            return;
        if (gifts.empty()) {
            self->ShowNoGiftsPopup();
            return;
        }
        // Shared because the button's handler and the answer to each claim need the same list long
        // after this callback has returned.
        auto chain = std::make_shared<std::vector<InboxGift>>(std::move(gifts));
        if (self->giftPanel)
            self->giftPanel->Display(*chain, true);
        self->BindClaim([self, chain] {
            if (!self)
                return;
            self->ShowLoading(true);
            self->SuccessiveClaim(chain, 0);
        });
    });
}

// Claims one gift at a time, each started by the success of the one before. With three gifts it
// runs for positions 0, 1 and 2, and position 3 finishes. If position 1 fails, 2 is not requested
// and the chain finishes with one gift claimed.
void InboxGiftsTab::SuccessiveClaim(std::shared_ptr<std::vector<InboxGift>> chain, std::size_t position)
{
    if (position >= chain->size()) {
        FinishClaimAll();
        return;
    }
    engine::Ref<InboxGiftsTab> self(this);
    InboxAPI::ClaimGift((*chain)[position].containerId,
                        [self, chain, position](const tavorin::protocol::calls::UnlockContainerResult&) {
                            if (self)
                                self->SuccessiveClaim(chain, position + 1);
                        },
                        // The rest stays in the inbox; the refreshed list shows it.
                        [self](const backend::BackendError&) {
                            if (self)
                                self->FinishClaimAll();
                        });
}

void InboxGiftsTab::FinishClaimAll()
{
    // Switched off before the sync and the refresh, as both may turn the wheel on again for their
    // own work.
    ShowLoading(false);
    ShouldSyncData = true;
    OnSyncData();
    if (giftPanel)
        giftPanel->Hide();
    OnClaimAllGifts();
}

// Claims nothing itself; it fetches the gifts again and redraws the list, also after the popup for
// an expired gift.
void InboxGiftsTab::OnClaimAllGifts()
{
    engine::Ref<InboxGiftsTab> self(this);
    RefreshGifts([self](const std::vector<InboxGift>& gifts) {
        if (self && self->Current())
            self->ShowGifts(gifts);
    });
}

void InboxGiftsTab::ShowExpiredGiftPopup()
{
    engine::Ref<InboxGiftsTab> self(this);
    Popup::Display({"Gift Expired", "This item is no longer in your inbox.", {}, {}},
                   {{std::nullopt, "Back", [self] {
                         // Outside the test of self, so the popup closes even when the tab is
                         // gone.
                         Popup::Hide();
                         if (self) {
                             if (self->giftPanel)
                                 self->giftPanel->Hide();
                             self->OnClaimAllGifts();
                         }
                     }}});
}

void InboxGiftsTab::ShowNoGiftsPopup()
{
    Popup::Display({"NoGifts", "You have no gifts to claim.", {}, {}}, {{std::nullopt, "Back", [] { Popup::Hide(); }}});
}

void InboxGiftsTab::OnSyncData()
{
    SyncMaterials([] { spdlog::info("synced currencies"); });
}

void InboxGiftsTab::Start()
{
    if (inventorySync)
        inventorySync->onSyncing.Add(this, &InboxGiftsTab::Syncing);
}

// Syncing listens to inventorySync alone, so the direct call gives the wheel no progress. onFinish
// may be empty, as it is after a single claim.
void InboxGiftsTab::SyncMaterials(std::function<void()> onFinish)
{
    if (inventorySync)
        inventorySync->SyncMaterials(std::move(onFinish));
    else
        Brelvik::Tavorin::InventoryMethods::SyncMaterials(std::move(onFinish));
}

// The wheel is shared with the notices tab: a sync that ends after a switch leaves it alone.
void InboxGiftsTab::Syncing(bool syncing)
{
    if (Current())
        ShowLoading(syncing);
}

void InboxGiftsTab::OnDisable()
{
    InboxTabBase::OnDisable();
    // OnUpdateListElement only appends, so without this the ids of one visit would mix with those
    // of the next.
    masterIds.clear();
    if (listDisplay)
        listDisplay->ClearDisplay();
}

// --- the marker ---

void GiftsNotificationIcon::Start()
{
    CheckGifts();
}

void GiftsNotificationIcon::OnEnable()
{
    // Paired with the removal in OnDisable, so switching the icon off and on does not subscribe it
    // twice.
    Brelvik::Social::InventoryAPI::OnInventoryUpdated().Add(this, &GiftsNotificationIcon::CheckGifts);
}

void GiftsNotificationIcon::OnDisable()
{
    Brelvik::Social::InventoryAPI::OnInventoryUpdated().Remove(this, &GiftsNotificationIcon::CheckGifts);
}

void GiftsNotificationIcon::CheckGifts()
{
    engine::Ref<GiftsNotificationIcon> self(this);
    // Uses the same tags as the gifts tab, so the marker and the list go by the same selection of
    // gifts.
    InboxAPI::GetGifts(
        [self](const std::vector<InboxGift>& gifts) {
            if (self && self->notificationIcon)
                self->notificationIcon->SetActive(!gifts.empty());
        },
        InboxGiftsTab::GIFT_TAGS);
}

} // namespace Brelvik::Tavorin::Inbox
