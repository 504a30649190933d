#pragma once

#include "engine/animation/curve.h"
#include "engine/scene/routine.h"
#include "game/core/ui/ui_listener_handler.h"
#include "rules/progression.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

/// One row of the boost table: the percent the digits show and its weight in the local pick. The row's
/// index is the backend's boost index.
struct ExpBoostData {
    float boostValue = 0;
    int chanceValue = 0;
};

/// The roulette that reveals a power-up's experience boost with three spinning digits. The backend rolled
/// the boost with the power-up; the player reveals it for free, may roll again for gems while it is below
/// 100 and once an opening for a video, then confirms, and the item's new total goes to onFinish.
class CardInfoViewer_PowerUp_ExpBoost : public UIListenerHandler {
public:
    enum class BoostType { Gems = 0, Ads = 1, Normal = 2 };

    /// Hidden and shown as a whole.
    engine::Ref<engine::Node> container;
    engine::Ref<engine::ui::Text> previousBoostLabel;
    /// Hundreds first.
    std::vector<engine::Ref<engine::ui::Text>> valueLabel;
    float rndIntervalMin = 0.01f;
    float rndIntervalMax = 0.25f;
    engine::anim::Curve intervalCurve = engine::anim::Curve::Linear(0, 0, 1, 1);
    std::vector<ExpBoostData> expBoostDataList;
    /// 0 the free spin, 1 the gem roll, 2 the video roll, 3 the confirmation.
    std::array<engine::Ref<engine::Node>, 4> footerButtons;
    engine::Ref<engine::ui::Text> gemCostLabel;
    engine::Ref<engine::ui::Image> gemIcon;
    int boostIndex = 0;
    int gemCost = tavorin::rules::boostRerollGems;
    std::vector<ExpBoostData> expBoostDataListTemp;
    float boostValue = 0;
    bool hadBoostOnce = false;
    bool hadWatchAd = false;
    bool hadUsedGem = false;
    bool isBoostInitDone = false;
    float boostMinDuration = 2;
    double boostTimeStart = 0;

    int totalChanceValue() const;
    bool RollFinsih() const;
    bool Rolling() const { return boostCoroutine.Running(); }

    void Show(std::function<void(int)> onFinish, int boostIndex);
    /// For a power-up the backend has not rolled: the claim names the item, and a refused claim closes the
    /// roulette and runs `onClaimRefused` instead of leaving it open.
    void Show(std::function<void(int)> onFinish, int boostIndex, std::string itemInstanceId,
              std::function<void()> onClaimRefused);
    void Hide(int xpTotal);
    void Reset();
    void InitGemCost(int cost);
    void Boost(BoostType boostType);
    void ClaimBoost();
    void OnVideoRewardSuccess();
    void OnVideoRewardFailed() {}
    /// The local weighted pick; the roll flow takes the backend's index instead.
    void SetBoostValue();

protected:
    void Start() override;
    void OnButtonClick(const std::string& buttonName, const std::string& eventID) override;

private:
    engine::Routine BoostRoutine();
    engine::Routine Spin(int digit, float interval);
    engine::Routine Stop(int digit, float interval, float duration, char finalDigit);
    void ShowFooter();
    void KeepBackKey();
    void AskGemRoll();
    /// A refused or failed roll: the spin ends on the boost it started from.
    void RollFailed(int previousIndex);

    std::function<void(int)> onFinish;
    std::string claimedItem;
    std::function<void()> onClaimRefused;
    engine::RoutineSlot boostCoroutine;
    std::array<engine::RoutineSlot, 3> randomizationCoroutine;
};
