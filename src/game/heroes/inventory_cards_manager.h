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
namespace HalvernCore::Models::Result {
struct PurchaseGacha;
}
namespace Feature::LevelRewards::Models::Result {
struct UnlockContainerItemResult;
}
namespace tavorin::protocol {
struct Error;
}

class CurrencyCardInstance;
class MessageBoxPopup;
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
/// alphabetical order, counted against the material limit. A tap opens the item's information, from
/// which an item can be sold, or used: a ticket recruits, a container opens.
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
    /// The wait box of the request that runs, if any.
    engine::Ref<MessageBoxPopup> msgBoxLoading;

    InventoryCardsManager();

    void InitValues(const std::vector<Stack>& records);
    void AddCard(const Stack& record);
    InventoryCardsManager_Category* GetCategoryObject(const SaveableCurrencyData& record);
    void OnSort(const SortOptionData* option);
    void CardClicked(const Stack& record);
    /// Offers to use the item; "Use" calls OnCurrencyUse.
    void UseTicketPopup(const Stack& record);
    /// A ticket recruits, an effect item that clashes with an active effect is refused, anything else is
    /// opened as a container. Nothing is taken locally before the backend has confirmed.
    void OnCurrencyUse(const Stack& record);
    /// Sells `scrapQty` units on the backend; 0 or less does nothing.
    void SellCurrency(const Stack& record, int scrapQty);
    void CreateLoadingPopup(std::string title, std::string body);
    void AddCurrencies(const std::vector<Stack>& records);
    void OnCurrenciesUpdate();
    void RefreshCards();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    using Key = SortOptionData::SortFunc<engine::Ref<CurrencyCardInstance>>;
    using ContainerResult = Feature::LevelRewards::Models::Result::UnlockContainerItemResult;
    void OnLimitsUpdated(LimitType type);
    void Relayout();
    /// Clears the tap flag when the box closes, however it closes.
    void FreeOnClose(MessageBoxPopup& box);
    void ShowInformation(const Stack& record, bool sellable);
    void CheckRoomThenUse(const Stack& record, int slot);
    void OpenContainer(const Stack& record);
    void HideLoading();
    void OnPackResult(const HalvernCore::Models::Result::PurchaseGacha& result);
    void OnGachaItemPurchased(const std::string& itemId);
    void OnContainerOpened(const ContainerResult& result);
    void OnPackFailed(const tavorin::protocol::Error& error);
    void OnVCPurchased(const std::string& itemId, const std::string& code, int price);
    void OnVCFailed(const std::string& message, const std::string& code);

    std::vector<Key> sortFuncList;
    std::vector<std::string> masterIds;
    std::vector<std::weak_ptr<SaveableCurrencyData>> listened;
};
