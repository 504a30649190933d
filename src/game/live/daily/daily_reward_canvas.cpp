/*
 * Fetches the daily reward calendars and shows what was granted. An answer passes from Check
 * through OnAnswer, which loads the item definitions, to ShowAnswer, which fills both calendars
 * and then opens the reward boxes, the screen or nothing. The static state remembers across
 * canvases whether a check has been answered and whether the welcome gift was shown.
 */
#include "game/live/daily/daily_reward_canvas.h"

#include "engine/animation/node_tweens.h"
#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/statics.h"
#include "engine/scene/world.h"
#include "engine/ui/toggle.h"
#include "game/backend/data_caches.h"
#include "game/battle/rewards/rpg_game_manager_utility.h"
#include "game/core/popups/message_box_popup.h"
#include "game/core/ui/number_formatter.h"
#include "game/data/definitions/master_id_manager.h"
#include "game/data/definitions/rpg_object_data.h"
#include "game/live/daily/daily_reward_object.h"
#include "game/live/daily/welcome_gift_popup.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

namespace {

struct CanvasState {
    engine::Ref<DailyRewardCanvas> instance;
    // Set by a successful and by a failed check alike, so Start does not ask again after either.
    bool initialized = false;
    bool rewardGranted = false;
};

engine::Static<CanvasState> state;

} // namespace

DailyRewardCanvas* DailyRewardCanvas::Instance()
{
    return state->instance.Get();
}

bool DailyRewardCanvas::isInitialized()
{
    return state->initialized;
}

void DailyRewardCanvas::SetInitialized(bool value)
{
    state->initialized = value;
}

bool DailyRewardCanvas::isRewardGranted()
{
    return state->rewardGranted;
}

void DailyRewardCanvas::Awake()
{
    state->instance = this;
}

void DailyRewardCanvas::OnDestroy()
{
    if (!heldDefinitions.empty())
        MasterIDManager::UnloadAddressableReferences(heldDefinitions);
    if (state->instance.Get() == this)
        state->instance = nullptr;
}

// Checks only if no answer has come yet; Open asks every time and shows the screen even without a
// grant.
void DailyRewardCanvas::Start()
{
    if (!isInitialized())
        Check(showWithoutGrant);
}

void DailyRewardCanvas::Open()
{
    Check(true);
}

void DailyRewardCanvas::Check(bool showScreen)
{
    engine::Ref<DailyRewardCanvas> self(this);
    // Stays true through the request and the loading of definitions, so IsOpen reports the canvas
    // as busy until ShowAnswer or an early exit clears it.
    checking = true;
    RewardUtility::RewardUtility::CheckDailyRewards(
        [self, showScreen](const RewardUtility::Models::Response::RetrieveDailyReward& answer) {
            // Set before the canvas is tested, so the answer counts even if this canvas is gone by
            // then.
            SetInitialized(true);
            if (self)
                self->OnAnswer(answer, showScreen);
        },
        [self](const backend::BackendError&) {
            SetInitialized(true);
            if (self)
                self->checking = false;
        });
}

void DailyRewardCanvas::OnAnswer(RewardUtility::Models::Response::RetrieveDailyReward answer, bool showScreen)
{
    // A calendar the backend did not send comes without days.
    if (answer.DR7.Preview.empty() || answer.DR28.Preview.empty()) {
        checking = false;
        return;
    }
    // The days and the boxes show their items' pictures and names: those definitions load first.
    engine::Ref<DailyRewardCanvas> self(this);
    // The canvas keeps the ids it holds in heldDefinitions, which OnDestroy uses to release them.
    MasterIDManager::ReplaceHeldReferences(heldDefinitions, DailyRewardMasterIds(answer), this,
                                           [self, answer, showScreen] {
                                               if (self)
                                                   self->ShowAnswer(answer, showScreen);
                                           });
}

