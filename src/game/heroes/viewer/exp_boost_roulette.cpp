/*
 * Runs the boost roulette that follows a power-up. Show receives the index of a row already
 * rolled, and the first boost only plays the animation for it, while gem and ad rolls ask the
 * backend for a new index as the digits spin. The digits stop once a minimum time has passed and
 * the result is in, after which the footer offers what is still possible. Confirming claims the
 * boost on the backend, then closes the roulette and hands the total experience to the finish
 * callback.
 */
#include "game/heroes/viewer/exp_boost_roulette.h"

#include "engine/math/mathf.h"
#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/text/format.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/backend/error_text.h"
#include "game/backend/upgrade_utilities.h"
#include "game/core/popups/message_box_popup.h"
#include "game/data/definitions/currency_object.h"
#include "game/data/definitions/master_id_manager.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "game/shell/ads_manager.h"
#include "game/shell/app_event_listener.h"

#include <cmath>
#include <fmt/format.h>
#include <numeric>

namespace {

using Feature::PowerUpUtility::PowerUpUtility;
namespace Request = Feature::PowerUpUtility::Models::Request;
namespace Result = Feature::PowerUpUtility::Models::Result;

const CurrencyObject* Gem()
{
    return MasterIDManager::DefaultResources().gem.Get();
}

} // namespace

int CardInfoViewer_PowerUp_ExpBoost::totalChanceValue() const
{
    return std::accumulate(expBoostDataListTemp.begin(), expBoostDataListTemp.end(), 0,
                           [](int sum, const ExpBoostData& row) { return sum + row.chanceValue; });
}

// Both conditions must hold: the minimum time keeps a quick answer from cutting the spin short,
// and the flag keeps the digits turning while a slow one is awaited. A failed roll sets the flag
// as well, so the spin always has an end.
bool CardInfoViewer_PowerUp_ExpBoost::RollFinsih() const
{
    return engine::Time().Time() - boostTimeStart > boostMinDuration && isBoostInitDone;
}

void CardInfoViewer_PowerUp_ExpBoost::Start()
{
    InitGemCost(gemCost);
    if (gemIcon && Gem() != nullptr && !Gem()->displayIcon.key.empty())
        gemIcon->SetSprite(engine::render::Textures::Sprite(Gem()->displayIcon.key));
}

// For callers without an item or a refusal handler. A refused claim then leaves the roulette open,
// and the player can confirm again.
void CardInfoViewer_PowerUp_ExpBoost::Show(std::function<void(int)> finish, int index)
{
    Show(std::move(finish), index, {}, {});
}

void CardInfoViewer_PowerUp_ExpBoost::Show(std::function<void(int)> finish, int index, std::string itemInstanceId,
                                           std::function<void()> refused)
{
    // The item id is kept until ClaimBoost sends it, and the refusal handler until a claim is
    // turned down.
    claimedItem = std::move(itemInstanceId);
    onClaimRefused = std::move(refused);
    onFinish = std::move(finish);
    boostIndex = index;
    Reset();
    if (container)
        container->SetActive(true);
    KeepBackKey();
}

// The power-up is paid for once the roulette shows, and only its confirmation applies the result: the back
// key must not close the panel beneath it, so the roulette keeps the key for as long as it is up.
void CardInfoViewer_PowerUp_ExpBoost::KeepBackKey()
{
    // A back press that finds the container active does nothing but register this handler again.
    // Once the container is hidden, it lets go of the key.
    AppEventListener::Instance().AddPopupBackButtonEvent(this, [self = engine::Ref(this)] {
        if (self && self->container && self->container->ActiveSelf())
            self->KeepBackKey();
    });
}

// The handler is removed before the callback runs, so the back key is free for the screen that
// comes next.
void CardInfoViewer_PowerUp_ExpBoost::Hide(int xpTotal)
{
    AppEventListener::Instance().RemovePopupBackButtonEvent(this);
    if (container)
        container->SetActive(false);
    // The callback is moved out before it is called, so a finish that shows the roulette again can
    // install a new one without disturbing the one running.
    if (auto finish = std::move(onFinish))
        finish(xpTotal);
}

