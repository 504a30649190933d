/*
 * Drives the login calendars as state machine steps around one stored answer. CheckDailyRewards
 * stores it under an asset path, and the later steps read it from there and pass it to the tracker
 * found under their node. Icons must be filled before the popups are shown, because the popup
 * titles take their day counts from the lists that InitDailyRewardIcons keeps. The master id list
 * is shared in the same way between the load and unload steps. A step ends by sending an event or
 * by calling Finish.
 */
#include "game/live/daily/daily_reward_tracker.h"

#include "engine/flow/action_factory.h"
#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/ui/toggle.h"
#include "game/battle/rewards/rpg_game_manager_utility.h"
#include "game/core/popups/message_box_popup.h"
#include "game/core/ui/number_formatter.h"
#include "game/data/definitions/master_id_manager.h"
#include "game/data/definitions/rpg_object_data.h"
#include "game/live/daily/daily_reward_object.h"
#include "game/live/flow/variable_assets.h"

#include <fmt/format.h>

namespace {

using SerializedVariable::RetrieveDailyRewardVariable;
using SerializedVariable::VariableAsset;

int Days(const std::optional<std::vector<DailyRewardData>>& days)
{
    // No list counts as 0, which holds before the icons are filled and for a track whose event is
    // over.
    return days ? static_cast<int>(days->size()) : 0;
}

} // namespace

void DailyRewardTracker::InitDailyRewardIcons(const Answer& answer)
{
    dailyReward7List = DailyRewardDays(answer.DR7);
    dailyReward28List = DailyRewardDays(answer.DR28);
    if (oneWeekReward)
        oneWeekReward->InitValues(dailyReward7List);
    if (oneMonthReward)
        oneMonthReward->InitValues(dailyReward28List);
}

MessageBoxPopup* DailyRewardTracker::RewardBox(const Track& track, int days)
{
    // This opens the granted loot, so calling it again for a track not yet cleared would open the
    // same grant again. It runs before the test for an empty result, so a null return does not
    // mean that nothing was opened.
    const auto loot = RPGGameManagerUtility::OpenLoots(track.Rewards, true);
    if (loot.empty() || !loot.front())
        return nullptr;
    // Only the first loot entry is named in the box, however many the grant held.
    const auto& first = *loot.front();
    const auto* definition = first.masterID.Get();
    const std::string name = definition ? definition->displayName() : first.masterID.MasterId();
    const std::string amount = NumberFormatter::ToRPGNumber(first.amount, 0);
    auto& box = MessageBoxPopup::CreateOk(fmt::format("{} Day Reward", days),
                                          fmt::format("You receive {} {}.", amount, name), "Ok");
    const auto sprite = first.displaySprite();
    box.AddIcon(sprite.key.empty() ? std::nullopt : std::optional(engine::render::Textures::Sprite(sprite.key)), amount,
                true);
    return &box;
}

void DailyRewardTracker::ShowRewardPopups(Answer& answer)
{
    // Both boxes are built before either is shown, so the 28-day grant is opened without waiting
    // for the player to close the 7-day box.
    MessageBoxPopup* week =
        DailyRewardExtensions::HasRewards(answer.DR7) ? RewardBox(answer.DR7, Days(dailyReward7List)) : nullptr;
    MessageBoxPopup* month =
        DailyRewardExtensions::HasRewards(answer.DR28) ? RewardBox(answer.DR28, Days(dailyReward28List)) : nullptr;
    const engine::Ref<DailyRewardTracker> self(this);
    const engine::Ref<MessageBoxPopup> monthBox(month);
    // The answer lives in its asset for the run, so the boxes' callbacks may reach it later.
    auto thenShow28 = [self, monthBox, &answer] {
        if (self)
            self->ShowRewardPopup(answer.DR28, monthBox.Get(), false, {});
    };
    // With both boxes, the 28-day one waits until the 7-day one hides. With only the 28-day box it
    // shows at once.
    if (DailyRewardExtensions::HasRewards(answer.DR7) && week != nullptr)
        ShowRewardPopup(answer.DR7, week, true, thenShow28);
    else if (DailyRewardExtensions::HasRewards(answer.DR28) && month != nullptr)
        thenShow28();
}

void DailyRewardTracker::ShowRewardPopup(Track& track, MessageBoxPopup* box, bool isTab7On,
                                         std::function<void()> OnHide)
{
    // thenShow28 passes its box on without a test, so a check that granted only the 7-day track
    // ends here once that box hides.
    if (!track.Flag || box == nullptr)
        return;
    const engine::Ref<DailyRewardTracker> self(this);
    box->AddCallbacks(
        [self, isTab7On] {
            if (self)
                self->ToggleTab7(isTab7On);
        },
        nullptr,
        [OnHide = std::move(OnHide), &track] {
            // The follow-up runs before the clearing. The track is held by reference, so it must
            // outlive the box.
            if (OnHide)
                OnHide();
            DailyRewardExtensions::Clear(track.Rewards);
        });
    box->Show();
}

