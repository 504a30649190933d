/*
 * Carries out the tester options that the debug console lists. A press reaches the shared page
 * through Current(), and from there changes the local account, the running battle or an engine
 * setting, or calls a backend function. Campaign and sequence edits are made in the local account
 * first and then saved to the cloud as JSON, while grants touch the local account only once the
 * backend has answered. Results go to the console as a report line, and some also to listeners of
 * PropertyChanged. RegisterOptionsPanel lists the page and subscribes to scene events, which add
 * and remove the tutorial's option object.
 */
#include "game/devtools/debug_panel_options.h"

#include "engine/device/preferences.h"
#include "engine/scene/scene.h"
#include "engine/scene/statics.h"
#include "engine/scene/world.h"
#include "engine/time/frame_rate.h"
#include "game/backend/backend_calls.h"
#include "game/backend/cloud_data_utility.h"
#include "game/backend/login_check.h"
#include "game/battle/manager/revive_handler.h"
#include "game/battle/manager/rpg_game_manager.h"
#include "game/competitive/blitz_raid/blitz_raid_manager.h"
#include "game/core/utilities/core_extensions.h"
#include "game/data/definitions/game_definitions.h"
#include "game/data/definitions/level_data.h"
#include "game/data/definitions/master_id_manager.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "game/data/save/level_save_data.h"
#include "game/data/save/region_save_data.h"
#include "game/data/save/saveable_equipable_data.h"
#include "game/devtools/account_data_dumps.h"
#include "game/devtools/battle_shortcuts.h"
#include "game/devtools/debug_configuration.h"
#include "game/shell/scene_transition.h"
#include "game/social/friendship_quest_details.h"
#include "game/tutorials/scripted_sequence_progress.h"
#include "game/world_map/dungeons/daily_mission_manager.h"
#include "protocol/functions/devtools.h"

#include <boost/json.hpp>
#include <charconv>
#include <fmt/format.h>
#include <memory>
#include <spdlog/spdlog.h>

using HalvernCore::CloudDataUtility::CloudDataUtility;
namespace wire = tavorin::protocol::functions;

