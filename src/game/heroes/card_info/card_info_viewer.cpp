/*
 * Runs an endless carousel on a few reused card copies: an unbounded position counts steps in
 * either direction, and wrapping turns it into an index of the list. StartCarousel builds the
 * copies and lets RefreshAllCards fill the window around the position; from then on the swipe
 * control reports moves to OnCardIndexChange, which reloads a single copy and has the kind show
 * its details. A completed sale drops the record and fills the window again, and an empty list
 * closes the viewer. The free functions load and unload the viewers' scenes.
 */
#include "game/heroes/card_info/card_info_viewer.h"

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/text/format.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/popups/message_box_popup.h"
#include "game/data/definitions/currency_object.h"
#include "game/data/definitions/master_id_manager.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/saveable_instanced_data.h"
#include "game/heroes/card_info/indexer.h"
#include "game/heroes/card_instance.h"
#include "game/heroes/viewer/card_model_viewer.h"
#include "game/heroes/viewer/item_sale.h"
#include "game/shell/app_event_listener.h"
#include "game/shell/scene_transition.h"

#include <fmt/format.h>

void LoadCardInfoScene(const std::string& sceneName, std::function<void()> onLoadComplete)
{
    // The callback is handed over before the load starts, so it is already in place when the
    // transition reaches its middle.
    if (onLoadComplete)
        SceneTransition::AssignCallback_Mid(&SceneTransition::Instance(), std::move(onLoadComplete));
    SceneTransition::LoadScene(sceneName, false, ProgressType::None, engine::LoadMode::Additive, 0.2f);
}

void UnloadCardInfoScene(const std::string& sceneName, const std::function<void()>& onUnloadComplete)
{
    if (onUnloadComplete)
        SceneTransition::AssignCallback_Mid(&SceneTransition::Instance(), onUnloadComplete);
    SceneTransition::UnloadScene(sceneName, false, ProgressType::None, 0.2f);
}

std::string ActiveSceneName()
{
    return engine::World::Current().ActiveScene().Name();
}

void CardInfoCarousel::SetCurrentCardIndexRaw(int value)
{
    _currentCardIndexRaw = value;
    currentCardIndex = CardModelViewer::Wrap(value, Count());
}

// Distance between neighbouring cards. Without a holder it is 0, which would put every card at the
// same x.
float CardInfoCarousel::Step() const
{
    return cardInfoHolder ? engine::ui::RectOf(*cardInfoHolder).Size().x : 0;
}

void CardInfoCarousel::StartCarousel(int selectedIndex)
{
    AppEventListener::Instance().AddPopupBackButtonEvent(this, [self = engine::Ref<CardInfoCarousel>(this)] {
        if (self)
            self->BackButtonEvent();
    });
    if (Count() == 0) {
        // A list left empty by the opener's filter has nothing to show: the viewer closes again.
        BackButtonEvent();
        return;
    }
    // The position starts inside the list, so raw and wrapped index are equal here; swiping can
    // later take the raw one below 0 or past the end.
    SetCurrentCardIndexRaw(CardModelViewer::Wrap(selectedIndex, Count()));
    // Number of cards kept ready on the left of the current one: 3 copies give 1, so the window is
    // previous, current, next.
    offset = preLoadCardCount / 2;
    for (int i = 0; i < preLoadCardCount && cardInfoHolder; ++i) {
        auto& card = engine::World::Current().Instantiate(cardInfoPrefab, cardInfoHolder.Get());
        card.SetName(fmt::format("InfoCard{}", i));
        card.SetLocalScale(cardScale);
        cardList.emplace_back(card.Get<CardInstance>());
    }
    RefreshAllCards();
    // A single card has nowhere to scroll, so the swipe control is set up from two cards on. The
    // listener is added last, once the starting position is set, because the window has already
    // been filled above.
    if (Count() >= 2 && smoothScrollSnap && cardInfoHolder) {
        const auto size = engine::ui::RectOf(*cardInfoHolder).Size();
        smoothScrollSnap->InitValues(size.y, size.x);
        smoothScrollSnap->SetTargetItem(_currentCardIndexRaw, 0, true);
        smoothScrollSnap->onColIndexChange.Add(this, &CardInfoCarousel::OnCardIndexChange);
    }
}

void CardInfoCarousel::StartWhenLoaded(std::vector<std::string> masterIds, int selectedIndex)
{
    // Kept in the member before loading begins, so OnDestroy can release the definitions even if
    // the viewer goes before they arrive; the callback then finds `self` empty and builds nothing.
    heldDefinitions = std::move(masterIds);
    MasterIDManager::LoadAddressableReferences(heldDefinitions, this,
                                               [self = engine::Ref<CardInfoCarousel>(this), selectedIndex] {
                                                   if (self)
                                                       self->StartCarousel(selectedIndex);
                                               });
}

void CardInfoCarousel::OnDestroy()
{
    // Empty when the kind called StartCarousel directly; then there is nothing to release.
    if (!heldDefinitions.empty())
        MasterIDManager::UnloadAddressableReferences(heldDefinitions);
    if (smoothScrollSnap)
        smoothScrollSnap->onColIndexChange.RemoveAll(this);
    AppEventListener::Instance().RemovePopupBackButtonEvent(this);
    UIListenerHandler::OnDestroy();
}

