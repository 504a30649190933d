/*
 * Keeps two lists of gear cards in step with the account's owned equipables and runs the sale of
 * an accessory. Start loads the definitions and then builds the cards; later additions and
 * removals arrive through the account's events. Additions are sorted, filtered and counted in that
 * order, because sorting also drops dead cards and renumbers the rest. A sale goes from the item's
 * box to a confirmation and then to the backend, and its answer changes the account rather than
 * the lists. The remembered filter is static and so shared by every instance, while the sort
 * choice belongs to one page.
 */
#include "game/heroes/gadgets_cards_manager.h"

#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/text/format.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "game/backend/cloud_inventory_controller.h"
#include "game/backend/cloud_inventory_utility.h"
#include "game/core/popups/message_box_popup.h"
#include "game/data/definitions/card_rarity_data.h"
#include "game/data/definitions/currency_object.h"
#include "game/data/definitions/master_id_manager.h"
#include "game/data/definitions/rpg_object_data_extension.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "game/data/save/saveable_character_data.h"
#include "game/data/save/saveable_equipable_data.h"
#include "game/heroes/card_instance.h"
#include "game/heroes/character_filter.h"
#include "game/heroes/deck_builder_gadget.h"
#include "game/heroes/viewer/equipable_viewer.h"
#include "game/shell/main_menu_canvas.h"

#include <algorithm>
#include <charconv>

using HalvernCore::CloudInventoryUtility::CloudInventoryUtility;
using CardRef = engine::Ref<EquipableCardInstance>;
using ButtonType = MessageBoxPopup::ButtonType;

namespace {

AccountData& Account()
{
    return RPGGameData::Instance().AccountData();
}

// Gear without a definition goes by its master id, so sorting and the boxes still have a text to
// use.
std::string NameOf(const SaveableEquipableData& gear)
{
    const auto* definition = gear.RPGObjectData();
    return definition ? definition->displayName() : gear.masterID;
}

/// A box with one button, or two when `no` is given; `answered` hears the button.
MessageBoxPopup& Box(std::string title, std::string body, std::string yes, std::string no = {},
                     std::function<void(ButtonType)> answered = {}, std::optional<engine::render::Sprite> icon = {})
{
    MessageBoxPopup::Data data;
    data.title = std::move(title);
    data.body = std::move(body);
    data.yesoOkBtnLabel = std::move(yes);
    data.noBtnLabel = std::move(no);
    data.iconSprite = std::move(icon);
    data.onResult = std::move(answered);
    // The test reads the stored label because `no` has already been moved from. An empty label
    // makes a one-button box; the caller still has to call Show.
    data.messageBoxPopupType = data.noBtnLabel.empty() ? MessageBoxPopup::MessageBoxPopupType::Ok
                                                       : MessageBoxPopup::MessageBoxPopupType::YesNo;
    return MessageBoxPopup::CreateFromData(data);
}

} // namespace

bool AddSoldCurrencies(const std::map<std::string, std::string>& sold)
{
    // Parsed amounts wait here until the whole map has passed. With "5" for one code and "x" for
    // another, the 5 is not added either.
    std::vector<std::pair<std::string, int>> amounts;
    for (const auto& [code, text] : sold) {
        int amount = 0;
        const auto* end = text.data() + text.size();
        const auto [at, error] = std::from_chars(text.data(), end, amount);
        // Parsing must use up the whole text: "12" passes, while "12x" stops early, an empty text
        // has no digits and a number too large for int reports an error. A leading minus is
        // accepted.
        if (error != std::errc{} || at != end)
            return false;
        amounts.emplace_back(CloudInventoryController::KeyToVirtualCurrencyChecker(code), amount);
    }
    for (const auto& [name, amount] : amounts)
        Account().AddVirtualCurrency(name, amount, false);
    return true;
}

GadgetsCardsManager::GadgetsCardsManager()
{
    // The sort keys are stored in the member list and outlive this constructor, so each one
    // captures this helper by copy. They use the card and its record unchecked, which is why
    // OnSort first removes cards lacking either.
    const auto gear = [](const CardRef& card) { return card->SaveableEquipable(); };
    sortFuncList = {
        {[gear](const CardRef& a, const CardRef& b) {
             // A missing definition or rarity ranks as 0.
             const auto* ra = gear(a)->RPGObjectData() ? gear(a)->RPGObjectData()->CardRarityData() : nullptr;
             const auto* rb = gear(b)->RPGObjectData() ? gear(b)->RPGObjectData()->CardRarityData() : nullptr;
             return SortOptionData::CompareValues(ra ? static_cast<int>(ra->rarity) : 0,
                                                  rb ? static_cast<int>(rb->rarity) : 0);
         },
         SortOptionData::SortType::Descending},
        {[gear](const CardRef& a, const CardRef& b) {
             return SortOptionData::CompareValues(gear(a)->LevelInTier(), gear(b)->LevelInTier());
         },
         SortOptionData::SortType::Descending},
        {[gear](const CardRef& a, const CardRef& b) {
             return SortOptionData::CompareValues(NameOf(*gear(a)), NameOf(*gear(b)));
         },
         SortOptionData::SortType::Ascending},
    };
}