void DailyRewardTracker::ToggleTab7(bool isOn)
{
    // Both toggles are set, to opposite values, so the result does not depend on them being linked
    // in a group.
    if (day7Tab)
        day7Tab->SetIsOn(isOn);
    if (day28Tab)
        day28Tab->SetIsOn(!isOn);
}

namespace KTR::FlowdeckActions {

namespace {

DailyRewardTracker* TrackerOn(const engine::flow::Field<engine::Ref<engine::Node>>& field)
{
    // Null when the field holds no node or no tracker is found under it; the steps that call this
    // then skip their work.
    engine::Node* node = field.Get().Get();
    return node ? node->GetInChildren<DailyRewardTracker>(true) : nullptr;
}

} // namespace

void IsRetrieveDailyRewardVariableNull::OnEnter()
{
    // The question is whether the variable is null, so a stored answer sends OnFalseEvent.
    Send(RetrieveDailyRewardVariable::Value(*retrieveDailyRewardVariable) ? OnFalseEvent.Get() : OnTrueEvent.Get());
}

void CheckDailyRewards::OnEnter()
{
    const engine::Ref<CheckDailyRewards> self(this);
    // The path is copied so that the callback can store the answer even after this step is gone;
    // only the event needs the step alive.
    const std::string asset = *rewards;
    RewardUtility::RewardUtility::CheckDailyRewards(
        [self, asset](const DailyRewardTracker::Answer& answer) {
            // A calendar the backend did not send comes without days.
            const bool both = !answer.DR7.Preview.empty() && !answer.DR28.Preview.empty();
            // An answer with 7 days in one track and none in the other is not stored: the earlier
            // value stays and OnFail is sent.
            if (both)
                RetrieveDailyRewardVariable::Value(asset) = answer;
            if (self)
                self->Send(both ? self->OnSuccess.Get() : self->OnFail.Get());
        },
        [self](const backend::BackendError&) {
            if (self)
                self->Send(self->OnFail.Get());
        });
}

void HasDailyRewards::OnEnter()
{
    const auto& answer = RetrieveDailyRewardVariable::Value(*rewards);
    // A missing answer counts as no rewards, so this step may run before any check has stored one.
    const bool has =
        answer && (DailyRewardExtensions::HasRewards(answer->DR7) || DailyRewardExtensions::HasRewards(answer->DR28));
    Send(has ? OnTrue.Get() : OnFalse.Get());
}

void LoadDailyRewardMasterIdAssets::OnEnter()
{
    const auto& answer = RetrieveDailyRewardVariable::Value(*retrieveDailyRewardVariable);
    auto ids = answer ? DailyRewardMasterIds(*answer) : std::vector<std::string>{};
    // The list is stored before loading starts, so the unload step can release exactly what was
    // asked for. It replaces the earlier list, so unload that one first or its ids are lost.
    VariableAsset<std::vector<std::string>>::Value(*masterIds) = ids;
    const engine::Ref<LoadDailyRewardMasterIdAssets> self(this);
    MasterIDManager::LoadAddressableReferences(ids, this, [self] {
        if (self)
            self->Send(self->OnLoadComplete.Get());
    });
}

void InitDailyRewardIcons::OnEnter()
{
    const auto& answer = RetrieveDailyRewardVariable::Value(*retrieveDailyRewardVariable);
    if (auto* tracker = TrackerOn(dailyRewardTracker); tracker && answer)
        tracker->InitDailyRewardIcons(*answer);
    // Finish runs even without a tracker or an answer, so the state machine does not wait on a
    // panel that is absent.
    Finish();
}

void ShowDailyRewardPopups::OnEnter()
{
    // Taken as a mutable reference into the asset, because the boxes clear the stored tracks when
    // they hide. A copy would leave the grants in place to be announced again.
    auto& answer = RetrieveDailyRewardVariable::Value(*retrieveDailyRewardVariable);
    if (auto* tracker = TrackerOn(dailyRewardTracker); tracker && answer)
        tracker->ShowRewardPopups(*answer);
    Finish();
}

void UnloadDailyRewardMasterIdAssets::OnEnter()
{
    auto& ids = VariableAsset<std::vector<std::string>>::Value(*masterIds);
    if (!ids.empty())
        MasterIDManager::UnloadAddressableReferences(ids);
    // Emptying the stored list makes a second run of this step release nothing.
    ids.clear();
    Finish();
}

void RegisterDailyRewardActions()
{
    // The string is the key a step is registered under, so renaming a class does not call for a
    // new string, while changing a string breaks lookups by the old one.
    auto& actions = engine::flow::Actions();
    actions.Add<IsRetrieveDailyRewardVariableNull>("IsRetrieveDailyRewardVariableNull");
    actions.Add<CheckDailyRewards>("CheckDailyRewards");
    actions.Add<HasDailyRewards>("HasDailyRewards");
    actions.Add<LoadDailyRewardMasterIdAssets>("LoadDailyRewardMasterIdAssets");
    actions.Add<InitDailyRewardIcons>("InitDailyRewardIcons");
    actions.Add<ShowDailyRewardPopups>("ShowDailyRewardPopups");
    actions.Add<UnloadDailyRewardMasterIdAssets>("UnloadDailyRewardMasterIdAssets");
}

} // namespace KTR::FlowdeckActions
