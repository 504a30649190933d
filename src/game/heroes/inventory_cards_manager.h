#pragma once

#include "engine/scene/trackable.h"
#include "game/backend/inventory_keys.h"
#include "game/heroes/cards_manager.h"
#include "game/heroes/sort_option_data.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine::ui {
class Text;
}

class CurrencyCardInstance;
class SaveableCurrencyData;

/// One heading of the item page and the cards under it.
class InventoryCardsManager_Category : public engine::Component {
public:
    engine::Ref<engine::Node> contentParent;
    engine::Ref<engine::ui::Text> categoryTitle;
    const std::string& category() const { return name; }

    InventoryCardsManager_Category& Init(const std::string& title);
    void AddItem(engine::Node& item);

private:
    std::string name;
};

/// The cards screen's item page: the owned materials under their category headings, in
/// alphabetical order, counted against the material limit. A tap opens the item's information.
class InventoryCardsManager : public BaseCardsManager {
public:
    using Stack = std::shared_ptr<SaveableCurrencyData>;
    static constexpr const char* TICKET_CURRENCY = "Ticket";

    engine::Ref<engine::Node> cardParent;
    std::string currencyCardPref = "CurrencyCard";
    std::string categoryPref = "InventoryCategory";
    engine::Ref<engine::Node> emptyContainer;
    std::vector<engine::Ref<InventoryCardsManager_Category>> categoryObjectList;
    std::vector<engine::Ref<CurrencyCardInstance>> loadedCards;
    std::optional<SortOptionData> sortOptionData;
    /// True while an item box of the list is open; taps are ignored meanwhile.
    bool hasActiveCard = false;
    /// Children of the content before the first heading.
    int fixedChildren = 0;

    InventoryCardsManager();

    void InitValues(const std::vector<Stack>& records);
    void AddCard(const Stack& record);
    InventoryCardsManager_Category* GetCategoryObject(const SaveableCurrencyData& record);
    void OnSort(const SortOptionData* option);
    void CardClicked(const Stack& record);
    void AddCurrencies(const std::vector<Stack>& records);
    void OnCurrenciesUpdate();
    void RefreshCards();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    using Key = SortOptionData::SortFunc<engine::Ref<CurrencyCardInstance>>;
    void OnLimitsUpdated(LimitType type);
    void Relayout();

    std::vector<Key> sortFuncList;
    std::vector<std::string> masterIds;
    std::vector<std::weak_ptr<SaveableCurrencyData>> listened;
};
