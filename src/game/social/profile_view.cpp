/*
 * Draws two compact views of an account: the statistics page and the card in the header. Both
 * listen for renames while enabled and ask `EnsureOwnDisplayName` for a name that is not cached
 * yet. The page reads the logged-in player's data directly and fills its rows when the backend
 * answers. The card draws through `loadedAccount`, which points either at the player's own record
 * or at one it built from JSON and owns in `otherAccount`, so it shows nothing until one of these
 * has been chosen.
 */
#include "game/social/profile_view.h"

#include "engine/scene/node.h"
#include "engine/text/format.h"
#include "engine/text/localization.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/backend/backend_calls.h"
#include "game/backend/playfab_session_core.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "game/data/save/level_save_data.h"
#include "game/data/save/region_save_data.h"
#include "game/social/player_name.h"
#include "protocol/calls/statistics.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

namespace Brelvik::Tavorin::Profile {

using HalvernCore::Social::PlayfabSessionCore;

namespace {

void SetText(const engine::Ref<engine::ui::Text>& label, std::string text)
{
    if (label)
        label->SetText(std::move(text));
}

std::string ProfileName()
{
    return OwnDisplayName();
}

} // namespace

// --- the statistics page ---

int ProfileView::ProfileXp() const
{
    return RPGGameData::Instance().AccountData().accountStats.currentXP;
}

void ProfileView::Start()
{
    // The statistics are requested here, while the name, level, id and avatar are redrawn on every
    // enable.
    GetPlayerStatistics();
}

void ProfileView::OnEnable()
{
    // The fetch is asynchronous, so the lines below draw at once with the name at hand, and the
    // callback redraws the name line if a profile had to be fetched.
    EnsureOwnDisplayName(*this, [this] { SetNameAndXp(); });
    SetNameAndXp();
    SetToNextLevel();
    SetPlayerId();
    SetAvatar();
    KTR::Names::PlayerNameRegister::OnNameChange->Add(this, &ProfileView::HandleNameChange);
}

void ProfileView::OnDisable()
{
    KTR::Names::PlayerNameRegister::OnNameChange->Remove(this, &ProfileView::HandleNameChange);
}

void ProfileView::GetPlayerStatistics()
{
    tavorin::protocol::calls::GetStatisticsArguments request;
    request.StatisticNames.assign(statisticNames.begin(), statisticNames.end());
    // Tested in the answer, because the page may be destroyed while the request is under way.
    engine::Ref<ProfileView> self(this);
    backend::Call<tavorin::protocol::calls::GetStatistics>(
        request,
        [self](const tavorin::protocol::calls::GetStatisticsResult& result) {
            if (!self)
                return;
            std::vector<std::pair<std::string, int>> statistics;
            for (const auto& statistic : result.Statistics)
                statistics.emplace_back(statistic.StatisticName, static_cast<int>(statistic.Value));
            self->SetRetrievedStatistics(statistics);
        },
        [](const backend::BackendError& error) { spdlog::error("{}", error.message); });
}

void ProfileView::SetRetrievedStatistics(const std::vector<std::pair<std::string, int>>& statistics)
{
    for (const auto& [name, value] : statistics) {
        auto row = profileDataEntries.find(name);
        // Rows are matched by statistic name. A statistic without a row is skipped, and a row
        // whose statistic is not in the answer keeps its current text.
        if (row == profileDataEntries.end() || !row->second)
            continue;
        row->second->Initialize(engine::Localizer().Get(std::string(LOCALIZATION_PREFIX) + name),
                                std::to_string(value));
    }
}

void ProfileView::SetNameAndXp()
{
    SetText(nameAndLevelText, engine::Format(NAME_FORMAT, ProfileName(), XpProgressOf(ProfileXp()).level));
}

void ProfileView::SetToNextLevel()
{
    auto at = XpProgressOf(ProfileXp());
    auto pattern = engine::Localizer().Get(fmt::format("{}exptonextlevel", LOCALIZATION_PREFIX));
    // The translated pattern supplies the wording and the place of the number, so just the
    // remaining experience is passed in, as text.
    SetText(toNextLevelText,
            engine::Localization::FormatText(pattern, std::vector<std::string>{std::to_string(at.remaining)}));
    if (toNextLevelSlider)
        toNextLevelSlider->SetNormalizedValue(at.progress, false);
}

void ProfileView::SetPlayerId()
{
    const auto& profile = PlayfabSessionCore::PlayerProfile();
    // The session's own id stands in until a profile has been cached.
    SetText(playerIdText, profile ? profile->PlayerId : PlayfabSessionCore::PlayfabId());
}

void ProfileView::SetAvatar()
{
    if (const auto* avatar = OwnAvatar(); avatar && profileAvatar)
        profileAvatar->Initialize(*avatar);
}

void ProfileView::HandleNameChange(const std::string& newName)
{
    // Uses the name the event carries and not `ProfileName()`, so the text is right whether or not
    // the cached profile has been updated yet.
    SetText(nameAndLevelText, engine::Format(NAME_FORMAT, newName, XpProgressOf(ProfileXp()).level));
}

int ProfileView::CountLevelsFinished() const
{
    int finished = 0;
    for (const auto& region : RPGGameData::Instance().AccountData().campaignData.regionSaveDataList) {
        // Prologue levels do not count. With 3 finished there and 5 of 8 finished in one other
        // region, the result is 5. The region is recognised by its exact name, so renaming it in
        // the data would bring its levels into the count.
        if (!region || region->regionName == "Prologue Region")
            continue;
        for (const auto& level : region->levelSaveDataList)
            if (level && level->IsLevelComplete())
                ++finished;
    }
    return finished;
}

// --- the header's card ---

ProfileDisplaySimple::ProfileDisplaySimple() = default;
ProfileDisplaySimple::~ProfileDisplaySimple() = default;

void ProfileDisplaySimple::Start()
{
    if (initOnStart)
        ShowSimpleProfile_Mine();
    // Harmless when `initOnStart` is off: the callback ends in `ShowSimpleProfile`, which returns
    // at once while no account is loaded.
    EnsureOwnDisplayName(*this, [this] { ShowSimpleProfile(); });
}

void ProfileDisplaySimple::OnEnable()
{
    KTR::Names::PlayerNameRegister::OnNameChange->Add(this, &ProfileDisplaySimple::Refresh);
    // On the first enable there may be no account yet; on later ones this picks up changes made
    // while the card was disabled and not listening.
    if (loadedAccount)
        ShowSimpleProfile();
}

void ProfileDisplaySimple::OnDisable()
{
    KTR::Names::PlayerNameRegister::OnNameChange->Remove(this, &ProfileDisplaySimple::Refresh);
}

std::string ProfileDisplaySimple::accountName() const
{
    return loadedAccount ? loadedAccount->accountStats.displayName : std::string();
}

std::string ProfileDisplaySimple::levelString() const
{
    // Padded to two digits, so level 7 gives "07" and the card reads "LV07"; level 12 is
    // unchanged. Without an account the level is worked out for 0 experience.
    return fmt::format("{:02}", XpProgressOf(loadedAccount ? loadedAccount->accountStats.currentXP : 0).level);
}

std::string ProfileDisplaySimple::progressToNextLevelString() const
{
    return engine::ToText(RPGGameData::Instance().currentProgressToNextLevel());
}

const ProfileDisplayElementEntry* ProfileDisplaySimple::profileDisplayPicEntry() const
{
    const auto* pictures = ProfileDisplayPicData::Load();
    // Null if the table or the account is missing, so callers have to test the result.
    return pictures && loadedAccount ? pictures->GetDataByID(loadedAccount->accountStats.displayPicID) : nullptr;
}

const ProfileDisplayElementEntry* ProfileDisplaySimple::profileDisplayTitleEntry() const
{
    const auto* titles = ProfileDisplayTitleData::Load();
    return titles && loadedAccount ? titles->GetDataByID(loadedAccount->accountStats.displayTitleID) : nullptr;
}

void ProfileDisplaySimple::ShowSimpleProfile_Mine()
{
    // An empty `otherAccount` is what marks the card as the player's own. `loadedAccount` may have
    // pointed into the record freed here, so it must be set again before anything is drawn.
    otherAccount.reset();
    loadedAccount = &RPGGameData::Instance().AccountData();
    ShowSimpleProfile();
}

void ProfileDisplaySimple::ShowSimpleProfile_Other(const std::string& otherProfileJSONString)
{
    // The card owns this record, and `loadedAccount` merely borrows it; the two have to change
    // together. Building a new one leaves the player's own save data untouched.
    otherAccount = std::make_shared<AccountData>();
    otherAccount->accountStats.InitFromJSON(otherProfileJSONString);
    loadedAccount = otherAccount.get();
    ShowSimpleProfile();
}

void ProfileDisplaySimple::ShowSimpleProfile()
{
    // Start, enable and rename can all lead here before an account was chosen, so a missing one
    // simply leaves the card as it is.
    if (!loadedAccount)
        return;
    // The player's own card shows the backend's name, which a rename changes at once.
    SetText(_accountNameLabel, otherAccount ? accountName() : ProfileName());
    SetText(_accounTLevelLabel, "LV" + levelString());
    if (const auto* avatar = OwnAvatar(); avatar && avatarView) {
        avatarId = avatar->id;
        avatarView->Initialize(*avatar);
    }
    if (_accountXPSlider)
        _accountXPSlider->SetNormalizedValue(RPGGameData::Instance().currentProgressToNextLevel(), false);
}

} // namespace Brelvik::Tavorin::Profile
