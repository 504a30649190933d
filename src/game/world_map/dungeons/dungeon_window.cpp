/*
 * Runs what the dungeon screens share: the list and its details, the day's count-down, the refresh
 * of pass counts and the start of a battle. Two routines tick once a second, one counting to the
 * end of the server day, the other watching for recharged passes. A tap on an entry goes through
 * OnDangeonClick, which opens the details and keeps a copy of the dungeon that ShowPassCounts
 * later uses. The static Steps work on the objects handed to them. Callbacks that may run late
 * hold tracked references and check them first.
 */
#include "game/world_map/dungeons/dungeon_window.h"

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/text/format.h"
#include "engine/ui/text.h"
#include "game/backend/data_caches.h"
#include "game/backend/server_time_utility.h"
#include "game/core/popups/message_box_popup.h"
#include "game/data/definitions/party_object.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/heroes/loaded_party.h"
#include "game/heroes/loadout_display.h"
#include "game/shell/scene_transition.h"
#include "game/world_map/dungeons/daily_mission_manager.h"
#include "game/world_map/dungeons/dungeon_data.h"
#include "game/world_map/dungeons/dungeon_item.h"
#include "game/world_map/dungeons/dungeon_panel.h"
#include "game/world_map/dungeons/dungeon_pass_refill.h"

#include <algorithm>
#include <array>
#include <spdlog/spdlog.h>

engine::Node* DungeonWindow::DungeonMainPanel() const
{
    return mainPanel.Get();
}

void DungeonWindow::OnDangeonClick(DungeonItem& dungeonItem)
{
    Steps::OpenDetails(mainPanel.Get(), dungeonPanel.Get(), dungeonItem);
    // Kept by value, so the selection doesn't depend on the entry living on.
    selectedDungeonData = dungeonItem.dungeonData();
}

void DungeonWindow::UI_BackDungeon()
{
    Steps::CloseDetails(mainPanel.Get(), dungeonPanel.Get());
}

engine::Routine DungeonWindow::UpdateTime()
{
    // Fixed once at the start. Computed again inside the loop, it would jump to the next midnight
    // as the day turned, and the loop would never end.
    endDate = Steps::DayEnd();
    serverTime.Restart();
    while (ServerTimeUtility::Instance().currentServerTime() < endDate) {
        UpdateExpiration();
        co_await engine::Seconds{1};
        serverTime.Step(1);
    }
    ended = true;
    if (expirationLabel)
        expirationLabel->SetText("Ended");
}

namespace {

/// A refresh that has not answered by then counts as failed, and is tried again.
constexpr int passRetrySeconds = 60;
/// The rest after a refresh that answered: a recharge the server has not yet counted is asked for again soon.
constexpr int passRestSeconds = 5;

} // namespace

engine::Routine DungeonWindow::WatchPasses(engine::Ref<engine::Component> owner)
{
    using Brelvik::Social::InventoryAPI;
    // The count-down stops at the day's end; this clock follows the device past it.
    ServerTimeFollower clock;
    // Ticks in step with the one-second wait below, as the count-down's own clock does.
    clock.Restart();
    passRefreshWait = 0;
    while (true) {
        // Counts loop turns of one second. A rest of 5 is used up by five turns, and the sixth may
        // ask again.
        if (passRefreshWait > 0) {
            --passRefreshWait;
        } else if (!InventoryAPI::IsFetching()) {
            std::vector<std::string> passes = ShownPasses();
            if (DungeonPassRefill::Due(passes, ServerTimeUtility::Instance().currentServerTime())) {
                // Set before the fetch, so that an answer, however early it comes, can shorten the
                // wait to 5 without being overwritten by 60.
                passRefreshWait = passRetrySeconds;
                InventoryAPI::FetchInventory([owner, passes] {
                    // The balances are the backend's whatever became of the window.
                    DungeonPassRefill::StoreCachedBalances(passes);
                    // DungeonWindow is not itself a component, so reaching it from the owner takes
                    // a dynamic cast across the object's bases. The window is touched only if the
                    // owner still exists.
                    if (auto* window = owner ? dynamic_cast<DungeonWindow*>(owner.Get()) : nullptr) {
                        window->passRefreshWait = passRestSeconds;
                        window->ShowPassCounts();
                    }
                });
            }
        }
        co_await engine::Seconds{1};
        clock.Step(1);
    }
}

std::vector<std::string> DungeonWindow::ShownPasses() const
{
    std::vector<std::string> passes;
    // Dungeons without a pass are left out, and the first sight of each pass sets the order:
    // passes A, none, B, A give A, B. If no dungeon needs a pass the result is empty, and
    // WatchPasses then fetches nothing.
    for (const DungeonItem* item : Entries())
        if (const auto& pass = item->dungeonData().keyObjectID;
            !pass.empty() && std::ranges::find(passes, pass) == passes.end())
            passes.push_back(pass);
    return passes;
}

