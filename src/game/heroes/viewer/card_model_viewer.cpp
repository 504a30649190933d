/*
 * Runs a viewer that pages through a list of records on a small ring of reused cards, and builds
 * the hero viewer on top of it. LoadCharacters fills static state and loads the scene; Start then
 * holds the definitions, and StartCarousel creates the ring once they are in. A step by swipe or
 * button ends in OnCardIndexChange, which moves the index, reloads one ring card and lets
 * ShowCurrent refresh the details. Upgrade panels lock the viewer through OnPopupShow and unlock
 * it with the callback they are given. Dismissing a hero shortens the list and refreshes the whole
 * ring.
 */
#include "game/heroes/viewer/card_model_viewer.h"

#include "engine/assets/definition_loader.h"
#include "engine/flow/machine.h"
#include "engine/input/input_state.h"
#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/backend/cloud_inventory_controller.h"
#include "game/backend/error_text.h"
#include "game/backend/inventory_methods.h"
#include "game/backend/reward_utility.h"
#include "game/backend/upgrade_utilities.h"
#include "game/battle/rewards/rpg_game_manager_utility.h"
#include "game/core/popups/message_box_popup.h"
#include "game/core/popups/notification_text.h"
#include "game/core/ui/currency_display_group.h"
#include "game/core/ui/number_formatter.h"
#include "game/data/definitions/character_object.h"
#include "game/data/definitions/currency_object.h"
#include "game/data/definitions/game_definitions.h"
#include "game/data/definitions/master_id_manager.h"
#include "game/data/definitions/requirement_data.h"
#include "game/data/definitions/rpg_object_data.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "game/data/save/saveable_character_data.h"
#include "game/heroes/card_info_model.h"
#include "game/heroes/card_instance.h"
#include "game/heroes/hero_dismissal.h"
#include "game/heroes/hero_equipment_panels.h"
#include "game/heroes/viewer/card_viewer_camera.h"
#include "game/heroes/viewer/character_power_up.h"
#include "game/heroes/viewer/requirement_panel.h"
#include "game/live/codex/codex_tracker_view.h"
#include "game/shell/app_event_listener.h"
#include "game/shell/scene_transition.h"

#include <boost/describe/enum_to_string.hpp>
#include <fmt/format.h>
#include <glm/common.hpp>
#include <spdlog/spdlog.h>

// Brings any integer into 0 to count - 1. The remainder of a negative number is negative in C++,
// so count is added back: Wrap(-1, 5) gives -1 and then 4, while Wrap(7, 5) gives 2. An empty list
// yields 0, which is not a valid index, so callers check the count themselves.
int CardModelViewer::Wrap(int value, int count)
{
    if (count <= 0)
        return 0;
    const int r = value % count;
    return r < 0 ? r + count : r;
}

// Keeps two views of one position. The raw index runs on past either end, so card positions stay
// continuous; the wrapped one addresses the list. With 5 items, stepping back from 0 gives raw -1
// and current 4. Set both through here, or the card on screen and the details beside it part ways.
void CardModelViewer::SetCurrentCardIndexRaw(int value)
{
    rawIndex = value;
    currentCardIndex = Wrap(value, Count());
}

// One card takes the full width of the holder, so neighbours sit just outside it. Without a holder
// the spacing is 0.
float CardModelViewer::CardSpacing() const
{
    return cardInfoHolder ? engine::ui::RectOf(*cardInfoHolder).Size().x : 0;
}

void CardModelViewer::Start()
{
    if (Count() == 0) {
        // A list left empty by the filter opens nothing to browse: the viewer closes again.
        BackButtonEvent();
        return;
    }
    // What the opener had loaded may be released while the viewer is open, and the panels' copies of a
    // record look their definition up again: the viewer holds them itself.
    auto hold = [this](const std::string& id) {
        // Records and chips may share a definition, so each id is listed once. OnDestroy unloads
        // this same list, which keeps loads and unloads in step.
        if (!id.empty() && std::ranges::find(heldDefinitions, id) == heldDefinitions.end())
            heldDefinitions.push_back(id);
    };
    for (int i = 0; i < Count(); ++i)
        if (auto record = RecordAt(i))
            hold(record->masterID);
    // The power-up panels list their chips by definition.
    const auto& hub = RPGGameData::Instance();
    for (const auto* manager : {hub.characterPowerUpRequirementManager, hub.weaponPowerUpRequirementManager,
                                hub.accessoryPowerUpRequirementManager})
        if (manager)
            for (const auto& chip : manager->consumablePowerUpDataList)
                if (const auto* material = chip.currencyObject.Get())
                    hold(material->MasterId());
    // The ring is built only when the definitions are in, because filling a card needs them. The
    // viewer may have been closed by then, hence the test.
    MasterIDManager::LoadAddressableReferences(heldDefinitions, this, [self = engine::Ref<CardModelViewer>(this)] {
        if (self)
            self->StartCarousel();
    });
}