void CardInfoViewer_PowerUp_ExpBoost::Reset()
{
    // Rows are used up from this working copy, while expBoostDataList stays whole for looking up
    // results by index.
    expBoostDataListTemp = expBoostDataList;
    boostValue = 0;
    if (previousBoostLabel)
        previousBoostLabel->SetText("");
    hadWatchAd = false;
    // A fresh roulette offers only the first slot. The others wait for ShowFooter, once there is a
    // result to improve or accept.
    for (std::size_t slot = 0; slot < footerButtons.size(); ++slot)
        if (footerButtons[slot])
            footerButtons[slot]->SetActive(slot == 0);
    for (auto& label : valueLabel)
        if (label)
            label->SetText("0");
}

void CardInfoViewer_PowerUp_ExpBoost::InitGemCost(int cost)
{
    gemCost = cost;
    if (gemCostLabel)
        gemCostLabel->SetText(std::to_string(cost));
}

void CardInfoViewer_PowerUp_ExpBoost::OnButtonClick(const std::string& buttonName, const std::string&)
{
    // One roll at a time: presses are ignored while the digits turn, whichever button they come
    // from.
    if (Rolling())
        return;
    if (buttonName == "BoostButton")
        Boost(BoostType::Normal);
    else if (buttonName == "BuyGemButton")
        AskGemRoll();
    else if (buttonName == "WatchAdButton")
        AdsManager::Instance().ShowRewardedVideoAd(
            [self = engine::Ref<CardInfoViewer_PowerUp_ExpBoost>(this)] {
                if (self)
                    self->OnVideoRewardSuccess();
            },
            [self = engine::Ref<CardInfoViewer_PowerUp_ExpBoost>(this)] {
                if (self)
                    self->OnVideoRewardFailed();
            });
    else if (buttonName == "ConfirmButton")
        ClaimBoost();
}

void CardInfoViewer_PowerUp_ExpBoost::AskGemRoll()
{
    const auto* gem = Gem();
    // An early check against the local balance, where exactly gemCost is enough. A missing gem
    // definition counts as owning none. The gems are deducted only when the roll's answer arrives.
    const int owned = gem ? RPGGameData::Instance().AccountData().GetSaveableCurrencyCurrentValue(gem->MasterId()) : 0;
    if (owned < gemCost) {
        MessageBoxPopup::CreateOk("Notice", "You don't have enough gem.", "Ok").Show();
        return;
    }
    MessageBoxPopup::CreateYesNo("Notice", fmt::format("Are you sure you want to use {} gems?", gemCost), "Yes", "No")
        .AddCallbacks({},
                      [self = engine::Ref<CardInfoViewer_PowerUp_ExpBoost>(this)](MessageBoxPopup::ButtonType answer) {
                          if (self && answer == MessageBoxPopup::ButtonType::Yes_Ok)
                              self->Boost(BoostType::Gems);
                      },
                      {})
        .Show();
}

void CardInfoViewer_PowerUp_ExpBoost::OnVideoRewardSuccess()
{
    if (footerButtons[2])
        footerButtons[2]->SetActive(false);
    Boost(BoostType::Ads);
}

