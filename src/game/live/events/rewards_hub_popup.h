#pragma once

#include "engine/render/draw_list.h"
#include "engine/scene/component.h"
#include "engine/scene/trackable.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Node;
}
namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

namespace HalvernCore::Models::Result {
struct LimitInfo;
}

namespace Brelvik::Tavorin::RewardsHub {

/// One currency of the hub's container: its picture and amount.
class RewardHubItem : public engine::Component {
public:
    engine::Ref<engine::ui::Text> amountText;
    engine::Ref<engine::ui::Image> itemImage;
    std::string CurrencyID;
    int ItemAmount = 0;

    void SetValues(const engine::render::Sprite& sprite, int amount, std::string currencyCode);
    std::optional<engine::render::Sprite> GetCurrentSprite() const;
    std::string GetCurrentStringValue() const;
};

/// The hub popup of "RewardHubScene": a free container for each rewarded video, up to the day's watch limit.
class RewardsHubPopup : public engine::Component {
public:
    static constexpr const char* sceneName = "RewardHubScene";
    static constexpr const char* containerId = "Container_RewardHub";

    /// The panel that shows once the limit allows a watch.
    engine::Ref<engine::Node> popup;
    /// The entry template's name; entries are made under `rewardsParentTransform`.
    std::string rewardTemplate;
    engine::Ref<engine::Node> loadingIndicator;
    engine::Ref<engine::ui::Text> watchButtonTextMesh;
    engine::Ref<engine::Node> rewardsParentTransform;

    const std::vector<engine::Ref<RewardHubItem>>& Items() const { return rewardHubItemList; }

    /// Opens the hub over the current screen.
    static void Open();
    /// Bound to the watch button.
    void OnWatchVideo();
    void CheckLimits();
    void PopulateRewards();
    void OnRewardReceived();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnLimits(const std::vector<HalvernCore::Models::Result::LimitInfo>& limits);
    void OnAdWatched();
    void SetLoading(bool shown);
    void SetPopupShown(bool shown);

    std::vector<engine::Ref<RewardHubItem>> rewardHubItemList;
};

} // namespace Brelvik::Tavorin::RewardsHub