void CardModelViewer::OnDestroy()
{
    if (!heldDefinitions.empty())
        MasterIDManager::UnloadAddressableReferences(heldDefinitions);
    heldDefinitions.clear();
    // The subscription made in StartCarousel names this object, so it has to go before the object
    // does.
    if (smoothScrollSnap)
        smoothScrollSnap->onColIndexChange.RemoveAll(this);
    UIListenerHandler::OnDestroy();
}

void CardModelViewer::StartCarousel()
{
    // The opener's index is wrapped because it can lie past the end once heroes have been filtered
    // out.
    SetCurrentCardIndexRaw(Wrap(SelectedIndex(), Count()));
    // The number of ring cards on the near side of the shown one: with 5 cards the offset is 2,
    // and the ring covers rawIndex - 2 to rawIndex + 2.
    offset = preLoadCardCount / 2;
    for (int i = 0; i < preLoadCardCount && cardInfoHolder; ++i) {
        auto& card = engine::World::Current().Instantiate(cardTemplate, cardInfoHolder.Get());
        card.SetName(fmt::format("ViewerCard{}", i));
        cardList.emplace_back(card.Get<CardInstance>());
    }
    RefreshAllCards();
    if (Count() > 1 && smoothScrollSnap && cardInfoHolder) {
        const auto size = engine::ui::RectOf(*cardInfoHolder).Size();
        smoothScrollSnap->InitValues(size.y, size.x);
        // The starting item is set before the listener is added, so a change reported during this
        // call does not run OnCardIndexChange again; RefreshAllCards has already shown the card.
        smoothScrollSnap->SetTargetItem(rawIndex, 0, true);
        smoothScrollSnap->onColIndexChange.Add(this, &CardModelViewer::OnSnapIndexChange);
    }
    FocusModel();
}

void CardModelViewer::OnSnapIndexChange(int index, HalvernCore::UISmoothInfiniteScrollSnap::ScrollDirection scroll)
{
    using Scroll = HalvernCore::UISmoothInfiniteScrollSnap::ScrollDirection;
    OnCardIndexChange(index, scroll == Scroll::LEFT    ? Direction::Left
                             : scroll == Scroll::RIGHT ? Direction::Right
                                                       : Direction::None);
}

// Puts the item for an unwrapped position on its ring card. The position is wrapped twice, by ring
// size for the card and by list size for the record: with 5 cards and 3 items, position 7 uses
// card 2 and record 1. The card is placed at 7 times the spacing, so the ring travels along with
// the scroll.
void CardModelViewer::LoadCard(int position)
{
    if (cardList.empty())
        return;
    auto& card = cardList[static_cast<std::size_t>(Wrap(position, static_cast<int>(cardList.size())))];
    if (!card)
        return;
    engine::ui::RectOf(card->Node()).SetAnchoredPosition({static_cast<float>(position) * CardSpacing(), 0});
    card->Initialize(RecordAt(Wrap(position, Count())), position, 1.0f, {});
}

void CardModelViewer::RefreshAllCards()
{
    if (Count() == 0) {
        BackButtonEvent();
        return;
    }
    // With rawIndex 4, offset 2 and 5 cards this covers positions 2 to 6. The middle one goes
    // through OnCardIndexChange, which also wraps the index again for the present list size and
    // refreshes the details; after a removal the old wrapped index may be out of range.
    for (int p = rawIndex - offset; p < rawIndex - offset + preLoadCardCount; ++p)
        if (p == rawIndex)
            OnCardIndexChange(p, Direction::None);
        else
            LoadCard(p);
    SetSwipeable(canFocus);
}

