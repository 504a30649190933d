/*
 * Runs the codex screen and its badge. The view asks the backend to update the codex, reads the
 * stored JSON, loads the hero definitions, and only then files the entries by origin and hero,
 * because the origin comes from the definition. Each tab turns its entries into one record per
 * rank and draws them as pooled cards; the tabs share the grid, the pool and the view's status
 * dictionary. A static state holds the current view, the close callback and the badge flag, so the
 * badge works without an open codex.
 */
#include "game/live/codex/codex_tracker_view.h"

#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/pool.h"
#include "engine/scene/statics.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "game/backend/backend_calls.h"
#include "game/backend/cloud_data_utility.h"
#include "game/core/popups/message_box_popup.h"
#include "game/data/definitions/character_object.h"
#include "game/data/definitions/currency_object.h"
#include "game/data/definitions/master_id_manager.h"
#include "game/data/save/saveable_character_data.h"
#include "game/heroes/draggable_cards.h"
#include "game/heroes/sort_option_data.h"
#include "game/heroes/viewer/card_model_viewer.h"
#include "game/shell/app_event_listener.h"
#include "game/shell/scene_transition.h"
#include "protocol/functions/shell.h"

#include <fmt/format.h>

namespace KTR::Codex {

namespace {

struct CodexState {
    engine::Ref<CodexTrackerView> instance;
    // Kept outside the view because Load receives it before the scene, and so the view, exists;
    // BackButtonEvent picks it up later.
    std::function<void()> onUnloadComplete;
    bool hasNotification = false;
    engine::Event<bool> notificationChanged;
};

engine::Static<CodexState> state;

constexpr int tierCount = 6;
// The codex card template is drawn at the size its grid cell gives it.
constexpr float cardScale = 1.0f;

// A rank that an entry does not list reads as locked, so sparse entries need no check here.
bool AnyNewlyUnlocked(const std::vector<CodexItemData>& entries)
{
    for (const auto& entry : entries)
        for (int tier = 1; tier <= tierCount; ++tier)
            if (entry.GetTierStatus(tier) == CodexItemData::Status::newlyUnlocked)
                return true;
    return false;
}

using Sort = SortOptionData::SortFunc<std::shared_ptr<SaveableCharacterData>>;

std::vector<Sort> SortKeys()
{
    // Sorts by the id when the hero's definition is not loaded, so the comparison has a value for
    // every record.
    auto name = [](const std::shared_ptr<SaveableCharacterData>& record) {
        const auto* hero = record->CharacterObject();
        return hero ? hero->character.displayStats.displayName : record->masterID;
    };
    // The first key captures the name lambda by value, because the returned functions outlive this
    // call. Name comes before tier, which keeps the ranks of one hero side by side.
    return {Sort{[name](const auto& a, const auto& b) { return SortOptionData::CompareValues(name(a), name(b)); },
                 SortOptionData::SortType::Ascending},
            Sort{[](const auto& a, const auto& b) { return SortOptionData::CompareValues(a->tier(), b->tier()); },
                 SortOptionData::SortType::Ascending}};
}

} // namespace

void CodexTabItem::Start()
{
    if (notif)
        notif->SetActive(false);
    if (_originData != nullptr)
        for (auto& icon : originIcons)
            if (icon && !_originData->originIcon.key.empty())
                icon->SetSprite(engine::render::Textures::Sprite(_originData->originIcon.key));
}

// Makes a record for every rank, locked ones included, so the page can show what is still missing:
// two entries give 2 x 6 = 12 records. The entry pointers are read only during the call and not
// kept.
void CodexTabItem::InitValues(const std::vector<const CodexItemData*>& entries)
{
    saveableCharacters.clear();
    for (const auto* entry : entries)
        for (int tier = 1; tier <= tierCount; ++tier) {
            auto record = std::make_shared<SaveableCharacterData>(entry->CharacterID, 0, 0, 0, "");
            // Later status lookups ask the record for tier(), so each record gets the experience
            // of the lowest level in its tier instead of staying at zero.
            record->xpTotal = record->PeekXP(SaveableCharacterData::PeekMinLevelInTier(tier));
            saveableCharacters.push_back(std::move(record));
        }
    CheckNewlyUnlockedCharacters();
    saveableCharacters = SortOptionData::SortList(saveableCharacters, nullptr, SortKeys(), 1);
}

// Scans the whole page and sets its marker both ways, on or off. It runs from InitValues and again
// after SetCodexCharacterStatus changes an entry of this origin.
void CodexTabItem::CheckNewlyUnlockedCharacters()
{
    bool any = false;
    for (const auto& record : saveableCharacters)
        if (tracker && tracker->GetCodexCharacterStatus(_originData, record->masterID, record->tier()) ==
                           CodexItemData::Status::newlyUnlocked)
            any = true;
    // Only a positive result touches the shared flag. A page without new ranks must not clear it,
    // since another page may still have one waiting.
    if (any)
        CodexNotification::SetHasNotification(true);
    if (notif)
        notif->SetActive(any);
}

// Draws the page from the start: takes over the shared grid, scrolls to the top and spawns a card
// per record. The selection is set first because OnEnable later uses it to decide which page to
// refresh.
void CodexTabItem::Show()
{
    if (tracker)
        tracker->SelectedCodexTabItem = this;
    // The pages share one grid and pool: whatever page showed last gives its cards back.
    if (spawnPool)
        spawnPool->DespawnAll();
    // The despawned nodes may be handed out again for this page, so no tab may keep references to
    // them. The conditional yields a temporary copy of the tab list, but its references still lead
    // to the real tabs.
    for (auto& tab : tracker ? tracker->codexTabItems : std::vector<engine::Ref<CodexTabItem>>{})
        if (tab)
            tab->loadedCards.clear();
    loadedCards.clear();
    if (scrollRect)
        scrollRect->SetVerticalNormalizedPosition(1);
    if (originLabel && _originData != nullptr)
        originLabel->SetText(_originData->originName);
    // The pages share the screen's one origin picture.
    if (_originData != nullptr && !_originData->originIcon.key.empty())
        for (auto& icon : originIcons)
            if (icon)
                icon->SetSprite(engine::render::Textures::Sprite(_originData->originIcon.key));
    int unlocked = 0;
    for (const auto& record : saveableCharacters) {
        const auto status = tracker ? tracker->GetCodexCharacterStatus(_originData, record->masterID, record->tier())
                                    : CodexItemData::Status::locked;
        // A rank whose reward is still waiting counts as unlocked too. With two heroes and three
        // ranks reached, one of them uncollected, the label reads "3/12".
        if (status != CodexItemData::Status::locked)
            ++unlocked;
        AddCard(record, status);
    }
    if (unlockCountLabel)
        unlockCountLabel->SetText(fmt::format("{}/{}", unlocked, saveableCharacters.size()));
    // One rebuild after the loop lays out all the new cards together instead of once per card.
    if (cardParent)
        engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::ui::RectOf(*cardParent));
}