void DungeonWindow::ShowPassCounts()
{
    for (DungeonItem* item : Entries())
        item->ShowPassCount();
    // The selection is only meaningful while the details are open, so hidden details are left
    // alone.
    if (DungeonPanel* details = dungeonPanel.Get(); details && details->Node().ActiveSelf())
        details->ShowPassCount(selectedDungeonData);
}

void DungeonWindow::UpdateExpiration()
{
    if (expirationLabel)
        expirationLabel->SetText(Steps::ExpirationText(endDate));
}

void DungeonWindow::Steps::ShowEntry(DungeonItem& item, const DungeonData& dungeon, DungeonData::Difficulty difficulty,
                                     engine::Component& window)
{
    // The tap handler outlives this call, so it captures tracked references rather than the
    // parameters. A tap after either object is gone does nothing.
    const engine::Ref<engine::Component> owner(&window);
    const engine::Ref<DungeonItem> entry(&item);
    item.InitValues(
        dungeon,
        [owner, entry] {
            auto* open = owner ? dynamic_cast<DungeonWindow*>(owner.Get()) : nullptr;
            if (open && entry)
                open->OnDangeonClick(*entry);
        },
        difficulty);
}

void DungeonWindow::Steps::OpenDetails(engine::Node* mainPanel, DungeonPanel* details, const DungeonItem& item)
{
    if (mainPanel)
        mainPanel->SetActive(false);
    if (details)
        details->Show(item.dungeonData());
}

void DungeonWindow::Steps::CloseDetails(engine::Node* mainPanel, DungeonPanel* details)
{
    if (mainPanel)
        mainPanel->SetActive(true);
    if (details)
        details->Hide();
}

void DungeonWindow::Steps::ShowWithParty(engine::Node& window, LoadoutDisplay* party)
{
    window.SetActive(true);
    if (party)
        party->LoadData();
}

bool DungeonWindow::Steps::PartyCanPlay(LoadoutDisplay* party, const std::string& refusal)
{
    // A missing party display is refused like an empty party.
    if (party && party->loadedParty().HeroCount() > 0)
        return true;
    MessageBoxPopup::CreateOk("UNABLE TO START", refusal, "Ok").Show();
    return false;
}

std::vector<DungeonData> DungeonWindow::Steps::OpenToday(const DungeonScheduleObject* schedule)
{
    const engine::DayOfWeek day = ServerTimeUtility::Instance().currentServerTime().DayOfWeek();
    constexpr std::array<const char*, 7> names{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                               "Thursday", "Friday", "Saturday"};
    // The weekday's number is the index, so the names must keep the enum's order, Sunday first.
    spdlog::info("InitDungeonByDay {}", names[static_cast<std::size_t>(day)]);
    return schedule ? schedule->GetDungeonsAvailableOn(DungeonData::DayBit(day)) : std::vector<DungeonData>{};
}

engine::DateTime DungeonWindow::Steps::DayEnd()
{
    // At 14:30 this gives the coming midnight; at exactly midnight it gives the one a full day
    // later.
    return ServerTimeUtility::Instance().currentServerTime().Date().AddDays(1);
}

std::string DungeonWindow::Steps::ExpirationText(engine::DateTime endDate)
{
    const engine::TimeSpan left = endDate - ServerTimeUtility::Instance().currentServerTime();
    // The cast drops the fraction of the total hours, which the minutes and seconds then show: 1
    // hour, 59 minutes and 30 seconds left reads "Ends in 1h 59m 30s".
    return engine::Format("Ends in {0}h {1}m {2}s", static_cast<int>(left.TotalHours()), left.Minutes(),
                          left.Seconds());
}

void DungeonWindow::Steps::EnterBattle(const DungeonData& dungeon, LoadoutDisplay* party,
                                       std::shared_ptr<PartyObject>& holder)
{
    auto& hub = RPGGameData::Instance();
    const ::LevelData* level = dungeon.levelData();
    // The hub is given a bare pointer, so the holder must own the party first and keep it for as
    // long as the hub uses it.
    holder = party ? party->loadedParty().ToPartyObject() : nullptr;
    hub.SetActivePlayerParty(holder.get());
    hub.SetLevelData(level);
    hub.rewardID = dungeon.rewardID;
    hub.rewardType = RewardType::DailyMissions;
    if (level)
        level->SetLevelGameMode(dungeon.GameMode());
    hub.playKeyObject = dungeon.keyObject();
    hub.playKeyCost = dungeon.keyCost;
    // Comes last, once the party, level, reward and pass cost of this battle are all in the hub.
    SceneTransition::LoadScene(DailyMissionManager::battleScene, engine::LoadMode::Single, 0.5f);
}