// A single item has nowhere to go, so scrolling and arrows stay off for it whatever the caller
// asks. Scrolling itself depends on the item count alone, interaction on the value as well.
void CardModelViewer::SetSwipeable(bool value)
{
    const bool several = Count() > 1;
    if (smoothScrollSnap) {
        smoothScrollSnap->SetHorizontalScroll(several);
        smoothScrollSnap->SetInteractable(value && several);
    }
    for (auto& button : scrollButtons)
        if (button)
            button->SetActive(value && several);
}

// Expects the new index, already moved. Going right from 4 to 5 with offset 2 and 5 cards loads
// position 7, which falls on card 2, the one that held position 2. Without a direction the shown
// card itself is reloaded.
void CardModelViewer::OnCardIndexChange(int index, Direction direction)
{
    SetCurrentCardIndexRaw(index);
    // The ring card that left the view shows the item coming into reach.
    LoadCard(direction == Direction::Left ? index - offset : direction == Direction::Right ? index + offset : index);
    // Has to follow the index update, since the details are read through currentCardIndex.
    ShowCurrent();
}

// Locks the viewer while a panel is open and unlocks it afterwards. canFocus is what the button
// handlers and ShowCurrent consult, so a panel that never calls back would leave the viewer
// without working buttons. The camera is moved here on closing alone; a caller that wants it moved
// on opening does so itself.
void CardModelViewer::OnPopupShow(bool isShow)
{
    if (!isShow && cameraTransition)
        cameraTransition->PlayTransitionTo({0, 0, 0}, 0.2f);
    ShowInformation(!isShow);
    canFocus = !isShow;
    SetSwipeable(!isShow);
}

// In focus just the shown card stays active and the camera gesture is registered; out of focus the
// whole ring returns and the gesture is released. Call it again after changing isFocus, as nothing
// here watches the flag.
void CardModelViewer::FocusModel()
{
    for (int p = rawIndex - offset; p < rawIndex - offset + preLoadCardCount; ++p)
        if (!cardList.empty())
            if (auto& card = cardList[static_cast<std::size_t>(Wrap(p, static_cast<int>(cardList.size())))])
                card->Node().SetActive(!isFocus || p == rawIndex);
    OffsetModel(isFocus ? glm::vec2{0, 0} : focusOffset);
    if (!cameraHandleMovement)
        return;
    if (isFocus) {
        cameraHandleMovement->SetValues(1, 0, 0.5f);
        cameraHandleMovement->RegisterGesture();
    } else {
        cameraHandleMovement->SetValues(0.5f, 0, 0.2f);
        cameraHandleMovement->UnregisterGesture();
    }
}

void CardModelViewer::OffsetModel(glm::vec2 target)
{
    // One routine slot is reused, so that quick toggling does not leave two eases pulling the same
    // rect to different targets.
    if (stageAim)
        focusModelCoroutine.Restart(this, EaseAim(target));
}

// Blends from where the rect is now, not from where it began, with a weight that grows over the
// duration: 40 units from the target at half time, a frame leaves 20. The stage is tested again
// after each wait because it can disappear between frames.
engine::Routine CardModelViewer::EaseAim(glm::vec2 target)
{
    for (float t = 0; t < focusTransitionDuration; t += engine::Time().DeltaTime()) {
        if (!stageAim)
            co_return;
        auto& rect = engine::ui::RectOf(*stageAim);
        rect.SetAnchoredPosition(glm::mix(rect.AnchoredPosition(), target, t / focusTransitionDuration));
        co_await engine::NextFrame{};
    }
}

void CardModelViewer::OnButtonClick(const std::string& buttonName, const std::string&)
{
    // False while a panel is open or with a single item. The arrows then fall through to
    // OnViewerButton, which has no branch for them, and a blocked back button ends there too.
    const bool step = canFocus && Count() > 1;
    if (buttonName == "NextCardButton" && step) {
        // With a snap control the step comes back through OnSnapIndexChange. Without one the index
        // is changed directly, and it may run past the list because it is wrapped later.
        if (smoothScrollSnap)
            smoothScrollSnap->NextItem(false);
        else
            OnCardIndexChange(rawIndex + 1, Direction::Right);
    } else if (buttonName == "PreviousCardButton" && step) {
        if (smoothScrollSnap)
            smoothScrollSnap->PreviousItem(false);
        else
            OnCardIndexChange(rawIndex - 1, Direction::Left);
    } else if (buttonName == "BackButton" && canFocus)
        Close();
    else
        OnViewerButton(buttonName);
}

