#pragma once

#include "engine/device/billing_types.h"
#include "engine/scene/component.h"
#include "engine/scene/trackable.h"
#include "game/backend/backend_client.h"
#include "game/store/shop_utility.h"
#include "protocol/functions/live_packages.h"

#include <boost/json/object.hpp>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Node;
}
namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui
class MessageBoxPopup;
namespace HalvernCore::Models::Result {
struct BulkPurchase;
}

namespace Feature::Models {
using RetrieveLilyBlessing = tavorin::protocol::functions::LilyPackageRecord;
}

namespace Feature::LilyBlessing {

enum class BlessingType { Package1 = 0, Package2 = 1, Package3 = 2 };

/// The login-bonus packages' backend side: the owned packages' days, and the day's gift to open.
class LilyBlessing {
public:
    static constexpr const char* PACKAGE1_INITIAL = "LB_Package1_Initial";
    static constexpr const char* PACKAGE2_INITIAL = "LB_Package2_Initial";
    static constexpr const char* PACKAGE3_INITIAL = "LB_Package3_Initial";
    static constexpr const char* PACKAGE1_CONSECUTIVE = "LB_Package1_Consecutive";
    static constexpr const char* PACKAGE2_CONSECUTIVE = "LB_Package2_Consecutive";
    static constexpr const char* PACKAGE3_CONSECUTIVE = "LB_Package3_Consecutive";

    /// An answer without a function result calls nothing; an empty list calls OnEmpty with true.
    static void RetrieveLilyBlessing(std::function<void(const std::vector<Models::RetrieveLilyBlessing>&)> OnSuccess,
                                     std::function<void(const backend::BackendError&)> OnFail,
                                     std::function<void(bool)> OnEmpty);
    /// The cached inventory's first gift container of that day, or none.
    static std::optional<boost::json::object> GetLilyBlessingToClaim(BlessingType type, int loginIndex);
    static std::string GetTicketId(BlessingType type);
    static bool CheckExistingTicket(BlessingType type);
};

class LilysButtonRewardInfo;

/// One package card: its texts, its purchase button and a button per login day.
class LilysItemInfo : public engine::Component {
public:
    engine::Ref<engine::ui::Button> purchaseButton;
    engine::Ref<engine::ui::Text> packagePrice;
    engine::Ref<engine::ui::Text> packageTitle;
    engine::Ref<engine::ui::Text> packageDescription;
    /// The day button template's name; buttons are made under `buttonParent`.
    std::string buttonReward;
    engine::Ref<engine::Node> buttonParent;

    static std::string InitialPackageString(const std::string& id);
    static std::string ConsecutivePackageString(const std::string& id);
    static BlessingType CurrentBlessingtype(const std::string& id);
    static std::string GetVCMasterID(const std::string& code);

    void SetPackageInfo(const std::string& title, const std::string& description, const std::string& price);
    void SetButtonWithPackage(const std::string& catalogItemID, const Models::RetrieveLilyBlessing& blessing);
    void SetButtonEmptyPackage(const std::string& catalogItemID);
    void SetPurchaseButton(bool interactable);
    void OpenContainer(const std::string& itemContainerId, engine::Ref<LilysButtonRewardInfo> button);

    const std::vector<engine::Ref<LilysButtonRewardInfo>>& DayButtons() const { return dayButtons; }

private:
    LilysButtonRewardInfo& AddDay(int day, std::uint32_t amount);

    std::vector<engine::Ref<LilysButtonRewardInfo>> dayButtons;
};

/// One login day of a card.
class LilysButtonRewardInfo : public engine::Component {
public:
    engine::Ref<engine::ui::Button> claimButton;
    engine::Ref<engine::ui::Text> dayText;
    engine::Ref<engine::ui::Text> valueText;
    engine::Ref<engine::Node> claimedCheckmark;

    void SetButtonInfo(const std::string& day, const std::string& value);
    void SetButtonInteractable(bool interactable);
    void Claimed(bool claimed);
    void SetCurrentDayColor(bool isCurrentDay);
    bool IsCurrentDay() const { return currentDay; }

private:
    bool currentDay = false;
};

/// The package screen: the blessing store's packages, each owned one with its login days.
class LilysBlessingHandler : public engine::Component {
public:
    static LilysBlessingHandler* Instance();

    engine::Ref<engine::Node> loadingIcon;
    /// The card template's name; cards are made under `packagesParent`.
    std::string itemInfo;
    engine::Ref<engine::Node> packagesParent;
    /// Store item id -> the package id that buying it gives.
    std::map<std::string, std::string> packagesContents;
    /// Store item id -> the id the backend reports once the package's first gift was opened.
    std::map<std::string, std::string> openedPackagesContents;

    const std::vector<engine::Ref<LilysItemInfo>>& Cards() const { return contentList; }

    void Reset();
    void ShowLoadingIcon();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void FetchAndBuild();
    void BuildCards();
    void PopulateStore(const std::string& storeName);
    void FillCard(LilysItemInfo& card, const std::string& storeName, const std::string& itemId,
                  const Models::RetrieveLilyBlessing* record);
    void Confirm(const std::string& storeName, const std::string& itemId);
    void ClearContent();
    void OnIAPSuccess(const std::string& itemId);
    void OnVCSuccess(const std::string& itemId, const std::string& currency, int cost);
    void OnIAPFailed(const engine::device::Product& product, engine::device::PurchaseFailureReason reason);
    void OnVCFailed(const std::string& message, const std::string& currency);
    void OnValidationError(const backend::BackendError& error);
    void OnBulkSuccess(const HalvernCore::Models::Result::BulkPurchase& result);
    void ShowFailure(const std::string& message);
    void HideLoadingBox();

    std::vector<engine::Ref<LilysItemInfo>> contentList;
    std::vector<Models::RetrieveLilyBlessing> retrieveLilysBlessing;
    std::map<std::string, HalvernCore::Models::Result::LimitInfo> limitInfoDictionary;
    std::string m_purchaseItem;
    engine::Ref<MessageBoxPopup> loading;
};

} // namespace Feature::LilyBlessing
