#pragma once

#include "engine/time/date_time.h"
#include "game/core/popups/purchase_wait_box.h"
#include "game/core/ui/ui_listener_handler.h"
#include "game/store/shop_art.h"
#include "game/store/shop_utility.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

class MessageBoxPopup;
namespace HalvernCore::HVPlayFab {
struct CatalogItem;
struct StoreDef;
struct StoreItem;
} // namespace HalvernCore::HVPlayFab

/// What the pack and material panels share: they fetch the purchase limits, walk the store configuration
/// for their store classes, build one display a store, and rebuild from fresh limits after a purchase.
class StorePanel : public UIListenerHandler {
public:
    /// Price text and currency code of an offer.
    struct Price {
        std::string text;
        std::string code;
    };

    engine::Ref<engine::Node> contentHolder;
    /// The template of a store display: a `DisplayInfo` and a child that holds the offers.
    std::string storeBundleTemplate;
    /// The template of an offer: an `ItemInfo`.
    std::string itemTemplate;
    engine::Ref<engine::Node> loadingSprite;
    ShopSpriteData spriteShopData;
    std::vector<CurrencyIcon> currencyIcons;

    std::map<std::string, HalvernCore::Models::Result::LimitInfo> limitInfoDictionary;

    /// Builds the panel when the store is ready, then calls `onBuilt` when given.
    void GetItem(std::function<void()> onBuilt = {});
    /// Drops the displays and the limits, and builds again.
    void Reset();
    void RestartTrainingCenter() { Reset(); }

    /// The offer's price: the billing's for real money ("RM"), else the last of the store item's prices.
    static Price GetStoreItemPrice(const HalvernCore::HVPlayFab::CatalogItem& item,
                                   const HalvernCore::HVPlayFab::StoreItem* storeItem);
    /// The currency record a code adds to or takes from; `fallback` for any other code.
    static std::string GetVCMasterID(const std::string& code, const std::string& fallback);

    std::size_t DisplayCount() const { return disposableObject.size(); }

protected:
    /// Builds again from fresh limits once a limit shown has started a new period while the panel is shown.
    void Update() override;
    /// A limit's period ended while the panel is shown: the panel builds again.
    virtual void OnLimitPeriodEnded() { Reset(); }

    /// Whether this panel shows the store.
    virtual bool Shows(const HalvernCore::HVPlayFab::StoreDef& def) const = 0;
    virtual void PopulateTab(const HalvernCore::HVPlayFab::StoreDef& def) = 0;

    /// A new store display under `contentHolder`, titled with the store's display name, dropped at the next
    /// rebuild.
    engine::Node& NewDisplay(const std::string& storeId);
    void LoadingPopup();
    void HideLoading();
    void RefreshHeader();

    std::vector<engine::Ref<engine::Node>> disposableObject;
    PurchaseWaitBox loading;

private:
    void OnLimits(const std::vector<HalvernCore::Models::Result::LimitInfo>& limits,
                  const std::function<void()>& onBuilt, int thisBuild);
    /// Asks the server's time and notes when, on the device's clock, the first limit shown starts over.
    void WatchLimitPeriods(int thisBuild);
    void NoteNextLimitReset(const engine::DateTime& serverTime);

    /// The device's time at which a limit shown starts a new period; none when no limit shown ever does.
    std::optional<engine::DateTime> nextLimitReset;
    /// Counts builds so that limits of a build left behind by a Reset are dropped.
    int build = 0;
};