void CardModelViewer::Close()
{
    AppEventListener::Instance().ExceutePopupBackButtonEvent(this, [this] { BackButtonEvent(); });
}

void CardModelViewer::RequirementFailed(const std::string& requirementName, int neededValue, bool, ShopTab tabFocus,
                                        ShopSection sectionFocus)
{
    MessageBoxPopup::CreateOkCancel(
        "Notice",
        fmt::format("You need additional {0} {1}. Do you want to go to shop to add {1}?", neededValue, requirementName),
        "Shop", "Cancel")
        .AddCallbacks(
            {},
            [self = engine::Ref<CardModelViewer>(this), tabFocus, sectionFocus](MessageBoxPopup::ButtonType answer) {
                if (answer != MessageBoxPopup::ButtonType::Yes_Ok)
                    return;
                spdlog::info("Shop tab {}", boost::describe::enum_to_string(tabFocus, "Default"));
                auto& hub = RPGGameData::Instance();
                // Tab and section are stored before the broadcast, so whatever answers it at once
                // already finds them.
                hub.shopTabToFocus = tabFocus;
                hub.shopSectionToFocus = sectionFocus;
                engine::flow::Broadcast("OnShopBtn");
                // The message box can outlast the viewer. The shop request goes out either way;
                // closing needs a viewer that still exists.
                if (self)
                    self->Close();
            },
            {})
        .Show();
}

void CardModelViewAutoScrollController::Awake()
{
    _autoScroll = Node().Get<HalvernCore::UIInfiniteAutoScroll>();
}

// Read again on each enable. characterViewer is static and is set before the viewer scene loads,
// so the view is already known here; only the gacha view scrolls by itself.
void CardModelViewAutoScrollController::OnEnable()
{
    if (_autoScroll)
        _autoScroll->SetEnabled(*CardModelViewer_Character::characterViewer ==
                                CardModelViewer_Character::CharacterView::Gacha);
}

// The hero viewer.

void CardModelViewer_Character::LoadCharacters(const std::vector<std::shared_ptr<SaveableCharacterData>>& characters,
                                               int selected, std::string title, std::function<void()> onLoadComplete,
                                               std::function<void()> onUnload, CharacterView view, std::string store)
{
    // Filters the list and shifts the selection to match. For heroes A, none, C, D with index 2
    // selected, one entry before it is dropped, so index 1 still means C. If the selected hero
    // itself is dropped, the index falls on the next one kept, or past the end, where
    // StartCarousel wraps it to the first.
    std::vector<std::shared_ptr<SaveableCharacterData>> kept;
    int dropped = 0;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const auto& hero = characters[i];
        // A hero without a world model has nothing to stand on the stage.
        const auto* definition = hero ? hero->CharacterObject() : nullptr;
        if (definition && !definition->character.displayStats.worldAsset.empty()) {
            kept.push_back(hero);
            continue;
        }
        if (static_cast<int>(i) < selected)
            ++dropped;
    }
    // With nothing to show, the statics keep their earlier values, no scene is loaded and neither
    // callback is used.
    if (kept.empty())
        return;
    *saveableCharacters = std::move(kept);
    *selectedIndex = selected - dropped;
    *partyName = std::move(title);
    *onUnloadComplete = std::move(onUnload);
    *characterViewer = view;
    *storeName = std::move(store);
    spdlog::info("StoreName: {}", *storeName);
    // Attached before LoadScene so that the transition about to start carries it. The state above
    // travels in statics because the viewer object does not exist until the scene is in.
    if (onLoadComplete)
        SceneTransition::AssignCallback_Mid(&SceneTransition::Instance(), std::move(onLoadComplete));
    SceneTransition::LoadScene(sceneName, false, ProgressType::None, engine::LoadMode::Additive, 0.2f);
}

void CardModelViewer_Character::Awake()
{
    *Instance = this;
    // The listener keeps this handler outside the object, so it captures a testable reference, and
    // OnDestroy removes it under the same key.
    AppEventListener::Instance().AddPopupBackButtonEvent(this, [self = engine::Ref<CardModelViewer_Character>(this)] {
        if (self)
            self->BackButtonEvent();
    });
}

void CardModelViewer_Character::OnDestroy()
{
    if (AppEventListener* listener = &AppEventListener::Instance())
        listener->RemovePopupBackButtonEvent(this);
    CardModelViewer::OnDestroy();
}