void CodexTabItem::ShowAgain()
{
    // The viewer may have collected a rank meanwhile: the cards take their statuses again where they stand.
    int unlocked = 0;
    for (auto& card : loadedCards) {
        if (!card)
            continue;
        // The record is taken back from the card itself, so the refresh needs no matching between
        // the card list and saveableCharacters.
        auto record = std::dynamic_pointer_cast<SaveableCharacterData>(card->SaveableData());
        if (!record)
            continue;
        const auto status = tracker ? tracker->GetCodexCharacterStatus(_originData, record->masterID, record->tier())
                                    : CodexItemData::Status::locked;
        if (status != CodexItemData::Status::locked)
            ++unlocked;
        // The card keeps its index because OnCardClicked uses that number to look into
        // loadedCards; a new number would open another hero.
        const int index = card->cardIndex;
        card->Initialize(
            record, index, cardScale,
            [tab = engine::Ref<CodexTabItem>(this)](int clicked) {
                if (tab)
                    tab->OnCardClicked(clicked);
            },
            status);
    }
    if (unlockCountLabel)
        unlockCountLabel->SetText(fmt::format("{}/{}", unlocked, saveableCharacters.size()));
}

// Adds one card at the end of the grid. A record whose hero definition is not loaded gets no card,
// so positions in loadedCards need not match positions in saveableCharacters.
void CodexTabItem::AddCard(const std::shared_ptr<SaveableCharacterData>& record, CodexItemData::Status status)
{
    if (record->CharacterObject() == nullptr || !spawnPool)
        return;
    auto& node = spawnPool->Spawn(selecteableCardPref, cardParent.Get());
    auto* card = node.Get<CharacterCardSelectableDraggableCodex>();
    if (card == nullptr)
        return;
    // Read before the card is appended, the size is the slot the card will take: with three cards
    // loaded the new one gets index 3.
    const int index = static_cast<int>(loadedCards.size());
    card->Initialize(
        record, index, cardScale,
        [tab = engine::Ref<CodexTabItem>(this)](int clicked) {
            if (tab)
                tab->OnCardClicked(clicked);
        },
        status);
    node.SetLocalPosition({0, 0, 0});
    // Named by its place, so a card can be pointed at.
    node.SetName(fmt::format("CodexCard{}", index));
    loadedCards.emplace_back(card);
}

