/*
 * Shows the owned materials as cards grouped under category headings and keeps them in step with
 * the saved records. Start loads the definitions, then InitValues builds the cards. Afterwards
 * each record's change event, the event for added currencies and the limit event drive the
 * updates. Changes to the set of cards end in the same order: sort, count, then layout. Every
 * listener added here, on the shared events and on the records themselves, is taken off again in
 * OnDestroy.
 */
#include "game/heroes/inventory_cards_manager.h"

#include "engine/assets/definition_loader.h"
#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/text/format.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/backend/cloud_inventory_controller.h"
#include "game/core/popups/message_box_popup.h"
#include "game/data/definitions/currency_object.h"
#include "game/data/definitions/game_definitions.h"
#include "game/data/definitions/master_id_manager.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "game/data/save/saveable_currency_data.h"
#include "game/heroes/card_instance.h"

#include <algorithm>

using CardRef = engine::Ref<CurrencyCardInstance>;

namespace {

AccountData& Account()
{
    return RPGGameData::Instance().AccountData();
}

OwnedMaterialSaveData& Materials()
{
    return Account().inventorySaveData.ownedMaterials;
}

} // namespace

InventoryCardsManager_Category& InventoryCardsManager_Category::Init(const std::string& title)
{
    if (categoryTitle)
        categoryTitle->SetText(title);
    name = title;
    Node().SetActive(true);
    return *this;
}

// Without a grid of its own the heading's node takes the item. Position and scale are reset so
// that nothing from the former parent carries over.
void InventoryCardsManager_Category::AddItem(engine::Node& item)
{
    item.SetParent(contentParent ? contentParent.Get() : &Node(), false);
    item.SetLocalPosition({0, 0, 0});
    item.SetLocalScale({1, 1, 1});
}

InventoryCardsManager::InventoryCardsManager()
{
    // Null when the stack or its definition is missing, so the category comparison can fall back
    // to an empty string.
    const auto definition = [](const CardRef& card) {
        const auto stack = card->SaveableCurrency();
        return stack ? stack->CurrencyObject() : nullptr;
    };
    // The criteria OnSort hands to SortList: category, then displayed text. The second one uses
    // the stack unchecked, which holds because OnSort first removes cards without one.
    sortFuncList = {
        {[definition](const CardRef& a, const CardRef& b) {
             const auto* da = definition(a);
             const auto* db = definition(b);
             return SortOptionData::CompareValues(da ? da->category : std::string{}, db ? db->category : std::string{});
         },
         SortOptionData::SortType::Ascending},
        {[](const CardRef& a, const CardRef& b) {
             return SortOptionData::CompareValues(a->SaveableCurrency()->displayString(),
                                                  b->SaveableCurrency()->displayString());
         },
         SortOptionData::SortType::Ascending},
    };
}

void InventoryCardsManager::Start()
{
    // The ids stay in masterIds for the life of the page, because OnDestroy needs the same list to
    // unload them.
    for (const auto& stack : Materials().ownedMaterials)
        if (stack)
            masterIds.push_back(stack->masterID);
    for (const auto& effect : Account().currencyEffectSaveData.ownedEffects)
        if (effect)
            masterIds.push_back(effect->masterID);
    const engine::Ref<InventoryCardsManager> self(this);
    // Cards are built only after the load, since InitValues skips records whose definition is
    // missing. The page may be destroyed in the meantime, hence the test on self.
    MasterIDManager::LoadAddressableReferences(masterIds, this, [self] {
        if (self)
            self->InitValues(Materials().ownedMaterials);
    });
    CloudInventoryController::EventLimitsUpdated->Add(this, &InventoryCardsManager::OnLimitsUpdated);
    OwnedMaterialSaveData::onCurrenciesAdded->Add(this, &InventoryCardsManager::AddCurrencies);
}

void InventoryCardsManager::OnDestroy()
{
    CloudInventoryController::EventLimitsUpdated->Remove(this, &InventoryCardsManager::OnLimitsUpdated);
    OwnedMaterialSaveData::onCurrenciesAdded->Remove(this, &InventoryCardsManager::AddCurrencies);
    // The records outlive the page: leave them no listener behind.
    for (const auto& weak : listened)
        if (const auto stack = weak.lock())
            stack->onDataChange.RemoveAll(this);
    // Also covers the ids AddCurrencies appended later.
    if (!masterIds.empty())
        MasterIDManager::UnloadAddressableReferences(masterIds);
}

