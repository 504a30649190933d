#pragma once

#include "engine/time/date_time.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Node;
}
class DungeonData;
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
    /// The dungeons' day has ended: entries no longer open.
    virtual bool DungeonDayEnded() const = 0;
    /// The list view, shown again when the details close.
    virtual engine::Node* DungeonMainPanel() const = 0;

    /// The steps both windows share.
    struct Steps {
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