// Fills both calendars first, then picks one path: the week's box, else the month's box, else the
// bare screen if it was asked for. The screen itself opens from a box's first callback.
void DailyRewardCanvas::ShowAnswer(const RewardUtility::Models::Response::RetrieveDailyReward& answer, bool showScreen)
{
    checking = false;
    if (oneWeekReward)
        oneWeekReward->InitValues(DailyRewardDays(answer.DR7));
    if (oneMonthReward)
        oneMonthReward->InitValues(DailyRewardDays(answer.DR28));
    const bool weekGranted = DailyRewardExtensions::HasRewards(answer.DR7);
    const bool monthGranted = DailyRewardExtensions::HasRewards(answer.DR28);
    // A box can be null even for a granted track, when its loot opens to nothing, so the branches
    // below test the boxes and not the flags.
    MessageBoxPopup* week = weekGranted ? RewardBox(answer.DR7, "7 Day Reward") : nullptr;
    MessageBoxPopup* month = monthGranted ? RewardBox(answer.DR28, "28 Day Reward") : nullptr;
    engine::Ref<DailyRewardCanvas> self(this);
    engine::Ref<MessageBoxPopup> monthBox(month);
    if (week != nullptr) {
        week->AddCallbacks(
            [self] {
                if (self)
                    self->Show();
            },
            nullptr,
            [self, monthBox] {
                // The month's box waits until the week's is done, so the two never open together.
                // If both were granted, this shows the month's box and turns to the 28 day tab;
                // with the week alone the 7 day tab stays.
                if (monthBox)
                    monthBox->Show();
                if (self)
                    self->ToggleTab7(!monthBox);
            });
        ToggleTab7(true);
        week->Show();
    } else if (month != nullptr) {
        month->AddCallbacks(
            [self] {
                if (self)
                    self->Show();
            },
            nullptr, nullptr);
        ToggleTab7(false);
        month->Show();
    } else if (showScreen) {
        ToggleTab7(true);
        Show();
    }
}

// Describes only the first item of the track's loot. The box is returned unshown, so the caller
// can attach callbacks and choose the moment.
MessageBoxPopup* DailyRewardCanvas::RewardBox(const RewardUtility::Models::DailyRewardData& track, const char* title)
{
    const auto loot = RPGGameManagerUtility::OpenLoots(track.Rewards, true);
    if (loot.empty() || !loot.front())
        return nullptr;
    const auto& first = *loot.front();
    const auto* definition = first.masterID.Get();
    // Falls back to the raw id when the item has no definition, so the message still names
    // something.
    const std::string name = definition ? definition->displayName() : first.masterID.MasterId();
    const std::string amount = NumberFormatter::ToRPGNumber(first.amount, 0);
    auto& box = MessageBoxPopup::CreateOk(title, fmt::format("You receive {} {}.", amount, name), "Ok");
    const auto sprite = first.displaySprite();
    box.AddIcon(sprite.key.empty() ? std::nullopt : std::optional(engine::render::Textures::Sprite(sprite.key)), amount,
                true);
    return &box;
}

// Sets both toggles to opposite values, so one call is enough to switch calendars.
void DailyRewardCanvas::ToggleTab7(bool isOn)
{
    if (day7Tab)
        day7Tab->SetIsOn(isOn);
    if (day28Tab)
        day28Tab->SetIsOn(!isOn);
}

// Stops a running animation before starting anew, so a repeated call does not leave two routines
// scaling the popup.
void DailyRewardCanvas::Show()
{
    popupAnimRoutine.Stop();
    if (container)
        container->SetActive(true);
    popupAnimRoutine.Restart(this, AnimatePopup());
}

engine::Routine DailyRewardCanvas::AnimatePopup()
{
    if (popup) {
        popup->SetLocalScale({0, 0, 0});
        engine::anim::Scale(*popup, 1.0f, popupAnimDuration);
    }
    // Waits as long as the scaling takes, then drops the routine's handle, as the animation is
    // over.
    co_await engine::Seconds{popupAnimDuration};
    popupAnimRoutine.Clear();
}

bool DailyRewardCanvas::IsOpen() const
{
    return checking || (container && container->ActiveSelf());
}

void DailyRewardCanvas::Hide()
{
    if (container)
        container->SetActive(false);
}

void DailyRewardCanvas::InitSampleDailyReward()
{
    for (auto* track : {oneWeekReward.Get(), oneMonthReward.Get()})
        if (track != nullptr && !track->dailyRewardObjects.empty())
            track->InitRandomValues(
                engine::World::Current().Random().Range(0, static_cast<int>(track->dailyRewardObjects.size())));
}

// Shows the welcome gift once: exactly one matching item must be in the inventory, and none or
// several show nothing. The flag is set only after showing, so an inventory that is not ready yet
// leaves the next attempt open.
void DailyRewardCanvas::DiriRewards()
{
    if (!Brelvik::Social::InventoryAPI::IsInitialized() || isRewardGranted())
        return;
    const auto gifts = Brelvik::Social::InventoryAPI::GetItemsViaItemId(WelcomeToDiriPopup::containerId);
    spdlog::info("Welcome gifts in the inventory: {}", gifts.size());
    if (gifts.size() != 1)
        return;
    WelcomeToDiriPopup::Instance().ShowReward();
    state->rewardGranted = true;
}

void DailyRewardCanvas::OnButtonClick(const std::string& buttonName, const std::string&)
{
    if (buttonName == "BackButton") {
        // Closing the calendar is the moment the welcome gift is looked for, so it appears after
        // the daily rewards and not over them.
        DiriRewards();
        Hide();
    }
}
