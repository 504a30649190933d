#pragma once

#include "engine/time/date_time.h"
#include "game/data/hub/shop_focus.h"
#include "game/store/store_panel.h"

#include <boost/json/object.hpp>
#include <functional>
#include <map>

class PlayfabTimeSync;

namespace HalvernCore::Models::Result {
struct BulkPurchase;
}

/// The shop's material tab: chips and boosters. Chips sold by quantity within their daily limit; the rank-up
/// chips by the server's weekday (each on its own weekday, all of them at the weekend).
class ResearchCenterHandler : public StorePanel {
public:
    /// The scrolled content whose vertical position selects a section.
    engine::Ref<engine::Node> contentPanel;
    /// The schedule panel shown under the rank-up chips on weekdays.
    std::string materialScheduler;
    /// The rank-up chip sold on each weekday, Monday to Friday.
    std::map<engine::DayOfWeek, std::string> chipsDictionary;

    engine::DayOfWeek currentDay = engine::DayOfWeek::Sunday;
    ShopSection sectionToFocus = ShopSection::Default;

    void InitializeResearchCenterTime(std::function<void(bool)> OnFinished);
    void SetShopSectionFocus(ShopSection section);
    bool ChipAvailability(const std::string& itemId) const;
    void ShowConfirmationPopup(const std::string& storeId, const HalvernCore::HVPlayFab::CatalogItem& item);
    void SuccessfulPurchasePopup(const HalvernCore::HVPlayFab::CatalogItem& item);
    void FailedPurchasePopup(const std::string& errorMessage, const std::string& virtualCurrency);
    void ConsumeResource(const std::string& code, int cost);
    /// Sets the weekday as the server's clock answered it, in universal time.
    void SetServerTime(const engine::DateTime& time);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    /// "BackButton" hands the player back to the lobby's base panel, where the research centre is opened.
    void OnButtonClick(const std::string& buttonName, const std::string& eventID) override;
    /// A new day may sell another rank-up chip: the weekday is asked again before the panel builds again.
    void OnLimitPeriodEnded() override;
    bool Shows(const HalvernCore::HVPlayFab::StoreDef& def) const override;
    void PopulateTab(const HalvernCore::HVPlayFab::StoreDef& def) override;

private:
    void BulkPurchase(const HalvernCore::Models::Result::BulkPurchase& result);
    void BundlePuchaseVC(const boost::json::object& result, const std::string& itemId, const std::string& code,
                         int cost);
    void VCFailedPurchase(const std::string& message, const std::string& code);
    void AccountValidationError(const backend::BackendError& error);
    void OnSectionFocus(ShopSection section);
    void OnResearchCenterTime(const engine::DateTime& time);

    /// Asks the backend for its time: the one beside the handler, taken (or added) on the first ask.
    engine::Ref<PlayfabTimeSync> timeSync;
    std::function<void(bool)> onTimeFetched;
};
