#pragma once

#include "engine/events/multicast.h"
#include "engine/scene/statics.h"
#include "engine/scene/trackable.h"
#include "game/backend/inventory_keys.h"
#include "game/heroes/card_filter.h"
#include "game/heroes/cards_manager.h"
#include "game/heroes/sort_option_data.h"

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class DeckBuilderLayout_Gadget;
class EquipableCardInstance;
class MessageBoxPopup;
class SaveableEquipableData;

/// Adds the currencies a sale returned (code -> amount as text) to the account. Every amount is
/// checked first: any text that is not a whole number adds nothing and answers false.
bool AddSoldCurrencies(const std::map<std::string, std::string>& sold);

/// The cards screen's gear page: the owned weapons and accessories in two sorted grids, counted
/// against the gear limit and filtered by tier and origin with the page's gadgets. A weapon opens
/// the gear viewer on the weapons shown; an accessory opens a box it can be sold from.
class GadgetsCardsManager : public BaseCardsManager {
public:
    using Card = EquipableCardInstance;
    using GearList = std::vector<std::shared_ptr<SaveableEquipableData>>;

    engine::Ref<engine::Node> content;
    engine::Ref<engine::Node> weaponsCardParent;
    engine::Ref<engine::Node> accessoriesCardParent;
    std::string gadgetCardPref = "GearCard";
    std::array<engine::Ref<engine::Node>, 2> emptyContainer;
    std::vector<engine::Ref<Card>> loadedWeaponCards;
    std::vector<engine::Ref<Card>> loadedAccessoryCards;
    std::optional<SortOptionData> sortOptionData;
    /// The page's filter list; it outlives the screens.
    inline static engine::Static<std::optional<CardFilterList>> filters;
    /// The page's gadgets, filtered with the weapons and accessories; optional.
    engine::Ref<DeckBuilderLayout_Gadget> gadgetList;

    GadgetsCardsManager();

    void InitValues(const GearList& records);
    void AddCard(const std::shared_ptr<SaveableEquipableData>& record, bool isWeapon);
    void RefreshCardCount();
    void OnSort(const SortOptionData* option);
    /// Remembers `list` (none shows everything) and shows only the gear that passes it.
    void OnFilter(const CardFilterList* list);
    /// Opens the filter pop-up over the remembered filters with the sort `options`, held by
    /// `optionsOwner`: the pop-up lets go of them once it is gone.
    void OnFilterClicked(std::vector<SortOptionData>* options, engine::Ref<engine::Component> optionsOwner);
    void WeaponCardClick(Card& card);
    void AccessoryCardClick(int index);
    void ShowSellMessage(const std::shared_ptr<SaveableEquipableData>& record);
    void AddEquipables(const GearList& records);
    void RemoveEquipables(const GearList& records);
    void RefreshCards();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    using Key = SortOptionData::SortFunc<engine::Ref<Card>>;
    void AfterChange();
    const CardFilterList* Filters() const { return filters->has_value() ? &**filters : nullptr; }
    /// The count, the empty markers and the layout after cards came or went.
    void ShowCounts();
    void OnLimitsUpdated(LimitType type);
    void Sell(const std::shared_ptr<SaveableEquipableData>& record);
    void Relayout();

    std::vector<Key> sortFuncList;
    std::vector<std::string> masterIds;
    engine::Ref<MessageBoxPopup> msgBoxLoading;
};