void CardInfoViewer_PowerUp_ExpBoost::Boost(BoostType boostType)
{
    isBoostInitDone = false;
    if (Rolling() || expBoostDataListTemp.empty())
        return;
    // Written before the routine starts, because the routine overwrites boostValue. A value of 0
    // means nothing has been rolled since Reset, so the label stays blank.
    if (previousBoostLabel)
        previousBoostLabel->SetText(boostValue != 0
                                        ? fmt::format("Previous boost <size=40>{}%</size>", engine::ToText(boostValue))
                                        : std::string());
    for (auto& slot : footerButtons)
        if (slot)
            slot->SetActive(false);
    // The spin starts before the request is sent, so the wait for the backend is covered by the
    // animation.
    boostCoroutine.Restart(this, BoostRoutine());
    // The first roll's index was already given to Show, so no request is needed and only the
    // minimum time holds the digits.
    if (boostType == BoostType::Normal) {
        isBoostInitDone = true;
        hadBoostOnce = true;
        return;
    }
    // Kept so that a failed roll can settle on the result the player already had.
    const int previous = boostIndex;
    const auto type = boostType == BoostType::Gems ? Request::BoostType::Gems : Request::BoostType::Ads;
    auto self = engine::Ref<CardInfoViewer_PowerUp_ExpBoost>(this);
    PowerUpUtility::RollBoost(
        type,
        [self, boostType](const Result::RollBoost& result) {
            // The gems are spent on the backend whatever screen is left.
            if (boostType == BoostType::Gems)
                if (const auto* gem = Gem())
                    RPGGameData::Instance().AccountData().ConsumeResource(gem->MasterId(), self ? self->gemCost : 100,
                                                                          false);
            if (!self)
                return;
            // The routine waits for the flag and then reads the index, so the index has to be in
            // place when the flag goes up.
            self->boostIndex = result.BoostIndex;
            self->isBoostInitDone = true;
            if (boostType == BoostType::Gems)
                self->hadUsedGem = true;
            else
                self->hadWatchAd = true;
        },
        [self, previous](const backend::BackendError& error) {
            backend::ShowErrorBox("Error", error);
            if (self)
                self->RollFailed(previous);
        });
}

// Raises the flag even though the roll failed, as the digits would otherwise spin forever. They
// come to rest on the earlier result and the footer returns.
void CardInfoViewer_PowerUp_ExpBoost::RollFailed(int previousIndex)
{
    boostIndex = previousIndex;
    isBoostInitDone = true;
}

engine::Routine CardInfoViewer_PowerUp_ExpBoost::BoostRoutine()
{
    auto row = [this] {
        // Keeps the index inside the table: with 10 rows, 12 becomes 9 and -1 becomes 0. Counting
        // an empty table as one row keeps the upper bound from dropping below the lower one.
        const auto index = static_cast<std::size_t>(
            std::clamp(boostIndex, 0, static_cast<int>(std::max<std::size_t>(expBoostDataList.size(), 1)) - 1));
        return expBoostDataList.empty() ? 0.0f : expBoostDataList[index].boostValue;
    };
    // Set before the wait below, since RollFinsih measures the minimum time from it.
    boostTimeStart = engine::Time().Time();
    boostValue = row();
    // Each digit draws its own interval, so the three do not change in step.
    std::array<float, 3> intervals{};
    for (auto& interval : intervals)
        interval = engine::Rng().Range(rndIntervalMin, rndIntervalMax);
    for (int digit = 0; digit < 3 && digit < static_cast<int>(valueLabel.size()); ++digit)
        randomizationCoroutine[static_cast<std::size_t>(digit)].Restart(this, Spin(digit, intervals[digit]));
    co_await engine::Until([this] { return RollFinsih(); });
    // Read a second time because a gem or ad roll may have replaced boostIndex during the wait.
    boostValue = row();
    // Padding to three places gives each label its character, hundreds first: 25 becomes "025" and
    // 100 becomes "100".
    const std::string digits = fmt::format("{:03d}", static_cast<int>(std::nearbyint(boostValue)));
    for (int digit = 0; digit < 3 && digit < static_cast<int>(valueLabel.size()); ++digit)
        randomizationCoroutine[static_cast<std::size_t>(digit)].Restart(
            this, Stop(digit, intervals[digit], 1, digits[static_cast<std::size_t>(digit)]));
    // Matches the duration of 1 passed to Stop, so the footer returns at about the time the digits
    // settle.
    co_await engine::Seconds{1};
    ShowFooter();
}

// Has no end of its own. BoostRoutine restarts the same coroutine slot with Stop, which replaces
// it.
engine::Routine CardInfoViewer_PowerUp_ExpBoost::Spin(int digit, float interval)
{
    for (;;) {
        if (auto& label = valueLabel[static_cast<std::size_t>(digit)])
            label->SetText(std::to_string(engine::Rng().Range(0, 9)));
        co_await engine::Seconds{interval};
    }
}