// Limits of other kinds do not concern this page. The cards stay; only the counter is rewritten.
void InventoryCardsManager::OnLimitsUpdated(LimitType type)
{
    if (type == LimitType::Material)
        UpdateCardCount(static_cast<int>(loadedCards.size()), Materials().instanceLimit);
}

void InventoryCardsManager::InitValues(const std::vector<Stack>& records)
{
    for (const auto& record : records) {
        const auto* definition = record ? record->CurrencyObject() : nullptr;
        // Virtual entries by IsVc and used-up stacks get no card: of three records with values 5,
        // 0 and 2, two are shown.
        if (!definition || definition->IsVc() || record->currentValue <= 0)
            continue;
        AddCard(record);
    }
    if (emptyContainer)
        emptyContainer->SetActive(loadedCards.empty());
    OnSort(sortOptionData ? &*sortOptionData : nullptr);
    UpdateCardCount(static_cast<int>(loadedCards.size()), Materials().instanceLimit);
    Relayout();
}

// Makes one card, ties it to its record and files it under its category. It does not sort or lay
// out; callers do that once after adding all of theirs.
void InventoryCardsManager::AddCard(const Stack& record)
{
    if (!record || !record->CurrencyObject() || !cardParent)
        return;
    engine::Node& node = engine::World::Current().Instantiate(currencyCardPref, cardParent.Get());
    auto* card = node.Get<CurrencyCardInstance>();
    if (!card) {
        node.Destroy();
        return;
    }
    node.SetName("ItemCard_" + record->masterID);
    const engine::Ref<InventoryCardsManager> self(this);
    // The listener below is stored in the record itself, so a shared pointer in it would keep the
    // record alive for good.
    const std::weak_ptr<SaveableCurrencyData> weak = record;
    card->Initialize(record, static_cast<int>(loadedCards.size()), 1.0f, [self, weak](int) {
        if (const auto stack = weak.lock(); self && stack)
            self->CardClicked(stack);
    });
    const CardRef ref(card);
    // A stack that falls to 0 loses its card here, and OnCurrenciesUpdate then drops it from the
    // list. Once the card is gone the listener does nothing.
    record->onDataChange.Add(this, [self, ref, weak] {
        const auto stack = weak.lock();
        if (!self || !ref || !stack)
            return;
        if (stack->currentValue <= 0)
            ref->Node().Destroy();
        self->OnCurrenciesUpdate();
    });
    // Remembered weakly, so OnDestroy can remove the listeners from the records that still exist.
    listened.push_back(record);
    if (record->CurrencyObject()->IsVc())
        node.SetParent(cardParent.Get(), false);
    else if (auto* category = GetCategoryObject(*record))
        category->AddItem(node);
    loadedCards.push_back(ref);
    if (emptyContainer)
        emptyContainer->SetActive(false);
}

// Finds the heading of the record's category or creates it on first use. Null means the card stays
// directly under cardParent, where it was instantiated.
InventoryCardsManager_Category* InventoryCardsManager::GetCategoryObject(const SaveableCurrencyData& record)
{
    const auto* definition = record.CurrencyObject();
    if (!definition)
        return nullptr;
    // Headings already destroyed are removed first, because the search below dereferences every
    // entry.
    std::erase_if(categoryObjectList, [](const auto& group) { return !group; });
    const auto found = std::ranges::find_if(
        categoryObjectList, [&](const auto& group) { return group->category() == definition->category; });
    if (found != categoryObjectList.end())
        return found->Get();
    if (definition->IsVc())
        return nullptr;
    engine::Node& node = engine::World::Current().Instantiate(categoryPref, cardParent.Get());
    auto* group = node.Get<InventoryCardsManager_Category>();
    if (!group) {
        node.Destroy();
        return nullptr;
    }
    group->Init(definition->category);
    // Headings stay in alphabetical order.
    const auto at = std::ranges::find_if(categoryObjectList, [&](const auto& other) {
        return SortOptionData::CompareValues(definition->category, other->category()) !=
               SortOptionData::SortCompareValue::LessThan;
    });
    // Taken before the insert, which may invalidate the iterator.
    const auto index = static_cast<int>(at - categoryObjectList.begin());
    categoryObjectList.insert(at, engine::Ref<InventoryCardsManager_Category>(group));
    // The position in the list is offset by fixedChildren to give the place among the parent's
    // children: with an offset of 1, list index 2 becomes child 3.
    node.SetSiblingIndex(index + fixedChildren);
    return group;
}