void GadgetsCardsManager::Start()
{
    // An id appears once for each owned item, repeats included. The list is kept because OnDestroy
    // hands the same one back for unloading.
    for (const auto& gear : Account().inventorySaveData.ownedEquipables.ownedEquipables)
        if (gear)
            masterIds.push_back(gear->masterID);
    const engine::Ref<GadgetsCardsManager> self(this);
    MasterIDManager::LoadAddressableReferences(masterIds, this, [self] {
        // The owned gear is read when loading has finished, not when it was requested; a page gone
        // by then builds nothing.
        if (self)
            self->InitValues(Account().inventorySaveData.ownedEquipables.ownedEquipables);
    });
    CloudInventoryController::EventLimitsUpdated->Add(this, &GadgetsCardsManager::OnLimitsUpdated);
    OwnedEquipablesSaveData::onEquipablesAdded->Add(this, &GadgetsCardsManager::AddEquipables);
    OwnedEquipablesSaveData::onEquipablesRemoved->Add(this, &GadgetsCardsManager::RemoveEquipables);
    if (gadgetList)
        gadgetList->OnFilter(Filters());
}

void GadgetsCardsManager::OnDestroy()
{
    // The events are static and outlast the page, so every handler added in Start has to come off
    // here.
    CloudInventoryController::EventLimitsUpdated->Remove(this, &GadgetsCardsManager::OnLimitsUpdated);
    OwnedEquipablesSaveData::onEquipablesAdded->Remove(this, &GadgetsCardsManager::AddEquipables);
    OwnedEquipablesSaveData::onEquipablesRemoved->Remove(this, &GadgetsCardsManager::RemoveEquipables);
    if (!masterIds.empty())
        MasterIDManager::UnloadAddressableReferences(masterIds);
}

void GadgetsCardsManager::OnLimitsUpdated(LimitType type)
{
    // Limits of the other inventory kinds do not enter this page's count.
    if (type == LimitType::Gear)
        RefreshCardCount();
}

// Adds to the grids without clearing them or looking for an existing card, so a record passed in
// twice gets two cards.
void GadgetsCardsManager::InitValues(const GearList& records)
{
    // Gadgets have their own list on the page; this one holds weapons and accessories.
    for (const auto& record : records)
        if (record && !EquipableObjectExtension::IsGadget(record->RPGObjectData()))
            AddCard(record, EquipableObjectExtension::IsWeapon(record->RPGObjectData()));
    AfterChange();
}

void GadgetsCardsManager::AddEquipables(const GearList& records)
{
    InitValues(records);
}

void GadgetsCardsManager::AfterChange()
{
    // The pointer leads into the very member OnSort assigns. That works because OnSort copies the
    // option into a new optional before the assignment.
    OnSort(sortOptionData ? &*sortOptionData : nullptr);
    FilterGearCards(loadedWeaponCards, Filters());
    FilterGearCards(loadedAccessoryCards, Filters());
    ShowCounts();
}

void GadgetsCardsManager::ShowCounts()
{
    RefreshCardCount();
    // The order must match emptyContainer: entry 0 marks the weapons, entry 1 the accessories.
    const std::array lists{&loadedWeaponCards, &loadedAccessoryCards};
    for (std::size_t i = 0; i < lists.size(); ++i)
        if (emptyContainer[i])
            ShowEmptyMarker(*emptyContainer[i], LiveCardCount(*lists[i]), ShownCardCount(*lists[i]),
                            "Nothing here yet");
    // Comes last, since cards and markers shown or hidden before it change the space the content
    // needs.
    Relayout();
}

void GadgetsCardsManager::OnFilter(const CardFilterList* list)
{
    // `list` may point at the remembered filters themselves; assigning them to themselves is
    // skipped, and the cards are still filtered again.
    if (list != Filters())
        *filters = list ? std::optional<CardFilterList>(*list) : std::nullopt;
    FilterGearCards(loadedWeaponCards, Filters());
    FilterGearCards(loadedAccessoryCards, Filters());
    if (gadgetList)
        gadgetList->OnFilter(Filters());
    ShowCounts();
}