// Opens the viewer on the clicked hero, with the unlocked records of all tabs to page through. The
// index is checked against the current cards, and a locked rank does nothing.
void CodexTabItem::OnCardClicked(int cardIndex)
{
    if (cardIndex < 0 || cardIndex >= static_cast<int>(loadedCards.size()) || !loadedCards[cardIndex] || !tracker)
        return;
    auto record = std::dynamic_pointer_cast<SaveableCharacterData>(loadedCards[cardIndex]->SaveableData());
    if (!record || tracker->GetCodexCharacterStatus(_originData, record->masterID, record->tier()) ==
                       CodexItemData::Status::locked)
        return;
    const auto list = tracker->GetUnlockedSaveableCharacters();
    // Compares pointers, not contents, which works because the list shares the tabs' own record
    // objects. If the first tab has four unlocked records and the second unlocked record of the
    // next tab is clicked, the viewer starts at position 5.
    const auto position = std::ranges::find(list, record);
    if (position == list.end())
        return;
    // The callbacks hide the codex behind the viewer and bring it back. Switching the node on
    // again leads to OnEnable, which refreshes the card statuses.
    engine::Ref<engine::Node> view(&tracker->Node());
    CardModelViewer_Character::LoadCharacters(
        list, static_cast<int>(position - list.begin()), "",
        [view] {
            if (view)
                view->SetActive(false);
        },
        [view] {
            if (view)
                view->SetActive(true);
        },
        CardModelViewer_Character::CharacterView::Codex, "");
}

CodexTrackerView* CodexTrackerView::Instance()
{
    return state->instance.Get();
}

// Both callbacks are put in place before the scene change starts. The close callback replaces the
// one from an earlier opening, even when the new one is empty.
void CodexTrackerView::Load(std::function<void()> onLoadComplete, std::function<void()> onUnloadComplete)
{
    state->onUnloadComplete = std::move(onUnloadComplete);
    if (onLoadComplete)
        SceneTransition::AssignCallback_Mid(&SceneTransition::Instance(), std::move(onLoadComplete));
    SceneTransition::LoadScene(sceneName, false, ProgressType::None, engine::LoadMode::Additive, 0.2f);
}

// Builds the dictionary key, for example "A.B" for origin id "A" and hero id "B". A null origin
// gives ".B", which OnCodexLoaded never stores, so such a lookup ends as locked.
std::string CodexTrackerView::Key(const ::OriginData* originData, const std::string& masterID)
{
    return fmt::format("{}.{}", originData ? originData->MasterId() : std::string(), masterID);
}

CodexItemData::Status CodexTrackerView::GetCodexCharacterStatus(const ::OriginData* originData,
                                                                const std::string& masterID, int tier) const
{
    const auto found = codexItemDataDict.find(Key(originData, masterID));
    return found == codexItemDataDict.end() ? CodexItemData::Status::locked : found->second.GetTierStatus(tier);
}

// Changes the status in memory only and sends nothing to the backend. An unknown hero is ignored,
// not added. The tab of that origin then recomputes its marker, while cards already shown keep
// their look until ShowAgain.
void CodexTrackerView::SetCodexCharacterStatus(const ::OriginData* originData, const std::string& masterID, int tier,
                                               CodexItemData::Status status)
{
    const auto found = codexItemDataDict.find(Key(originData, masterID));
    if (found == codexItemDataDict.end())
        return;
    found->second.TiersUnlocked[tier] = status;
    for (auto& tab : codexTabItems)
        if (tab && tab->OriginData() == originData) {
            tab->CheckNewlyUnlockedCharacters();
            break;
        }
}