int CardModelViewer_Character::Count() const
{
    return static_cast<int>(saveableCharacters->size());
}

std::shared_ptr<SaveableInstancedData> CardModelViewer_Character::RecordAt(int index) const
{
    // Accepts any index, negative ones included, because ring positions run past both ends; an
    // empty list gives null.
    return Count() == 0 ? nullptr : (*saveableCharacters)[static_cast<std::size_t>(Wrap(index, Count()))];
}

std::shared_ptr<SaveableCharacterData> CardModelViewer_Character::CurrentViewedCharacter() const
{
    // Uses the stored index without wrapping it. After the list shrinks, RefreshAllCards must run
    // before anything calls this.
    return Count() == 0 ? nullptr : (*saveableCharacters)[static_cast<std::size_t>(currentCardIndex)];
}

namespace {

/// In the codex, a rank reached and not yet collected pays its collection reward as soon as it is shown.
void ClaimCodexReward(engine::Node& viewer, const std::shared_ptr<SaveableCharacterData>& hero)
{
    using KTR::Codex::CodexItemData;
    using KTR::Codex::CodexTrackerView;
    auto* codex = CodexTrackerView::Instance();
    const auto* definition = hero->CharacterObject();
    if (codex == nullptr || definition == nullptr)
        return;
    const auto* origin = definition->character.displayStats.origin.Get();
    const int tier = hero->tier();
    const std::string master = hero->masterID;
    // Other states end here, so a locked or already collected rank sends no claim.
    if (codex->GetCodexCharacterStatus(origin, master, tier) != CodexItemData::Status::newlyUnlocked)
        return;
    // Collected at once here, so showing the card again sends no second claim; a refusal puts it back.
    codex->SetCodexCharacterStatus(origin, master, tier, CodexItemData::Status::unlocked);
    RewardUtility::RewardUtility::ClaimCodexReward(
        master, tier,
        [shown = engine::Ref<engine::Node>(&viewer)](const auto& change) {
            // The answer may arrive after the viewer has closed. Balance, header and notification
            // mark are updated regardless; the notice below needs a living viewer to hang on, so
            // its test comes after them.
            RPGGameData::Instance().AccountData().AddVirtualCurrency(
                CloudInventoryController::KeyToVirtualCurrencyChecker(change.VirtualCurrency), change.BalanceChange,
                false);
            if (auto* header = CurrencyDisplayGroup::Instance())
                header->UpdateCurrencyDisplays();
            CodexTrackerView::CheckHasNewlyUnlocked_Local(
                [](bool waiting) { KTR::Codex::CodexNotification::SetHasNotification(waiting); });
            if (!shown)
                return;
            auto& notice = Brelvik::Tavorin::NotificationText::Display(
                *shown, fmt::format("Codex reward: {} gems", change.BalanceChange));
            // In the band under the hero's panel, empty in the codex: it covers neither the hero nor the panel.
            engine::ui::RectOf(notice.Node()).Place({0.5f, 0}, {880, 150}, {0, 70}, {0.5f, 0});
        },
        [origin, master, tier](const backend::BackendError& error) {
            spdlog::warn("[Codex] {}", error.message);
            // Looked up afresh, since the codex seen when the claim was sent may be gone by now.
            if (auto* view = CodexTrackerView::Instance())
                view->SetCodexCharacterStatus(origin, master, tier, CodexItemData::Status::newlyUnlocked);
        });
}

} // namespace

void CardModelViewer_Character::ShowCurrent()
{
    auto hero = CurrentViewedCharacter();
    if (!hero)
        return;
    if (*characterViewer == CharacterView::Codex)
        ClaimCodexReward(Node(), hero);
    const int level = hero->GetLevel();
    // Power up and rank up exclude each other. If a tier tops out at level 20, level 19 enables
    // the first and level 20 the second, unless the hero is already at the highest tier.
    const bool powerUp = level < SaveableCharacterData::PeekMaxLevelInTier(hero->tier());
    if (powerUpButton)
        powerUpButton->SetInteractable(powerUp);
    if (rankUpButton)
        rankUpButton->SetInteractable(!powerUp && hero->tier() < SaveableCharacterData::MaxTier);
    if (awakenButton)
        awakenButton->SetInteractable(level >= SaveableCharacterData::ActualMaxLevel &&
                                      hero->awaken < SaveableCharacterData::MaxAwaken);
    if (actionHint)
        actionHint->SetText(UpgradeHint(level, hero->tier(), hero->awaken));
    if (characterCardInformation)
        characterCardInformation->InitValues(hero);
    if (characterCardGachaInfo)
        characterCardGachaInfo->InitValues(hero);
    // Passes canFocus instead of true: a refresh behind an open panel must not bring the hidden
    // details back.
    ShowInformation(canFocus);
}

