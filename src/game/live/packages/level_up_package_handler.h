#pragma once

#include "engine/device/billing_types.h"
#include "engine/scene/component.h"
#include "engine/scene/trackable.h"
#include "game/backend/backend_client.h"
#include "game/backend/level_rewards_utility.h"

#include <string>
#include <vector>

namespace engine {
class Node;
}
namespace engine::ui {
class Button;
class Image;
class Text;
class Toggle;
} // namespace engine::ui
class MessageBoxPopup;

namespace HalvernCore::HVPlayFab {
struct CatalogItem;
}

namespace Feature::LevelRewards {

/// The master id of a claim's currency code: "EM" Rerozode, "GO" Gold, "GM" Gems, "EN" Energy; empty otherwise.
std::string GetVCMasterID(const std::string& code);

/// One step of the pass: its level, whether it is reached, and the free and premium rewards.
class LevelRewardContent : public engine::Component {
public:
    engine::Ref<engine::ui::Text> levelText;
    engine::Ref<engine::ui::Toggle> checkToggle;
    engine::Ref<engine::ui::Button> normalItemButton;
    engine::Ref<engine::ui::Text> normalitemCount;
    /// The pictures of the counted currencies.
    engine::Ref<engine::ui::Image> normalItemIcon;
    engine::Ref<engine::ui::Image> premiumItemIcon;
    engine::Ref<engine::Node> normalItemCheckMark;
    engine::Ref<engine::ui::Button> premiumItemButton;
    engine::Ref<engine::ui::Text> premiumItemCount;
    engine::Ref<engine::Node> lockIcon;
    engine::Ref<engine::Node> premiumItemCheckMark;

    void CheckLevelStatusNormal(bool reached, bool claimed);
    void CheckLevelStatusPremium(bool reached, bool premiumOwned, bool claimed);
    void SetLevel(int level);
    /// Each count is its container's currency amount; with several currencies the last one listed stays.
    void RewarValueSetup(const HalvernCore::HVPlayFab::CatalogItem* normal,
                         const HalvernCore::HVPlayFab::CatalogItem* premium);
    void CheckClaimedItems(const Models::Result::LevelRewardItem& normal,
                           const Models::Result::LevelRewardItem& premium);
};

/// The level-up rewards pass: one row a step, claims that open the step's containers, and the premium pass
/// sold through the store.
class LevelUpPackageHandler : public engine::Component {
public:
    static constexpr const char* LEVEL_UP_SHOP = "level_up_rewards";
    static constexpr const char* LEVEL_UP_REWARDS_KEY = "effect_level_up_rewards";

    engine::Ref<engine::Node> canvasParent;
    /// The row template's name; rows are made under `contentParent`.
    std::string rewardContent;
    engine::Ref<engine::Node> contentParent;
    engine::Ref<engine::Node> spinner;
    engine::Ref<engine::ui::Button> buyButton;
    engine::Ref<engine::ui::Text> priceText;

    const std::vector<engine::Ref<LevelRewardContent>>& Rows() const { return contentList; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void FetchSteps();
    void BuildRows(const Models::Result::FetchLevelRewards& track);
    void Claim(std::string instanceId, std::string itemId);
    void OnClaimed(const Models::Result::UnlockContainerItemResult& result);
    void ShowClaimBox(const std::string& body);
    void Reload();
    void ConfirmPurchase();
    void RecordPass();
    void OnIAPSuccess(const std::string& itemId);
    void OnVCSuccess(const std::string& itemId, const std::string& currency, int cost);
    void OnIAPFailed(const engine::device::Product& product, engine::device::PurchaseFailureReason reason);
    void OnVCFailed(const std::string& message, const std::string& currency);
    void OnValidationError(const backend::BackendError& error);
    void ShowFailure(const std::string& message);
    void ShowLoading();
    void HideLoading();
    void DestroyRows();

    std::vector<engine::Ref<LevelRewardContent>> contentList;
    engine::Ref<MessageBoxPopup> loading;
};

} // namespace Feature::LevelRewards