namespace {

/// The sequence that names the player, which a reset of the seen sequences keeps.
constexpr const char* namingSequence = "reg_name";
// PlayPrologue loads this scene to start the game over; SkipTutorial goes to the main menu
// instead.
constexpr const char* startScene = "Scene_Initialization";
constexpr const char* mainMenuScene = "MainMenu";

// Sends the text out twice in different forms: the core print gets it as a JSON string, with
// quotes and escapes, and the console gets the bare text. "All weapons granted" is thus quoted in
// the first and plain in the second.
void Print(std::string_view text)
{
    Brelvik::CoreExtensions::Print(boost::json::serialize(boost::json::value(text)));
    DebugConsole::Report(std::string(text));
}

// The campaign is turned into JSON during this call, so every edit must be finished before it; a
// later edit needs another save. Work that depends on the save belongs in onSaved, since the call
// is not waited for.
void SaveCampaign(std::function<void()> onSaved)
{
    ::AccountData& account = RPGGameData::Instance().AccountData();
    CloudDataUtility::SaveCloud(account.campaignData.ToJSONString(), AccountData::campaignDataKey, std::move(onSaved),
                                {});
}

// Writes the sequence progress under its own key, apart from the campaign, so an operation that
// edits both has to call both savers. It passes no callbacks, so callers go on without learning
// the outcome.
void SaveSequenceProgress()
{
    const auto& progress = ScriptedSequenceProgress::Of(RPGGameData::Instance().AccountData());
    CloudDataUtility::SaveCloud(progress.ToJSONString(), AccountData::scriptedSequenceProgressKey, {}, {});
}

/// The value of a decimal text; 0 when it does not read.
int Decimal(std::string_view text)
{
    // from_chars leaves the value alone when no digits lead the text or the number overflows an
    // int, so the 0 set here is the fallback. It stops at the first other character: "250" gives
    // 250, "12abc" gives 12, and "abc" or an empty text gives 0.
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

/// Adds the consumables of a grant's answer to the local inventory; other items are left to the next sync.
void AddConsumables(const std::vector<wire::ItemInstance>& items)
{
    ::AccountData& account = RPGGameData::Instance().AccountData();
    // An item whose answer carries no use count is still passed on, with an amount of 0. The
    // amount is the increase that this grant made, not the new total.
    for (const auto& item : items)
        if (item.ItemClass == "consumable")
            account.AddResource(item.ItemId, item.ItemInstanceId, static_cast<int>(item.UsesIncrementedBy.value_or(0)),
                                false);
}

/// Adds the gear of a grant's answer to the local inventory, whatever its class.
void AddGear(const std::vector<wire::ItemInstance>& items)
{
    ::AccountData& account = RPGGameData::Instance().AccountData();
    for (const auto& item : items) {
        // Gear starts at 0 xp unless its custom data holds the total as a string: "250" becomes
        // 250, while a missing key or a JSON number leaves 0. The instance id from the answer is
        // kept, so the local piece stands for the same instance as the backend's.
        int xp = 0;
        if (const auto* total = item.CustomData.if_contains("xpTotalKey"); total && total->is_string())
            xp = Decimal(total->get_string());
        account.AddEquipableToInventory(SaveableEquipableData::NewEquipable(item.ItemId, xp, item.ItemInstanceId),
                                        false);
    }
}

/// Runs a grant whose answer lists item instances, then adds them locally and prints `done`.
template <class F, class Arguments>
void Grant(const Arguments& arguments, void (*addLocally)(const std::vector<wire::ItemInstance>&), std::string done,
           bool logResult)
{
    // Without a login nothing is sent and nothing changes locally.
    if (!backend::RequireLogin())
        return;
    // The answer may come after this function has returned, so the callback owns the finished text
    // and holds a plain function pointer; it refers to nothing on this stack.
    backend::Execute<F>(arguments, true,
                        [addLocally, done = std::move(done), logResult](const backend::FunctionAnswer<F>& answer) {
                            // Both the raw result and its parsed form must be there. Otherwise the
                            // inventory stays as it was and the done message is not printed.
                            if (!answer.FunctionResult || !answer.Result)
                                return;
                            if (logResult)
                                spdlog::info("{}", boost::json::serialize(*answer.FunctionResult));
                            // The items go in before the message is printed, so the report appears
                            // only when the local inventory already holds them.
                            addLocally(*answer.Result);
                            Print(done);
                        },
                        {});
}

// The form for backend functions that take no arguments. It sends nullopt in their place and does
// not log the raw result; otherwise it follows the same steps as the overload above. The number of
// arguments at the call picks between the two.
template <class F> void Grant(void (*addLocally)(const std::vector<wire::ItemInstance>&), std::string done)
{
    if (!backend::RequireLogin())
        return;
    backend::Execute<F>(std::nullopt, true,
                        [addLocally, done = std::move(done)](const backend::FunctionAnswer<F>& answer) {
                            if (!answer.FunctionResult || !answer.Result)
                                return;
                            addLocally(*answer.Result);
                            Print(done);
                        },
                        {});
}

// Shared by the finish and the reset of challenges, which differ only in the function type and the
// key they pass. Unlike the grants it changes nothing in the local account; it only reports how
// the call went.
template <class F> void RunChallengeFunction(const std::string& key)
{
    // Captures nothing, so each of the two callbacks below can hold its own copy.
    auto failed = [] { spdlog::error("Failed to finish all challenges and achievements."); };
    backend::Execute<F>(
        wire::ChallengeKeyRequest{key}, false,
        [failed](const backend::FunctionAnswer<F>& answer) {
            // A call can fail in two ways: an answer arrives that carries an error or no result,
            // or the call itself ends in a BackendError, handled by the second callback. Both end
            // in the same log entry and console line.
            if (answer.Error || !answer.Result) {
                failed();
                DebugConsole::Report("Failed to finish all challenges and achievements.");
                return;
            }
            spdlog::info("Finished all challenges and achievements.");
            DebugConsole::Report("Finished all challenges and achievements.");
        },
        [failed](const backend::BackendError&) {
            failed();
            DebugConsole::Report("Failed to finish all challenges and achievements.");
        });
}

const DebugConfiguration* Configuration()
{
    // Both callers allow for null here and read their key only from a definition that was found.
    return GameDefinitions::First<DebugConfiguration>();
}

} // namespace

// --- the tutorial's options ---

void TutorialOptionsContainer::SkipTutorial()
{
    // The menu loads only when something was recorded, so a press after the region is complete
    // leaves the player where they are. The load follows at once and does not wait for the two
    // saves.
    if (RecordPrologueDone())
        SceneTransition::LoadScene(mainMenuScene, engine::LoadMode::Single, 0.5f);
}

bool TutorialOptionsContainer::RecordPrologueDone()
{
    ::AccountData& account = RPGGameData::Instance().AccountData();
    // The prologue is taken by position here, as the first region of the list, just as
    // IsPrologueLevel does; PlayPrologue looks it up by its id instead.
    const auto& regions = account.campaignData.regionSaveDataList;
    // The order of the tests matters: front() may be called only on a list that is not empty, and
    // the pointer it gives must be checked before the region is asked anything.
    if (regions.empty() || !regions.front() || regions.front()->IsRegionComplete())
        return false;
    for (const auto& level : regions.front()->levelSaveDataList)
        if (level)
            level->lowestTurnCount = DebugPanelOptions::unlockedTurnCount;
    // Campaign and sequences are two separate saves under two keys. Each is started right after
    // its own edits, because a saver writes what the account holds at that moment.
    SaveCampaign({});
    auto& progress = ScriptedSequenceProgress::Of(account);
    for (const char* id : prologueSequences)
        progress.completed.insert(id);
    SaveSequenceProgress();
    return true;
}

DebugOptionObject TutorialOptionsContainer::Options()
{
    // OnSceneUnloaded removes this object by the same name, so the two must stay equal. The button
    // captures no pointer and asks for the shared container at each press.
    return {name, {DebugOption::Button("SkipTutorial", "Tutorial", [] {
                DebugPanelOptions::tutorialOptions().SkipTutorial();
            })}};
}

// --- the page ---

DebugPanelOptions& DebugPanelOptions::Current()
{
    // The one instance behind every option. Code that runs later, such as backend callbacks and
    // console buttons, calls Current() again instead of keeping a reference.
    static engine::Static<DebugPanelOptions> current;
    return *current;
}

TutorialOptionsContainer& DebugPanelOptions::tutorialOptions()
{
    static engine::Static<TutorialOptionsContainer> container;
    return *container;
}

// The name is passed on as a view. In RewriteCampaign it points into a string owned by the save's
// callback, so a listener that wants it after the event must make its own copy.
void DebugPanelOptions::OnPropertyChanged(std::string_view propertyName) const
{
    if (PropertyChanged.HasListeners())
        PropertyChanged.Raise(*this, propertyName);
}

void DebugPanelOptions::SetWorldPanSpeed(int value)
{
    m_WorldPanSpeed = value;
    OnPropertyChanged("WorldPanSpeed");
}

void DebugPanelOptions::SetRegionPanSpeed(int value)
{
    m_RegionPanSpeed = value;
    OnPropertyChanged("RegionPanSpeed");
}

bool& DebugPanelOptions::ForceExpireQuests()
{
    // The getter and the setter both go through this one reference and need no instance, which
    // lets Options() hand them to the console as plain functions.
    static engine::Static<bool> flag;
    return *flag;
}

bool DebugPanelOptions::ForceExpireQuestConfig()
{
    return ForceExpireQuests();
}

void DebugPanelOptions::SetForceExpireQuestConfig(bool value)
{
    ForceExpireQuests() = value;
}

void DebugPanelOptions::SetRuridozoAmount(int value)
{
    RuridozoQty = value;
    OnPropertyChanged("RuridozoAmount");
}

void DebugPanelOptions::SetMissionDay(DaysOfTheWeek value)
{
    DailyMissionDay = value;
    OnPropertyChanged("DailyMissionDay");
}

const char* DebugPanelOptions::DayName(DaysOfTheWeek day)
{
    // The table must keep the order of DaysOfTheWeek, because the enum's number is the index:
    // Wednesday is 2 and finds the third name. The value has to lie in 0 to 6, as there is no
    // check. SetDay sends this name to the backend, so the spelling counts too.
    static constexpr std::array<const char*, 7> names{"Monday", "Tuesday",  "Wednesday", "Thursday",
                                                      "Friday", "Saturday", "Sunday"};
    return names[static_cast<std::size_t>(day)];
}

void DebugPanelOptions::CompleteChallengesAndAchievements()
{
    const auto* configuration = Configuration();
    RunChallengeFunction<wire::FinishAllChallengesAndAchievements>(configuration ? configuration->finishChallengesKey
                                                                                 : "");
}

void DebugPanelOptions::ResetChallengesAndAchievements()
{
    const auto* configuration = Configuration();
    RunChallengeFunction<wire::ResetAllChallengesAndAchievements>(configuration ? configuration->resetChallengesKey
                                                                                : "");
}

void DebugPanelOptions::ResetIntro()
{
    engine::Prefs().SetInt("SKIP_INTRO", 0);
    DebugConsole::Report("The intro plays at the next start.");
}

void DebugPanelOptions::UnlockAllCampaign()
{
    // A level that was never played holds -1. This call and the reset below pass the same two
    // numbers in opposite order, which is what makes one undo the other.
    RewriteCampaign(-1, unlockedTurnCount, "UnlockAllCampaign");
}

void DebugPanelOptions::ResetCampaignToOriginal()
{
    RewriteCampaign(unlockedTurnCount, -1, "ResetCampaignToOriginal");
}

// Only records equal to `from` are touched, so real results survive. With levels at -1 and 7, the
// unlock (-1 to 100) gives 100 and 7, and the reset (100 to -1) gives -1 and 7 again.
void DebugPanelOptions::RewriteCampaign(int from, int to, std::string propertyName)
{
    ::AccountData& account = RPGGameData::Instance().AccountData();
    for (const auto& region : account.campaignData.regionSaveDataList) {
        // The id is read only after the null check. The prologue is left out so that neither the
        // unlock nor the reset alters its progress.
        if (!region || region->regionID == prologueRegionId)
            continue;
        for (const auto& level : region->levelSaveDataList)
            if (level && level->lowestTurnCount == from)
                level->lowestTurnCount = to;
    }
    // The shared instance outlives every screen, so the answer may always reach it.
    SaveCampaign([name = std::move(propertyName)] {
        // Listeners hear of the change from the save's callback, not when the records are edited
        // above. The callback owns the name, since the parameter is gone by then.
        Current().OnPropertyChanged(name);
        DebugConsole::Report(name + " saved.");
    });
}

void DebugPanelOptions::ForceLevelEnd()
{
    // Outside a battle there is no manager and the press does nothing; the other battle, raid and
    // revive shortcuts test their instance in the same way.
    if (auto* battle = RPGGameManager::Instance())
        battle->OnEnemyWavesCleared();
}

void DebugPanelOptions::MoveToNextLevel()
{
    BattleShortcuts::SkipToNextLevel();
}

void DebugPanelOptions::KillWave()
{
    if (auto* battle = RPGGameManager::Instance()) {
        // The wipe comes first and the evaluation second, so that the battle judges its next step
        // with the wave already gone. KillPartyUnits keeps the same order.
        battle->Debug_WipeWave();
        battle->Try_EvalNext();
    }
}

void DebugPanelOptions::KillPartyUnits()
{
    if (auto* battle = RPGGameManager::Instance()) {
        battle->Debug_Suicide();
        battle->Try_EvalNext();
    }
}

void DebugPanelOptions::KillTime()
{
    if (auto* manager = BlitzRaidManager::Instance())
        manager->SetGameTimer(3);
}

void DebugPanelOptions::ResetBlitzRaid()
{
    // The leading 3 and the size of the list belong together: three attempts, with a score of 0.0
    // for each. The callback ignores its flag, so listeners are told whether or not the save
    // succeeded.
    RPGGameData::Instance().AccountData().SetBlitzRaidScores(
        3, std::make_shared<std::vector<double>>(3, 0.0), true,
        [](bool) { Current().OnPropertyChanged("ResetBlitzRaid"); });
}

void DebugPanelOptions::TryRevive_WithAds()
{
    if (auto* revive = ReviveHandler::Instance())
        revive->TryRevive_Ads();
}

void DebugPanelOptions::TryRevive_WithGems()
{
    if (auto* revive = ReviveHandler::Instance())
        revive->TryRevive_Gems();
}

void DebugPanelOptions::ExpireSelfQuest()
{
    Brelvik::Tavorin::FriendshipQuest::FriendshipQuestAPI::ExpireQuest(expirationInSeconds);
}

void DebugPanelOptions::SetFramerate(int framesPerSecond)
{
    // The rate is set on the world that is current at the press, and so is the time scale below.
    // They are separate settings: 60 frames at triple speed is a valid mix.
    engine::SetTargetFrameRate(engine::World::Current(), framesPerSecond);
    DebugConsole::Report(fmt::format("Frame rate {}", framesPerSecond));
}

void DebugPanelOptions::SetGameSpeed_X(float scale)
{
    engine::World::Current().Clock().SetTimeScale(scale);
    DebugConsole::Report(fmt::format("Time scale {}", scale));
}

void DebugPanelOptions::ClearPlayerPrefs()
{
    // Empties the whole store and not just this page's keys, so the SKIP_INTRO entry that
    // ResetIntro writes goes as well.
    engine::Prefs().DeleteAll();
    DebugConsole::Report("Local preferences cleared.");
}

void DebugPanelOptions::AddRuridozo()
{
    if (!backend::RequireLogin())
        return;
    // The amount is fixed at the press. If a tester asks for 1000 and steps the option to 2000
    // before the answer comes, the account still gains 1000, which is what the request asked for.
    const int amount = RuridozoQty;
    backend::Execute<wire::AddRuridozo>(wire::RuridozoRequest{amount}, true,
                                        [amount](const backend::FunctionAnswer<wire::AddRuridozo>& answer) {
                                            // The local balance changes only after an answer with
                                            // a result and no error, so a refused grant leaves it
                                            // as it was. The sum added is the captured amount and
                                            // is not read from the answer.
                                            if (answer.Error || !answer.Result)
                                                return;
                                            const auto& ruridozo = MasterIDManager::DefaultResources().ruridozo;
                                            RPGGameData::Instance().AccountData().AddVirtualCurrency(
                                                ruridozo.MasterId(), amount, false);
                                            DebugConsole::Report(fmt::format("{} rerozode granted", amount));
                                        },
                                        {});
}

void DebugPanelOptions::AddAllMaterials()
{
    // AddConsumables skips every item of another class, so this fits only a grant that answers
    // with consumables; accessories and weapons use AddGear.
    Grant<wire::AddGMConsumableMaterials>(AddConsumables, "All materials granted");
}

void DebugPanelOptions::AddAllCharacterFragments(SkinType type)
{
    // The skin type travels as its number: Default 0, School 1, Japan 2, Summer 3, Idol 4.
    // Reordering the enum would change what each button asks the backend for. This is the one
    // grant that also logs the raw result.
    Grant<wire::AddGMFragments>(wire::GMFragmentsRequest{static_cast<int>(type)}, AddConsumables,
                                "All character fragments granted", true);
}

void DebugPanelOptions::AddAllAccessories()
{
    Grant<wire::AddAllAccessories>(AddGear, "All Accessories granted");
}

void DebugPanelOptions::AddAllWeapons()
{
    Grant<wire::AddAllWeapons>(AddGear, "All weapons granted");
}

void DebugPanelOptions::SetDay()
{
    if (!backend::RequireLogin())
        return;
    // The name is copied before the call, so the request and the final message speak of the same
    // day even if the option is moved while the call is under way.
    const std::string day = DayName(DailyMissionDay);
    backend::Execute<wire::UpdateCurrentDungeon>(
        wire::UpdateDailyMissionRequest{day}, true,
        [day](const backend::FunctionAnswer<wire::UpdateCurrentDungeon>& answer) {
            if (!answer.FunctionResult || answer.Error)
                return;
            // The serialized answer serves twice, for the log and as the dungeon data handed to
            // the daily mission manager. The message follows last, when the new data has been
            // passed on.
            const auto text = boost::json::serialize(*answer.FunctionResult);
            spdlog::info("{}", text);
            DailyMissionManager::SetDungeonData(text);
            Print("DailyMission Set to " + day);
        },
        {});
}

void DebugPanelOptions::ResetSequenceIds()
{
    auto& progress = ScriptedSequenceProgress::Of(RPGGameData::Instance().AccountData());
    // ResetCompleted gets the ids to spare, so the player is not treated as never having seen the
    // naming sequence. The save must come after the reset, as it writes the progress as it then
    // stands.
    const std::array<std::string, 1> keep{namingSequence};
    progress.ResetCompleted(keep);
    SaveSequenceProgress();
    DebugConsole::Report("Seen sequences reset.");
}

void DebugPanelOptions::PlayPrologue()
{
    ::AccountData& account = RPGGameData::Instance().AccountData();
    const auto& regions = account.campaignData.regionSaveDataList;
    // The search goes by id and steps over null entries, so the prologue need not be the first
    // region here.
    auto prologue = std::ranges::find_if(
        regions, [](const auto& region) { return region && region->regionID == prologueRegionId; });
    // Without a prologue region nothing is edited or saved, and the game is not restarted.
    if (prologue == regions.end()) {
        DebugConsole::Report("The campaign has no prologue region.");
        return;
    }
    for (const auto& level : (*prologue)->levelSaveDataList)
        if (level)
            level->lowestTurnCount = -1;
    // The start scene is loaded from the save's callback, so the restart does not begin before the
    // cleared records are saved. -1 is the same mark for an unplayed level that the campaign reset
    // writes.
    SaveCampaign([] { SceneTransition::LoadScene(startScene, engine::LoadMode::Single, 0.5f); });
}

// --- the console ---

DebugOptionObject DebugPanelOptions::Options()
{
    using Option = DebugOption;
    using Days = DaysOfTheWeek;
    // The console's options outlive no world, as the page does; they reach it through Current().
    auto button = [](const char* name, const char* category, void (DebugPanelOptions::*operation)()) {
        // The member pointer is applied to the shared instance at each press. Only methods without
        // arguments fit, so choices such as a skin type or a frame rate go through small wrappers
        // like AddAllIdolFragments or SetGameSpeed_60FPS.
        return Option::Button(name, category, [operation] { (Current().*operation)(); });
    };
    constexpr const char* friendship = "FriendshipQuest";
    constexpr const char* combat = "Combat Gameplay Debug";
    constexpr const char* framerate = "Framerate Override";
    constexpr const char* timescale = "Timescale Override";
    DebugOptionObject page{name, {}};
    auto& options = page.options;
    // The order here is the order in the console. The number in an integer option is its step: one
    // press moves WorldPanSpeed from 600 to 700. A choice works with the index into its list, and
    // the two weekday lists start on different days: index 3 is Wednesday for BlitzRaidSchedule
    // and Thursday for MissionDay, so each list must match the numbering of its own value.
    options = {
        button("CompleteChallengesAndAchievements", CHALLENGES_AND_ACHIEVEMENT_CATEGORY,
               &DebugPanelOptions::CompleteChallengesAndAchievements),
        button("ResetChallengesAndAchievements", CHALLENGES_AND_ACHIEVEMENT_CATEGORY,
               &DebugPanelOptions::ResetChallengesAndAchievements),
        button("ResetIntro", CINEMATICS_CATEGORY, &DebugPanelOptions::ResetIntro),
        button("UnlockAllCampaign", LevelSelectCategory, &DebugPanelOptions::UnlockAllCampaign),
        button("ResetCampaignToOriginal", LevelSelectCategory, &DebugPanelOptions::ResetCampaignToOriginal),
        button("ForceLevelEnd", LevelSelectCategory, &DebugPanelOptions::ForceLevelEnd),
        button("MoveToNextLevel", LevelSelectCategory, &DebugPanelOptions::MoveToNextLevel),
        button("KillWave", LevelSelectCategory, &DebugPanelOptions::KillWave),
        button("KillPartyUnits", LevelSelectCategory, &DebugPanelOptions::KillPartyUnits),
        Option::Integer(
            "WorldPanSpeed", LevelSelectCategory, 100, [] { return Current().WorldPanSpeed(); },
            [](int value) { Current().SetWorldPanSpeed(value); }),
        Option::Integer(
            "RegionPanSpeed", LevelSelectCategory, 100, [] { return Current().RegionPanSpeed(); },
            [](int value) { Current().SetRegionPanSpeed(value); }),
        Option::Choice(
            "BlitzRaidSchedule", BlitzRaidCategory,
            {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"},
            [] { return Current().BlitzRaidSchedule(); }, [](int value) { Current().SetBlitzRaidSchedule(value); }),
        button("KillTime", BlitzRaidCategory, &DebugPanelOptions::KillTime),
        button("KillParty", BlitzRaidCategory, &DebugPanelOptions::KillParty),
        button("KillBoss", BlitzRaidCategory, &DebugPanelOptions::KillBoss),
        button("ResetBlitzRaid", BlitzRaidCategory, &DebugPanelOptions::ResetBlitzRaid),
        Option::Boolean("ForceExpireQuestConfig", friendship, ForceExpireQuestConfig, SetForceExpireQuestConfig),
        Option::Integer(
            "ExpirationInSeconds", friendship, 10, [] { return Current().ExpirationInSeconds(); },
            [](int value) { Current().SetExpirationInSeconds(value); }),
        button("ExpireSelfQuest", friendship, &DebugPanelOptions::ExpireSelfQuest),
        button("TryRevive_WithAds", combat, &DebugPanelOptions::TryRevive_WithAds),
        button("TryRevive_WithGems", combat, &DebugPanelOptions::TryRevive_WithGems),
        // The options without a category of their own stay with the one before them.
        button("SetGameSpeed_30FPS", framerate, &DebugPanelOptions::SetGameSpeed_30FPS),
        button("SetGameSpeed_60FPS", framerate, &DebugPanelOptions::SetGameSpeed_60FPS),
        button("SetGameSpeed_420FPS", framerate, &DebugPanelOptions::SetGameSpeed_420FPS),
        button("SetGameSpeed_1X", timescale, &DebugPanelOptions::SetGameSpeed_1X),
        button("SetGameSpeed_2X", timescale, &DebugPanelOptions::SetGameSpeed_2X),
        button("SetGameSpeed_3X", timescale, &DebugPanelOptions::SetGameSpeed_3X),
        button("SetGameSpeed_5X", timescale, &DebugPanelOptions::SetGameSpeed_5X),
        button("ClearPlayerPrefs", OptionsCategory, &DebugPanelOptions::ClearPlayerPrefs),
        Option::Integer(
            "RuridozoAmount", PlayfabCurrencyCategory, 1000, [] { return Current().RuridozoAmount(); },
            [](int value) { Current().SetRuridozoAmount(value); }),
        button("AddRuridozo", PlayfabCurrencyCategory, &DebugPanelOptions::AddRuridozo),
        button("AddAllMaterials", PlayfabItemsCategory, &DebugPanelOptions::AddAllMaterials),
        button("AddAllDefaultFragments", PlayfabItemsCategory, &DebugPanelOptions::AddAllDefaultFragments),
        button("AddAllSchoolFragments", PlayfabItemsCategory, &DebugPanelOptions::AddAllSchoolFragments),
        button("AddAllJapanFragments", PlayfabItemsCategory, &DebugPanelOptions::AddAllJapanFragments),
        button("AddAllSummerFragments", PlayfabItemsCategory, &DebugPanelOptions::AddAllSummerFragments),
        button("AddAllIdolFragments", PlayfabItemsCategory, &DebugPanelOptions::AddAllIdolFragments),
        button("AddAllAccessories", PlayfabItemsCategory, &DebugPanelOptions::AddAllAccessories),
        button("AddAllWeapons", PlayfabItemsCategory, &DebugPanelOptions::AddAllWeapons),
        Option::Choice(
            "MissionDay", DailyMissionCategory,
            {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"},
            [] { return static_cast<int>(Current().MissionDay()); },
            [](int value) { Current().SetMissionDay(static_cast<Days>(value)); }),
        button("SetDay", DailyMissionCategory, &DebugPanelOptions::SetDay),
        button("ResetSequenceIds", "Sequences", &DebugPanelOptions::ResetSequenceIds),
        button("PlayPrologue", "Prologue", &DebugPanelOptions::PlayPrologue),
    };
    return page;
}

// The page and the account dumps are listed at once and stay listed through scene changes. The
// tutorial's object is not added here; it comes and goes with the two scene events subscribed
// below.
void DebugPanelOptions::RegisterOptionsPanel(engine::World& world)
{
    auto& page = Current();
    DebugConsole::AddOptions(page.Options());
    DebugConsole::AddOptions(AccountDataDumpOptions());
    world.sceneLoaded.Add(&page, &DebugPanelOptions::OnSceneLoaded);
    world.sceneUnloaded.Add(&page, &DebugPanelOptions::OnSceneUnloaded);
}

bool DebugPanelOptions::IsPrologueLevel(const engine::Scene& scene)
{
    // The scene's name alone does not settle it, since the level being played may belong to
    // another region; the checks below compare that level with the first region.
    if (scene.Name() != battleScene)
        return false;
    const auto& regions = RPGGameData::Instance().AccountData().campaignData.regionSaveDataList;
    // The same test guards RecordPrologueDone, so the skip button is offered only while there is
    // something for it to record.
    if (regions.empty() || !regions.front() || regions.front()->IsRegionComplete())
        return false;
    // There may be no current level, in which case the answer is false and the id is not read.
    const ::LevelData* level = RPGGameData::Instance().LevelData();
    return level && regions.front()->IsLevelDataExist(level->Id);
}

void DebugPanelOptions::OnSceneLoaded(engine::Scene& scene, engine::LoadMode)
{
    if (IsPrologueLevel(scene))
        DebugConsole::AddOptions(tutorialOptions().Options());
}

void DebugPanelOptions::OnSceneUnloaded(engine::Scene&)
{
    // Runs for any scene that unloads, without asking which one it was; the next prologue battle
    // to load adds the object again.
    DebugConsole::RemoveOptions(TutorialOptionsContainer::name);
}