// Names what still blocks the two buttons ShowCurrent may have disabled. With a tier top of 20 and
// an overall top of 60, level 15 reads "Rank Up at level 20   ·   Awaken at level 60", and level
// 20 keeps the second part alone. When both are open there is nothing to explain and the text is
// empty.
std::string CardModelViewer_Character::UpgradeHint(int level, int tier, int awaken)
{
    using Hero = SaveableCharacterData;
    std::vector<std::string> reasons;
    const int top = Hero::PeekMaxLevelInTier(tier);
    if (tier >= Hero::MaxTier)
        reasons.emplace_back("Highest rank reached");
    else if (level < top)
        reasons.push_back(fmt::format("Rank Up at level {}", top));
    if (awaken >= Hero::MaxAwaken)
        reasons.emplace_back("Fully awakened");
    else if (level < Hero::ActualMaxLevel)
        reasons.push_back(fmt::format("Awaken at level {}", Hero::ActualMaxLevel));
    std::string text;
    for (const auto& reason : reasons)
        text += (text.empty() ? "" : "   ·   ") + reason;
    return text;
}

void CardModelViewer_Character::ShowNonInformationObjects()
{
    ShowInformation(canFocus);
}

// The view decides what may appear at all: gacha shows its own info in place of the panel, codex
// shows the panel without the extra objects, and normal shows both. The argument can hide these
// but not override the view.
void CardModelViewer_Character::ShowInformation(bool shown)
{
    const bool gacha = *characterViewer == CharacterView::Gacha;
    if (informationPanel)
        informationPanel->SetActive(shown && !gacha);
    if (characterCardGachaInfo)
        characterCardGachaInfo->Show(shown && gacha);
    for (auto& object : nonInformationObjects)
        if (object)
            object->SetActive(shown && *characterViewer == CharacterView::Normal);
}

void CardModelViewer_Character::OnViewerButton(const std::string& buttonName)
{
    if (!canFocus)
        return;
    auto hero = CurrentViewedCharacter();
    if (!hero)
        return;
    // Handed to the panels as their closing callback; it undoes OnPopupShow(true).
    auto back = [self = engine::Ref<CardModelViewer_Character>(this)] {
        if (self)
            self->OnPopupShow(false);
    };
    if (buttonName == "PowerUpButton") {
        // The panel is looked up before the viewer is locked. In the other order a missing panel
        // would leave nobody to call back and unlock it.
        if (auto panel = *CardModelViewer_CharacterPowerUp::Instance) {
            OnPopupShow(true);
            if (cameraTransition)
                cameraTransition->PlayTransitionTo({0.34f, 0, 0}, 0.2f);
            panel->Show(hero, back);
        }
    } else if (buttonName == "SellButton") {
        // A false answer can also mean that CanSellCard has asked a question of its own, which
        // then continues the sale itself.
        if (CanSellCard())
            SellCurrentCard();
    } else if (buttonName == "RankUpButton") {
        if (auto panel = *CardModelViewer_CharacterRankUp::Instance) {
            OnPopupShow(true);
            panel->Show(hero, back);
        }
    } else if (buttonName == "AwakenButton") {
        if (auto panel = *CardModelViewer_CharacterAwaken::Instance) {
            OnPopupShow(true);
            panel->Show(hero, back);
        }
    } else if (buttonName == "PreviewIllustrationButton") {
        if (!isHiddenUI && !isAnimatingUI)
            preview.Restart(this, PreviewIllustration(true));
    }
}

void CardModelViewer_Character::Update()
{
    if (engine::Input().GetMouseButtonDown(0))
        EndPreview();
}

// isHiddenUI turns true as soon as the preview starts and isAnimatingUI stays true until its last
// fade ends, so a press during the fades is ignored, including the press that opened the preview.
void CardModelViewer_Character::EndPreview()
{
    if (isHiddenUI && !isAnimatingUI)
        preview.Restart(this, PreviewIllustration(false));
}