void CodexTrackerView::CheckHasNewlyUnlocked_Cloud(std::function<void(bool)> hasNewlyUnlocked)
{
    HalvernCore::CloudDataUtility::CloudDataUtility::LoadPlayerCloudData(
        "codexKey", [hasNewlyUnlocked = std::move(hasNewlyUnlocked)](const std::string& json) {
            // Text the reader cannot parse gives an empty list, so the answer is then false.
            if (hasNewlyUnlocked)
                hasNewlyUnlocked(AnyNewlyUnlocked(CodexItemDataJsonReader::InitFromJson(json).codexItemDataList));
        });
}

// Answers before it returns, and with false when no codex is open.
void CodexTrackerView::CheckHasNewlyUnlocked_Local(std::function<void(bool)> hasNewlyUnlocked)
{
    std::vector<CodexItemData> entries;
    if (auto* view = Instance())
        for (const auto& [key, entry] : view->codexItemDataDict)
            entries.push_back(entry);
    if (hasNewlyUnlocked)
        hasNewlyUnlocked(AnyNewlyUnlocked(entries));
}

// Returns the tabs' own shared records, not copies, in the order of the tabs and then of each
// page's sorting. OnCardClicked depends on that identity to find the clicked record.
std::vector<std::shared_ptr<SaveableCharacterData>> CodexTrackerView::GetUnlockedSaveableCharacters() const
{
    std::vector<std::shared_ptr<SaveableCharacterData>> list;
    for (const auto& tab : codexTabItems)
        if (tab)
            for (const auto& record : tab->saveableCharacters)
                if (GetCodexCharacterStatus(tab->OriginData(), record->masterID, record->tier()) !=
                    CodexItemData::Status::locked)
                    list.push_back(record);
    return list;
}

void CodexTrackerView::Awake()
{
    state->instance = this;
    AppEventListener::Instance().AddPopupBackButtonEvent(this, [self = engine::Ref<CodexTrackerView>(this)] {
        if (self)
            self->BackButtonEvent();
    });
}

void CodexTrackerView::Start()
{
    started = true;
    RefreshView();
}

// The started flag keeps an enable that comes before Start from refreshing a page that has no data
// yet. Later enables only renew the statuses; the codex is not fetched again.
void CodexTrackerView::OnEnable()
{
    UIListenerHandler::OnEnable();
    if (started && SelectedCodexTabItem)
        SelectedCodexTabItem->ShowAgain();
}

// Releases the definitions requested in OnCodexLoaded, so masterIds must still hold the list that
// was loaded.
void CodexTrackerView::OnDestroy()
{
    if (!masterIds.empty())
        MasterIDManager::UnloadAddressableReferences(masterIds);
    if (AppEventListener* listener = &AppEventListener::Instance())
        listener->RemovePopupBackButtonEvent(this);
    // Clears the shared pointer only if it is still this view, so a view that registered later
    // stays reachable.
    if (state->instance.Get() == this)
        state->instance = nullptr;
}

// Starts the chain of requests that ends in BuildTabs. Every step is asynchronous, so each
// callback tests its reference to the view, which may have closed in the meantime.
void CodexTrackerView::RefreshView()
{
    if (waitingOverlay)
        waitingOverlay->SetActive(true);
    engine::Ref<CodexTrackerView> self(this);
    auto load = [self] {
        if (!self)
            return;
        HalvernCore::CloudDataUtility::CloudDataUtility::LoadPlayerCloudData(
            "codexKey",
            [self](const std::string& json) {
                if (self)
                    self->OnCodexLoaded(json);
            },
            [self](const std::vector<std::string>&) {
                if (self)
                    MessageBoxPopup::CreateOk("Notice", "Check your internet connection", "Ok").Show();
            });
    };
    // The backend enters the ranks reached since the last start before the codex is read.
    backend::Execute<tavorin::protocol::functions::CheckCodexUpdate>(
        std::nullopt, true, [load](const auto&) { load(); }, [load](const backend::BackendError&) { load(); });
}