void InventoryCardsManager::OnSort(const SortOptionData* option)
{
    // Callers often pass a pointer to this very member. The new optional is built as a copy before
    // the assignment, so the source is still intact when read.
    sortOptionData = option ? std::optional<SortOptionData>(*option) : std::nullopt;
    std::erase_if(loadedCards, [](const CardRef& card) { return !card || !card->SaveableCurrency(); });
    loadedCards = SortOptionData::SortList(loadedCards, sortOptionData ? &*sortOptionData : nullptr, sortFuncList, 1);
    for (std::size_t i = 0; i < loadedCards.size(); ++i) {
        loadedCards[i]->Node().SetSiblingIndex(static_cast<int>(i));
        // The index given at creation is only the order of arrival, so it is renewed after each
        // sort.
        loadedCards[i]->cardIndex = static_cast<int>(i);
    }
}

// Records with a loaded definition get their card at once, those whose definition is known but not
// loaded wait, and those unknown to the content are skipped.
void InventoryCardsManager::AddCurrencies(const std::vector<Stack>& records)
{
    // A kind of item the page has not shown yet gets its card once its definition has loaded.
    std::vector<Stack> waiting;
    std::vector<std::string> ids;
    for (const auto& record : records) {
        if (!record)
            continue;
        if (const auto* definition = record->CurrencyObject()) {
            if (!definition->IsVc())
                AddCard(record);
        } else if (GameDefinitions::Set().Find<CurrencyObject>(record->masterID)) {
            waiting.push_back(record);
            ids.push_back(record->masterID);
        }
    }
    if (!ids.empty()) {
        // Added to the page's list so that OnDestroy unloads these as well.
        masterIds.insert(masterIds.end(), ids.begin(), ids.end());
        const engine::Ref<InventoryCardsManager> self(this);
        // Runs this method again with only the waiting records. Their definitions are now loaded,
        // so they take the first branch and get their cards.
        MasterIDManager::LoadAddressableReferences(ids, this, [self, waiting] {
            if (self)
                self->AddCurrencies(waiting);
        });
    }
    OnSort(sortOptionData ? &*sortOptionData : nullptr);
    UpdateCardCount(static_cast<int>(loadedCards.size()));
    Relayout();
}

void InventoryCardsManager::OnCurrenciesUpdate()
{
    // A destroyed node can still be reachable at this point, so cards marked as being destroyed
    // are dropped along with dead references.
    std::erase_if(loadedCards, [](const CardRef& card) { return !card || card->Node().Destroying(); });
    if (emptyContainer)
        emptyContainer->SetActive(loadedCards.empty());
    OnSort(sortOptionData ? &*sortOptionData : nullptr);
    UpdateCardCount(static_cast<int>(loadedCards.size()));
    Relayout();
}

// Matches each card to the current record by master id, updates those found and removes the
// others.
void InventoryCardsManager::RefreshCards()
{
    for (std::size_t i = 0; i < loadedCards.size();) {
        auto& card = loadedCards[i];
        const auto stack =
            card && card->SaveableData() ? Materials().GetSaveableCurrency(card->SaveableData()->masterID) : nullptr;
        if (!stack) {
            if (card)
                card->Node().Destroy();
            // Erasing moves the next card into this position, so the index advances only when a
            // card is kept. Removing index 1 of four puts the former third card at index 1.
            loadedCards.erase(loadedCards.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        card->UpdateInfo(stack, {});
        ++i;
    }
    UpdateCardCount(static_cast<int>(loadedCards.size()));
}

void InventoryCardsManager::Relayout()
{
    // Inner grids first: each heading's height follows its grid. A heading whose last item went is
    // hidden with it rather than left over an empty grid.
    for (const auto& group : categoryObjectList) {
        if (!group)
            continue;
        if (group->contentParent) {
            const auto& items = group->contentParent->Children();
            // Cards being destroyed do not count, so a heading disappears in the same pass as its
            // last item.
            group->Node().SetActive(std::ranges::any_of(
                items, [](const auto& item) { return item && item->ActiveSelf() && !item->Destroying(); }));
        }
        if (group->contentParent)
            if (auto* grid = group->contentParent->Get<engine::ui::RectTransform>())
                engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*grid);
        if (auto* rect = group->Node().Get<engine::ui::RectTransform>())
            engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    }
    // The outer list comes last, because it stacks headings whose heights were settled above.
    if (cardParent)
        if (auto* rect = cardParent->Get<engine::ui::RectTransform>())
            engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}