void GadgetsCardsManager::OnFilterClicked(std::vector<SortOptionData>* options,
                                          engine::Ref<engine::Component> optionsOwner)
{
    const engine::Ref<GadgetsCardsManager> self(this);
    MessageCharacterFilter::CreateAndShow(
        filters->has_value() ? &**filters : nullptr,
        [self](const CardFilterList& list) {
            if (self)
                self->OnFilter(&list);
        },
        options,
        [self](const SortOptionData* option) {
            if (self)
                self->OnSort(option);
        },
        std::move(optionsOwner));
}

void GadgetsCardsManager::AddCard(const std::shared_ptr<SaveableEquipableData>& record, bool isWeapon)
{
    // A record without a definition gets no card, and neither does one whose grid has no parent
    // node.
    if (!record || !record->RPGObjectData())
        return;
    engine::Node* parent = isWeapon ? weaponsCardParent.Get() : accessoriesCardParent.Get();
    if (!parent)
        return;
    engine::Node& node = engine::World::Current().Instantiate(gadgetCardPref, parent);
    auto* card = node.Get<EquipableCardInstance>();
    if (!card) {
        // A prefab without the card component would leave an empty node in the grid, so it is
        // removed again.
        node.Destroy();
        return;
    }
    node.SetName("GearCard_" + record->instanceID);
    auto& list = isWeapon ? loadedWeaponCards : loadedAccessoryCards;
    const engine::Ref<GadgetsCardsManager> self(this);
    const CardRef ref(card);
    // The index is provisional. With two cards in the list the new one gets index 2 but is
    // inserted at position 0; OnSort has to run before accessory taps, which look the card up by
    // index.
    card->Initialize(record, static_cast<int>(list.size()), 1.0f, [self, ref, isWeapon](int index) {
        if (!self || !ref)
            return;
        if (isWeapon)
            self->WeaponCardClick(*ref);
        else
            self->AccessoryCardClick(index);
    });
    list.insert(list.begin(), ref);
}

void GadgetsCardsManager::OnSort(const SortOptionData* option)
{
    sortOptionData = option ? std::optional<SortOptionData>(*option) : std::nullopt;
    for (auto* list : {&loadedWeaponCards, &loadedAccessoryCards}) {
        // Runs before the sort because the keys dereference both the card and its record.
        std::erase_if(*list, [](const CardRef& card) { return !card || !card->SaveableEquipable(); });
        *list = SortOptionData::SortList(*list, sortOptionData ? &*sortOptionData : nullptr, sortFuncList, 0);
        // Sibling index and cardIndex both become the list position, so the order on screen, the
        // list and the index reported by a tap agree.
        for (std::size_t i = 0; i < list->size(); ++i) {
            (*list)[i]->Node().SetSiblingIndex(static_cast<int>(i));
            (*list)[i]->cardIndex = static_cast<int>(i);
        }
    }
}

void GadgetsCardsManager::RefreshCardCount()
{
    // Weapons and accessories share one limit, and cards hidden by the filter count too: 12 and 8
    // under a limit of 50 give 20 of 50.
    UpdateCardCount(static_cast<int>(loadedWeaponCards.size() + loadedAccessoryCards.size()),
                    Account().inventorySaveData.ownedEquipables.instanceLimit);
}

void GadgetsCardsManager::WeaponCardClick(Card& card)
{
    const auto record = card.SaveableEquipable();
    const bool weapon = record && EquipableObjectExtension::IsWeapon(record->RPGObjectData());
    // The viewer pages through the cards shown, in their order.
    GearList records;
    // This is the position among the active cards, not cardIndex. With A, hidden B and C, a tap on
    // C gives 1, although its cardIndex is 2.
    int shown = 0;
    for (const auto& each : weapon ? loadedWeaponCards : loadedAccessoryCards) {
        if (!each || !each->Node().ActiveSelf())
            continue;
        if (each.Get() == &card)
            shown = static_cast<int>(records.size());
        records.push_back(each->SaveableEquipable());
    }
    CardModelViewer_Equipable::LoadEquipables(records, shown, "GADGET INFO", {}, MainMenuCanvas::OnCardInfoViewerExit);
}

void GadgetsCardsManager::AccessoryCardClick(int index)
{
    // The index comes from a card's callback, so it is checked against the list as it is now.
    if (index < 0 || index >= static_cast<int>(loadedAccessoryCards.size()) || !loadedAccessoryCards[index])
        return;
    const auto record = loadedAccessoryCards[static_cast<std::size_t>(index)]->SaveableEquipable();
    if (!record)
        return;
    // Worn gear ends here with a notice; the sell button is offered only for gear nobody wears.
    if (const auto wearer = record->EquippedToCharacterData()) {
        const auto* hero = wearer->RPGObjectData();
        Box("Notice", engine::Format("This is equipped to {0}. Unable to sell.", hero ? hero->displayName() : ""), "Ok")
            .Show();
        return;
    }
    const auto* definition = record->RPGObjectData();
    std::optional<engine::render::Sprite> icon;
    if (definition && !definition->displaySprite().Empty())
        icon = engine::render::Textures::Sprite(definition->displaySprite().key);
    const engine::Ref<GadgetsCardsManager> self(this);
    Box(
        NameOf(*record), definition ? definition->descriptionText() : std::string{}, "Close", "Sell",
        [self, record](ButtonType answer) {
            // "Sell" is the label of the No button in this box, so a No answer is what leads on to
            // the confirmation. The captured record stays alive while the box is open.
            if (self && answer == ButtonType::No)
                self->ShowSellMessage(record);
        },
        icon)
        .Show();
}