engine::Routine CardInfoViewer_PowerUp_ExpBoost::Stop(int digit, float interval, float duration, char finalDigit)
{
    const double start = engine::Time().Time();
    auto& label = valueLabel[static_cast<std::size_t>(digit)];
    while (engine::Time().Time() < start + duration) {
        if (label)
            label->SetText(std::to_string(engine::Rng().Range(0, 9)));
        // The curve takes the elapsed share of the duration and blends the pause between half a
        // second at 0 and the spin interval at 1. With an interval of 0.1 and a curve value of
        // 0.5, the pause is 0.3 seconds.
        const float c = intervalCurve.Evaluate(static_cast<float>((engine::Time().Time() - start) / duration));
        co_await engine::Seconds{engine::mathf::Lerp(0.5f, interval, c)};
    }
    // Written after the loop, so the last thing shown is the result and not a random digit.
    if (label)
        label->SetText(std::string(1, finalDigit));
}

void CardInfoViewer_PowerUp_ExpBoost::ShowFooter()
{
    // A boost of 100 or more leaves nothing to improve, so further rolls are offered only below
    // that. After a first roll of 25 with no ad watched, every slot but the first appears, while
    // at 100 only the last one does. An ad roll is offered once per showing, as Reset clears
    // hadWatchAd.
    const bool below = boostValue < 100;
    const std::array<bool, 4> shown{!hadBoostOnce, below, !hadWatchAd && !expBoostDataListTemp.empty() && below, true};
    for (std::size_t slot = 0; slot < footerButtons.size(); ++slot)
        if (footerButtons[slot])
            footerButtons[slot]->SetActive(shown[slot]);
}

void CardInfoViewer_PowerUp_ExpBoost::ClaimBoost()
{
    auto& loading = MessageBoxPopup::CreateLoading("Notice", "Boosting hero xp.");
    loading.Show();
    auto box = engine::Ref<MessageBoxPopup>(&loading);
    auto self = engine::Ref<CardInfoViewer_PowerUp_ExpBoost>(this);
    PowerUpUtility::ClaimBoost(
        [self, box](const Result::ClaimBoost& result) {
            if (box)
                box->Hide();
            // The experience comes from the backend's answer, not from the percentage on screen.
            if (self)
                self->Hide(result.Exp);
        },
        [self, box](const backend::BackendError& error) {
            if (box)
                box->Hide();
            backend::ShowErrorBox("Error", error);
            // A refusal stays a refusal: the roulette closes rather than ask again.
            if (!self || !self->onClaimRefused || error.IsNetwork())
                return;
            // Reached only for a refusal by the backend when a handler was given: a network error
            // leaves the roulette open for another try. The steps match Hide, except that onFinish
            // is dropped, so the caller hears of the refusal and receives no experience.
            auto refused = std::move(self->onClaimRefused);
            self->onFinish = {};
            AppEventListener::Instance().RemovePopupBackButtonEvent(self.Get());
            if (self->container)
                self->container->SetActive(false);
            refused();
        },
        claimedItem);
}

void CardInfoViewer_PowerUp_ExpBoost::SetBoostValue()
{
    const int total = totalChanceValue();
    if (total <= 0)
        return;
    // A draw weighted by chanceValue: each row passed over takes its share off r. With chances 50,
    // 30 and 20 and r at 60, the first row leaves 10, which is below 30, so the second is picked.
    int r = engine::Rng().Range(0, total);
    std::size_t visited = 0;
    for (const auto& row : expBoostDataListTemp) {
        ++visited;
        if (r < row.chanceValue) {
            // A gem roll adds 20 points, capped at 100: a row of 25 gives 45 and a row of 90 gives
            // 100.
            boostValue = std::min(row.boostValue + (hadUsedGem ? 20.0f : 0.0f), 100.0f);
            break;
        }
        r -= row.chanceValue;
    }
    // Removes the picked row and those before it, so a later draw can only land further down the
    // table.
    expBoostDataListTemp.erase(expBoostDataListTemp.begin(),
                               expBoostDataListTemp.begin() + static_cast<std::ptrdiff_t>(visited));
}