engine::Routine CardModelViewer_Character::FadeBlack(float from, float to)
{
    constexpr float duration = 0.2f;
    for (float t = 0; t < duration; t += engine::Time().DeltaTime()) {
        if (blackImage)
            blackImage->SetAlpha(from + (to - from) * (t / duration));
        co_await engine::NextFrame{};
    }
    // The loop stops before the fraction reaches 1, so the final value is set outright. Without
    // this a thin veil, or a not quite black screen, would remain.
    if (blackImage)
        blackImage->SetAlpha(to);
}

engine::Routine CardModelViewer_Character::PreviewIllustration(bool isShow)
{
    // Both flags are set before the first wait, so that clicks arriving during the fade already
    // see them.
    isAnimatingUI = true;
    isHiddenUI = isShow;
    if (blackImage)
        blackImage->Node().SetActive(true);
    // Everything below is swapped behind the full black image, and the second fade uncovers the
    // result.
    co_await FadeBlack(0, 1);
    co_await engine::EndOfFrame{};
    if (mainCanvasGroup)
        mainCanvasGroup->SetAlpha(isShow ? 0.0f : 1.0f);
    // An invisible group would still catch touches, so its hit testing is switched off along with
    // its alpha.
    if (mainCanvasGroup)
        mainCanvasGroup->SetBlocksRaycasts(!isShow);
    const auto hero = CurrentViewedCharacter();
    const auto* definition = hero ? hero->CharacterObject() : nullptr;
    if (isShow && definition) {
        const auto& display = definition->character.displayStats;
        // The whole body picture stands in when a hero has no illustration. An empty key leaves
        // the image with the sprite it had.
        const auto& art = display.illustrationSprite.key.empty() ? display.wholeBodySprite : display.illustrationSprite;
        if (illustrationImage && !art.key.empty())
            illustrationImage->SetSprite(engine::render::Textures::Sprite(art.key));
        if (illustrationBackground && !display.illustrationBackground.key.empty())
            illustrationBackground->SetSprite(engine::render::Textures::Sprite(display.illustrationBackground.key));
    }
    if (illustrationPreview)
        illustrationPreview->SetActive(isShow);
    // The shown card stands as its first look while previewed, and as its own tier again after.
    if (!cardList.empty())
        if (auto& card =
                cardList[static_cast<std::size_t>(Wrap(currentCardIndexRaw(), static_cast<int>(cardList.size())))])
            if (auto* model = dynamic_cast<CardInfoPrefab_CharacterModel*>(card->CardInfoPrefab()))
                model->InstantiateSpineModel(isShow || !hero ? 0 : hero->tier());
    co_await FadeBlack(1, 0);
    if (blackImage)
        blackImage->Node().SetActive(false);
    isAnimatingUI = false;
}

// Joins the non-empty amounts, one to a line: "30 A" and "5 B" become "30 A," followed by "5 B".
std::string DismissQuestion(const std::vector<std::string>& amounts)
{
    std::string joined;
    for (const auto& amount : amounts)
        if (!amount.empty())
            joined += (joined.empty() ? "" : ",\n") + amount;
    return fmt::format("Are you sure you want to dismiss this Angel for\n{}?", joined);
}

// Returns true only when the sale may go on at once. The party check comes first and cannot be
// answered away. The last-hero check counts all owned heroes, not the list being viewed.
bool CardModelViewer_Character::CanSellCard()
{
    auto hero = CurrentViewedCharacter();
    if (!hero)
        return false;
    auto& account = RPGGameData::Instance().AccountData();
    if (account.partySaveData.IsCharacterInstanceInParty(hero->instanceID)) {
        MessageBoxPopup::CreateOk("Notice", "Can not be dismissed. Angel is currently in your party.", "Ok").Show();
        return false;
    }
    const auto owned = account.inventorySaveData.ownedCharacters.ownedCharacters.size();
    if (owned == 1) {
        MessageBoxPopup::CreateOk("Notice", "Can not be dismissed. You need atleast 1 Angel to play!", "Ok").Show();
        return false;
    }
    // Exactly five, as the warning has always come.
    if (owned == 5) {
        // The box answers later, so this call returns false now and a yes starts SellCurrentCard
        // directly. Going back through CanSellCard would ask the same question again.
        MessageBoxPopup::CreateOkCancel(
            "Notice", "You only have 5 Angels left. Are you sure you want to dimiss this Angel?", "YES", "NO")
            .AddCallbacks({},
                          [self = engine::Ref<CardModelViewer_Character>(this)](MessageBoxPopup::ButtonType answer) {
                              if (self && answer == MessageBoxPopup::ButtonType::Yes_Ok)
                                  self->SellCurrentCard();
                          },
                          {})
            .Show();
        return false;
    }
    return true;
}

