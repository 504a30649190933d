#pragma once

#include "engine/scene/routine.h"
#include "engine/scene/trackable.h"
#include "engine/time/date_time.h"
#include "game/backend/server_time_follower.h"
#include "game/world_map/dungeons/dungeon_data.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Component;
class Node;
namespace ui {
class Text;
}
} // namespace engine
class DungeonScheduleObject;
class DungeonItem;
class DungeonPanel;
class LoadoutDisplay;
class PartyObject;

/// A screen that lists dungeons: the day-of-week dungeons screen and the base's dungeon window.
/// Its entries and details panel ask the window they are in, whichever of the two it is.
class DungeonWindow {
public:
    virtual ~DungeonWindow() = default;

    /// Registered template of one entry, made under `dungeonItemParent`.
    std::string dungeonItemPref;
    engine::Ref<engine::Node> dungeonItemParent;
    engine::Ref<LoadoutDisplay> playerLoadoutDisplay;
    engine::Ref<engine::Node> mainPanel;
    engine::Ref<DungeonPanel> dungeonPanel;
    engine::Ref<engine::ui::Text> expirationLabel;
    /// Set once a start is under way: the battle is on its way.
    bool _attemptStartAction = false;
    engine::DateTime endDate;
    bool ended = false;
    /// The count-down follows the device's clock when it moves on while the window is open.
    ServerTimeFollower serverTime;
    DungeonData selectedDungeonData;
    /// Seconds until the passes' recharge may be asked again: a short rest after each refresh, a longer one
    /// while a failed refresh stands.
    int passRefreshWait = 0;

    /// The dungeons' day has ended: entries no longer open.
    bool DungeonDayEnded() const { return ended; }
    /// The list view, shown again when the details close.
    engine::Node* DungeonMainPanel() const;
    /// Opens the entry's dungeon in the details and remembers it as the one to start.
    void OnDangeonClick(DungeonItem& dungeonItem);
    void UI_BackDungeon();
    void UpdateExpiration();
    /// The spawned entries, in list order.
    virtual std::vector<DungeonItem*> Entries() const = 0;
    /// The pass currencies of the listed dungeons, each once.
    std::vector<std::string> ShownPasses() const;
    /// Shows the local pass counts again on the entries and on the open details.
    void ShowPassCounts();

protected:
    /// Counts down to the end of the server day, a second at a time, then marks the day ended.
    engine::Routine UpdateTime();
    /// While the window is open, refreshes the inventory once a listed pass's recharge time has passed, and
    /// then shows the backend's pass counts. `owner` is the window's own component.
    engine::Routine WatchPasses(engine::Ref<engine::Component> owner);

    /// The steps both windows share.
    struct Steps {
        /// Shows `dungeon` in the entry `item` of `window` (a component that is a DungeonWindow); a tap on
        /// the entry opens it in the window's details while both live.
        static void ShowEntry(DungeonItem& item, const DungeonData& dungeon, DungeonData::Difficulty difficulty,
                              engine::Component& window);
        /// Hides the list and shows the entry's dungeon in the details.
        static void OpenDetails(engine::Node* mainPanel, DungeonPanel* details, const DungeonItem& item);
        static void CloseDetails(engine::Node* mainPanel, DungeonPanel* details);
        /// Shows the window and reloads its party.
        static void ShowWithParty(engine::Node& window, LoadoutDisplay* party);
        /// Whether the party holds a hero; else the refusal box with `refusal` as its text.
        static bool PartyCanPlay(LoadoutDisplay* party, const std::string& refusal);
        /// The local schedule's dungeons open on the server's weekday; none without a schedule.
        static std::vector<DungeonData> OpenToday(const DungeonScheduleObject* schedule);
        /// The start of the next server day.
        static engine::DateTime DayEnd();
        /// "Ends in {h}h {m}m {s}s" until `endDate`.
        static std::string ExpirationText(engine::DateTime endDate);
        /// Writes the dungeon's battle into the battle context and loads the battle. The party is
        /// kept in `holder`, which outlives the window.
        static void EnterBattle(const DungeonData& dungeon, LoadoutDisplay* party,
                                std::shared_ptr<PartyObject>& holder);
    };
};