void GadgetsCardsManager::ShowSellMessage(const std::shared_ptr<SaveableEquipableData>& record)
{
    const auto prices = record->GetSellData();
    // Only the first price is shown; without one, a default value and an empty currency name fill
    // the text. The amounts credited later come from the backend's answer, not from here.
    const EconomyValueData price = prices.empty() ? EconomyValueData{} : prices.front();
    const auto* currency = price.currencyObject.Get();
    const engine::Ref<GadgetsCardsManager> self(this);
    Box("Notice",
        engine::Format("Are you sure you want to sell {0} for {1} {2}", NameOf(*record), price.value,
                       currency ? currency->displayName() : std::string{}),
        "Yes", "Cancel",
        [self, record](ButtonType answer) {
            if (self && answer == ButtonType::Yes_Ok)
                self->Sell(record);
        })
        .Show();
}

void GadgetsCardsManager::Sell(const std::shared_ptr<SaveableEquipableData>& record)
{
    msgBoxLoading = engine::Ref<MessageBoxPopup>(&MessageBoxPopup::CreateLoading("Loading", "Validating item."));
    msgBoxLoading->Show();
    // The callbacks hold their own reference to the box, so they can hide it without the page.
    const engine::Ref<MessageBoxPopup> loading = msgBoxLoading;
    const auto hideLoading = [loading] {
        if (loading)
            loading->Hide();
    };
    // What the sale changes in the account happens even when the page is gone by then.
    CloudInventoryUtility::Sell(
        record->instanceID, 1,
        [record, hideLoading](const std::map<std::string, std::string>& sold) {
            hideLoading();
            // The currencies are credited before the gear is scrapped. When an amount cannot be
            // read, nothing is credited and the gear stays in the account.
            if (!AddSoldCurrencies(sold)) {
                Box("Notice", "The sale could not be confirmed.", "Ok").Show();
                return;
            }
            Account().inventorySaveData.ScrapSaveableEquipable(record);
        },
        [hideLoading](const backend::BackendError& error) {
            hideLoading();
            Box("Notice", error.message, "Ok").Show();
        });
}

void GadgetsCardsManager::RemoveEquipables(const GearList& records)
{
    for (const auto& record : records)
        for (auto* list : {&loadedWeaponCards, &loadedAccessoryCards}) {
            // Matches the record object itself, not its instance id; another object with the same
            // id would not be found.
            auto it = std::ranges::find_if(*list, [&](const CardRef& card) {
                return card && card->SaveableData() == std::static_pointer_cast<SaveableInstancedData>(record);
            });
            if (it == list->end())
                continue;
            (*it)->Node().Destroy();
            // Cards behind the removed one move up, which keeps cardIndex equal to the position
            // without a new sort: removing index 1 of 0, 1, 2, 3 turns 2 and 3 into 1 and 2. It
            // must happen before the erase, which invalidates the iterator.
            for (auto after = it + 1; after != list->end(); ++after)
                if (*after)
                    --(*after)->cardIndex;
            list->erase(it);
        }
    ShowCounts();
}

void GadgetsCardsManager::RefreshCards()
{
    auto& owned = Account().inventorySaveData.ownedEquipables;
    for (auto* list : {&loadedWeaponCards, &loadedAccessoryCards})
        for (std::size_t i = 0; i < list->size();) {
            auto& card = (*list)[i];
            // Looks the record up again by instance id, so a card also follows a record object
            // that was replaced in the account.
            auto record = card && card->SaveableData()
                              ? owned.FindSaveableEquipableData(card->SaveableData()->instanceID)
                              : nullptr;
            if (!record) {
                if (card)
                    card->Node().Destroy();
                list->erase(list->begin() + static_cast<std::ptrdiff_t>(i));
                // `i` stays put, because the next card has just moved into this position.
                continue;
            }
            card->UpdateInfo(record, static_cast<int>(i), {});
            ++i;
        }
    RefreshCardCount();
}

void GadgetsCardsManager::Relayout()
{
    // Without a content node or a rectangle on it, nothing is laid out.
    if (content)
        if (auto* rect = content->Get<engine::ui::RectTransform>())
            engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}
