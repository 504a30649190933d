#pragma once

#include "engine/events/multicast.h"
#include "engine/scene/trackable.h"
#include "game/core/ui/ui_listener_handler.h"

#include <string>

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui
namespace RewardUtility::Models::Response {
struct AddBundle;
}
class RegionData;

/// Announces a mastered region's reward; closing it claims the reward on the backend, which
/// decides what is paid. The region counts as claimed only once the backend has answered, so a
/// failed claim is offered again the next time the region opens.
class LevelSelectMasteryPopup : public UIListenerHandler {
public:
    static constexpr const char* eventId = "masterypopup";

    engine::Ref<engine::ui::Image> m_RewardImage;
    engine::Ref<engine::ui::Text> m_RewardNameText;
    engine::Ref<engine::ui::Text> m_RewardAmountText;
    engine::Ref<engine::ui::Text> m_RewardMessageText;
    /// Raised when any mastery popup closes, before its claim is sent.
    static engine::Event<>& OnPopupClose();
    /// Raised with true when the popup shows and false when it hides; never empty.
    engine::Event<bool> EventPopupShown;

    /// No region means the current campaign region.
    void Initialize(const RegionData* regionData);
    const RegionData* Region() const { return m_RegionData; }
    void SetRewardAmount(int amount);
    void SetRewardAmount(const std::string& amount);
    void SetRewardName(const std::string& name);
    void SetRewardMessage(const std::string& message);
    void SetRewardImage(const std::string& picture);
    void ClaimRewards();
    void OnCloseButtonClick();
    void OnBackButtonEvent();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnButtonClick(const std::string& buttonName, const std::string& eventID) override;

private:
    static void OnRewardGranted(const RegionData* region, const RewardUtility::Models::Response::AddBundle& bundle);

    const RegionData* m_RegionData = nullptr;
};