// Takes the ids out first, then moves the entries into shared storage that the load callback keeps
// alive after this method returns.
void CodexTrackerView::OnCodexLoaded(const std::string& json)
{
    auto reader = CodexItemDataJsonReader::InitFromJson(json);
    masterIds.clear();
    for (const auto& entry : reader.codexItemDataList)
        masterIds.push_back(entry.CharacterID);
    auto entries = std::make_shared<std::vector<CodexItemData>>(std::move(reader.codexItemDataList));
    engine::Ref<CodexTrackerView> self(this);
    MasterIDManager::LoadAddressableReferences(masterIds, this, [self, entries] {
        if (!self)
            return;
        // Filled only now because the key needs the origin, which is known once the definition is
        // loaded. Entries without a loaded hero or an origin are left out, and so appear on no tab
        // and read as locked.
        self->codexItemDataDict.clear();
        for (auto& entry : *entries) {
            const auto* hero = entry.CharacterObject();
            const auto* origin = hero ? hero->character.displayStats.origin.Get() : nullptr;
            if (origin != nullptr)
                self->codexItemDataDict[Key(origin, entry.CharacterID)] = entry;
        }
        self->BuildTabs();
    });
}

// Hands every tab the entries of its origin, also when there are none, so a refresh empties pages
// that lost their entries. The first tab is shown last, once all pages have their records.
void CodexTrackerView::BuildTabs()
{
    if (waitingOverlay)
        waitingOverlay->SetActive(false);
    for (auto& tab : codexTabItems) {
        if (!tab)
            continue;
        std::vector<const CodexItemData*> entries;
        // The pointers lead into the dictionary's own entries, which stay put because the map is
        // not changed while the tabs read them.
        for (const auto& [key, entry] : codexItemDataDict) {
            const auto* hero = entry.CharacterObject();
            if (hero && hero->character.displayStats.origin.Get() == tab->OriginData())
                entries.push_back(&entry);
        }
        tab->InitValues(entries);
    }
    if (!codexTabItems.empty() && codexTabItems.front())
        codexTabItems.front()->Show();
}

// The stored callback is copied to the transition before the unload starts, as the transition is
// what runs it.
void CodexTrackerView::BackButtonEvent()
{
    if (state->onUnloadComplete)
        SceneTransition::AssignCallback_Mid(&SceneTransition::Instance(), state->onUnloadComplete);
    SceneTransition::UnloadScene(sceneName, false, ProgressType::None, 0.2f);
}

void CodexTrackerView::OnButtonClick(const std::string& buttonName, const std::string&)
{
    // The button goes through the listener that Awake registered with, instead of closing the
    // screen directly.
    if (buttonName == "BackButton")
        AppEventListener::Instance().ExceutePopupBackButtonEvent(this, [self = engine::Ref<CodexTrackerView>(this)] {
            if (self)
                self->BackButtonEvent();
        });
}

bool CodexNotification::hasNotification()
{
    return state->hasNotification;
}

// Listeners run before the stored flag changes, so they must use the value passed to them;
// hasNotification() still gives the old one during the event.
void CodexNotification::SetHasNotification(bool value)
{
    if (value == state->hasNotification)
        return;
    if (state->notificationChanged.HasListeners())
        state->notificationChanged.Raise(value);
    state->hasNotification = value;
}

engine::Event<bool>& CodexNotification::onNotificationValueChange()
{
    return state->notificationChanged;
}

void CodexNotification::Awake()
{
    if (notificationIcon)
        notificationIcon->SetActive(false);
}

void CodexNotification::Start()
{
    // The subscription lasts from Start to OnDestroy and not just while enabled, so the icon also
    // follows changes made while the badge is disabled.
    onNotificationValueChange().Add(this, &CodexNotification::ShowNotificationIcon);
}

void CodexNotification::OnDestroy()
{
    onNotificationValueChange().Remove(this, &CodexNotification::ShowNotificationIcon);
}

// Shows the flag as currently known; the backend's answer may come later and then reaches the icon
// through the change event.
void CodexNotification::OnEnable()
{
    if (doInitialize)
        CodexTrackerView::CheckHasNewlyUnlocked_Cloud([](bool waiting) { SetHasNotification(waiting); });
    if (notificationIcon)
        notificationIcon->SetActive(hasNotification());
}

void CodexNotification::ShowNotificationIcon(bool value)
{
    if (notificationIcon)
        notificationIcon->SetActive(value);
}

} // namespace KTR::Codex