void CardInfoCarousel::Close()
{
    AppEventListener::Instance().ExceutePopupBackButtonEvent(this, [self = engine::Ref<CardInfoCarousel>(this)] {
        if (self)
            self->BackButtonEvent();
    });
}

// `cardNumber` is the unbounded position, not a list index. It picks the copy to reuse, while the
// caller has already wrapped it to pick the record.
void CardInfoCarousel::LoadCard(int cardNumber, std::shared_ptr<SaveableInstancedData> record, float x)
{
    if (cardList.empty())
        return;
    // Consecutive numbers land on different copies as long as there are no more of them than
    // copies. With 3 copies, cards 3, 4 and 5 use slots 0, 1 and 2, and card 6 takes over slot 0
    // from card 3.
    auto& card =
        cardList[static_cast<std::size_t>(CardModelViewer::Wrap(cardNumber, static_cast<int>(cardList.size())))];
    if (!card)
        return;
    card->Initialize(std::move(record), cardNumber, cardScale, {});
    engine::ui::RectOf(card->Node()).SetAnchoredPosition({x, 0});
}

void CardInfoCarousel::RefreshAllCards()
{
    if (Count() == 0) {
        BackButtonEvent();
        return;
    }
    const int raw = _currentCardIndexRaw;
    // With 3 copies, offset 1 and position 0 this covers cards -1, 0 and 1; in a list of 4 they
    // show records 3, 0 and 1. The middle one goes through OnCardIndexChange so that the indexer
    // and the details follow as well.
    for (int n = raw - offset; n < raw - offset + preLoadCardCount; ++n)
        if (n == raw)
            OnCardIndexChange(n, ScrollDirection::NONE);
        else
            LoadCard(n, RecordAt(CardModelViewer::Wrap(n, Count())), static_cast<float>(n) * Step());
    const int count = Count();
    if (smoothScrollSnap)
        smoothScrollSnap->SetHorizontalScroll(count >= 2);
    if (indexer) {
        // The indexer is used for 2 to 5 cards; a longer list hides it and leaves its entries as
        // they were.
        indexer->Node().SetActive(count >= 2 && count <= 5);
        if (count >= 2 && count <= 5)
            indexer->InitValues(count, currentCardIndex);
    }
}

void CardInfoCarousel::OnCardIndexChange(int index, ScrollDirection scrollDirection)
{
    if (Count() == 0)
        return;
    // A step needs just the card that enters at the far edge, as the others are already placed.
    // Moving RIGHT from 3 to 4 with 3 copies and offset 1 loads card 5 into slot 2, where card 2
    // has just left the window. NONE reloads the current card itself.
    const int n = scrollDirection == ScrollDirection::LEFT    ? index - offset
                  : scrollDirection == ScrollDirection::RIGHT ? index + offset
                                                              : index;
    LoadCard(n, RecordAt(CardModelViewer::Wrap(n, Count())), static_cast<float>(n) * Step());
    SetCurrentCardIndexRaw(index);
    if (indexer)
        indexer->SelectIndex(currentCardIndex);
    ShowDetails();
}

std::string CardInfoCarousel::ShowSellPrice(const SaveableInstancedData& record)
{
    const auto sell = record.GetSellData();
    // A record without sell entries shows a price of 0 and yields an empty icon key.
    if (sellLabel)
        sellLabel->SetText(fmt::format("Sell {}", sell.empty() ? 0 : sell.front().value));
    const auto* currency = sell.empty() ? nullptr : sell.front().currencyObject.Get();
    return currency ? currency->displayIcon.key : std::string();
}

void CardInfoCarousel::SellOnBackend(std::function<void(const std::shared_ptr<SaveableInstancedData>&)> dropLocal)
{
    auto record = RecordAt(currentCardIndex);
    if (!record)
        return;
    // The record itself is captured, not its index, because the player may swipe on before the
    // answer comes. `dropLocal` runs even if the viewer has gone by then, so the account still
    // loses the sold card; only the list and the cards need a living viewer.
    SellItemOnBackend(record->instanceID,
                      [self = engine::Ref<CardInfoCarousel>(this), record, dropLocal = std::move(dropLocal)] {
                          if (dropLocal)
                              dropLocal(record);
                          if (!self)
                              return;
                          self->EraseRecord(record);
                          self->RefreshAllCards();
                      });
}

void CardInfoCarousel::RequirementFailed(const std::string& requirementName, int neededValue)
{
    MessageBoxPopup::CreateOkCancel(
        "NOT ENOUGH RESOURCES",
        engine::Format("You need {0} {1}. Do you want to go to store? To add {1}?", neededValue, requirementName),
        "Shop", "Cancel")
        .AddCallbacks({},
                      [](MessageBoxPopup::ButtonType answer) {
                          if (answer != MessageBoxPopup::ButtonType::Yes_Ok)
                              return;
                          // Set before the load so that the menu scene can find it when it starts.
                          // The handler captures nothing of the viewer, which the Single load
                          // replaces.
                          RPGGameData::Instance().navigationMenuState = NavigationMenuState::Shop;
                          SceneTransition::LoadScene("MainMenu", false, ProgressType::None, engine::LoadMode::Single,
                                                     0.2f);
                      },
                      {})
        .Show();
}