void CardModelViewer_Character::SellCurrentCard()
{
    auto hero = CurrentViewedCharacter();
    if (!hero)
        return;
    // The box promises what "ConvertToFragments" grants: the hero's own fragments, from the record the
    // service reads too, not the sell price of the older card viewer.
    std::vector<std::string> amounts;
    // Filled together with amounts, so text and icons tell the same story. Without a dismissal
    // record or fragment both stay empty, and the question is still asked.
    std::vector<MessageBoxPopup::IconData> icons;
    const auto* dismissal = GameDefinitions::Set().Find<HeroDismissalData>(HeroDismissalData::recordId);
    const auto* definition = hero->CharacterObject();
    const CurrencyObject* fragment = definition ? definition->character.fragmentMaterial.Get() : nullptr;
    if (dismissal && fragment) {
        const std::string shown =
            NumberFormatter::ToRPGNumber(dismissal->Fragments(hero->tier(), hero->LevelInTier()), 0);
        amounts.push_back(shown + " " + fragment->displayName());
        icons.push_back({fragment->displayIcon.key.empty()
                             ? std::nullopt
                             : std::optional(engine::render::Textures::Sprite(fragment->displayIcon.key)),
                         shown});
    }
    const std::string body = DismissQuestion(amounts);
    auto self = engine::Ref<CardModelViewer_Character>(this);
    // The callbacks carry the hero picked now, not the index, so the confirmed dismissal concerns
    // the hero named here even if another card is shown by then.
    Brelvik::Tavorin::InventoryMethods::CheckInventoryPopup(ItemSlot::Material, [self, hero, body, icons] {
        if (!self)
            return;
        MessageBoxPopup::CreateOkCancel("DISMISS ANGEL", body, "YES", "NO")
            .AddSubText("Note: dismissed Angels are permanently removed from your Angels list.")
            .AddIcon(icons)
            .AddCallbacks({},
                          [self, hero](MessageBoxPopup::ButtonType answer) {
                              if (self && answer == MessageBoxPopup::ButtonType::Yes_Ok)
                                  self->Dismiss(hero);
                          },
                          {})
            .Show();
    });
}

// The local data changes only after the service has agreed; a refusal closes the loading box,
// shows the error and leaves account and list as they were.
void CardModelViewer_Character::Dismiss(std::shared_ptr<SaveableCharacterData> hero)
{
    auto& loading = MessageBoxPopup::CreateLoading("Loading", "Validating item.");
    loading.Show();
    auto box = engine::Ref<MessageBoxPopup>(&loading);
    ConvertUtility::ConvertUtility::ConvertToFragments(
        hero->instanceID,
        [self = engine::Ref<CardModelViewer_Character>(this), box,
         hero](const std::vector<HalvernCore::Models::Response::ItemInstanceData>& granted) {
            if (box)
                box->Hide();
            RPGGameManagerUtility::OpenLoots(granted, true);
            RPGGameData::Instance().AccountData().inventorySaveData.ScrapSaveableCharacter(hero);
            RPGGameData::Instance().Save();
            // The list is static and is updated even when the viewer has gone. The shared pointer
            // is compared, so just this record goes. The refresh must follow directly, because the
            // stored index may now point past the end; if the list is empty, the refresh closes
            // the viewer.
            std::erase(*saveableCharacters, hero);
            if (self)
                self->RefreshAllCards();
        },
        [box](const backend::BackendError& error) {
            if (box)
                box->Hide();
            backend::ShowErrorBox("Notice", error);
        });
}

// The common way out, for the back button as well as for a list that is or becomes empty. The
// opener's callback is attached before the unload starts, so that this transition runs it.
void CardModelViewer_Character::BackButtonEvent()
{
    if (*onUnloadComplete)
        SceneTransition::AssignCallback_Mid(&SceneTransition::Instance(), *onUnloadComplete);
    SceneTransition::UnloadScene(sceneName, false, ProgressType::None, 0.2f);
}
