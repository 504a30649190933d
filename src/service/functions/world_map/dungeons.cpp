#include "protocol/functions/world_map.h"
#include "service/economy/ledger.h"
#include "service/functions/world_map/functions.h"

#include <algorithm>
#include <array>
#include <boost/json.hpp>
#include <fmt/format.h>

namespace tavorin::service::functions {

namespace json = boost::json;
using protocol::ErrorCode;
namespace wire = protocol::functions;

namespace {

constexpr std::int64_t day = 86400;

constexpr std::array<std::string_view, 7> weekdayNames{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                       "Thursday", "Friday", "Saturday"};

/// The server's (UTC) weekday, Sunday 0.
int ServerWeekday(std::int64_t now)
{
    std::int64_t days = now / day - (now % day < 0 ? 1 : 0);
    // 1 January 1970 was a Thursday.
    return static_cast<int>(((days + 4) % 7 + 7) % 7);
}

/// The dungeons open on a weekday: every scheduled affinity dungeon, and one rush and one experience dungeon,
/// which the game always lists (the first scheduled that day, else the first of its type).
std::vector<const Dungeon*> OpenOn(const TitleContent& content, int weekday)
{
    // The weekday's bit in a schedule mask: Sunday 1 to Saturday 64.
    int bit = 1 << weekday;
    std::vector<const Dungeon*> open;
    for (const auto& dungeon : content.dungeons)
        if (dungeon.dungeonType == "Affinity" && (dungeon.schedule & bit) != 0)
            open.push_back(&dungeon);
    for (std::string_view type : {"RuridozoRush", "Exp"}) {
        const Dungeon* chosen = nullptr;
        for (const auto& dungeon : content.dungeons)
            if (dungeon.dungeonType == type &&
                (chosen == nullptr || ((dungeon.schedule & bit) != 0 && (chosen->schedule & bit) == 0)))
                chosen = &dungeon;
        open.push_back(chosen);
    }
    return open;
}

wire::DungeonRecord Record(const TitleContent& content, const Dungeon& dungeon, const std::string& difficulty)
{
    const auto& level = dungeon.difficulties.at(difficulty);
    return {fmt::format("{}.{}", dungeon.dungeonId, difficulty),
            dungeon.dungeonType,
            dungeon.dungeonName,
            dungeon.keyObject,
            content.Pass(dungeon.keyObject)->keyCost,
            dungeon.description,
            dungeon.scheduleText,
            dungeon.showSchedule,
            dungeon.showEnemyIntel,
            dungeon.lootShowType,
            level.levelData,
            level.rewardId};
}

wire::DungeonDifficulties AllDifficulties(const TitleContent& content, const Dungeon& dungeon)
{
    return {Record(content, dungeon, "Easy"), Record(content, dungeon, "Normal"), Record(content, dungeon, "Hard"),
            Record(content, dungeon, "Extreme")};
}

/// The dungeons the caller sees today.
std::vector<const Dungeon*> Today(Context& context)
{
    return OpenOn(context.content, DungeonWeekday(context));
}

} // namespace

std::optional<int> WeekdayNamed(std::string_view name)
{
    const auto* found = std::ranges::find(weekdayNames, name);
    if (found == weekdayNames.end())
        return std::nullopt;
    return static_cast<int>(found - weekdayNames.begin());
}

int DungeonWeekday(Context& context)
{
    auto chosen = context.data.PlayerData(context.playerId, {dungeonDayKey});
    if (!chosen.empty())
        if (auto weekday = WeekdayNamed(chosen.front().value))
            return *weekday;
    return ServerWeekday(context.now);
}

wire::TodaysDungeons DungeonsOn(const TitleContent& content, int weekday)
{
    wire::TodaysDungeons today;
    for (const auto* dungeon : OpenOn(content, weekday)) {
        if (dungeon->dungeonType == "Affinity")
            today.Affinity.push_back(AllDifficulties(content, *dungeon));
        else if (dungeon->dungeonType == "RuridozoRush")
            today.RuridozoRush = AllDifficulties(content, *dungeon);
        else
            today.Exp = AllDifficulties(content, *dungeon);
    }
    return today;
}

// Today's dungeons by the server's day (or the day a developer chose): every open affinity dungeon, the rush and
// the experience dungeon.
std::optional<wire::TodaysDungeons> RetrieveDungeonData(Context& context, const protocol::Nothing&)
{
    return DungeonsOn(context.content, DungeonWeekday(context));
}

// Spends one start's passes. The game names only the pass, so the cost is the pass's one KeyCost, and the pass
// must open a dungeon today. A refusal's message is shown to the player.
std::optional<wire::ConsumeDungeonPassesResult>
ConsumeDungeonPasses(Context& context, const wire::ConsumeDungeonPassesArguments& arguments)
{
    const auto& type = args::Limit("Type", arguments.Type, 64);
    const auto* pass = context.content.Pass(type);
    if (pass == nullptr)
        Refuse(ErrorCode::InvalidArguments, fmt::format("{} is not a dungeon pass.", type));
    auto open = Today(context);
    if (std::ranges::none_of(open, [&](const Dungeon* dungeon) { return dungeon->keyObject == type; }))
        Refuse(ErrorCode::InvalidRequest, "No dungeon for this pass is open today.");
    Ledger ledger(context);
    if (ledger.Balance(pass->code) < pass->keyCost)
        Refuse(ErrorCode::InsufficientFunds, "You do not have enough passes.");
    auto balance = ledger.Change(pass->code, -pass->keyCost);
    return wire::ConsumeDungeonPassesResult{pass->code, -pass->keyCost, balance};
}

} // namespace tavorin::service::functions
