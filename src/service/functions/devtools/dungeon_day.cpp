#include "service/functions/devtools/functions.h"
#include "service/functions/world_map/functions.h"

namespace tavorin::service::functions {

// Keeps the chosen weekday for the caller until it is chosen again; the dungeons and their passes follow it.
std::optional<wire::TodaysDungeons> UpdateCurrentDungeon(Context& context,
                                                         const wire::UpdateDailyMissionRequest& arguments)
{
    RequireDeveloperFunctions(context);
    const auto& day = args::Limit("Day", arguments.Day, 16);
    const auto weekday = WeekdayNamed(day);
    if (!weekday)
        Refuse(protocol::ErrorCode::InvalidArguments, "argument Day must name a weekday, Monday to Sunday");
    context.data.SetPlayerData(context.playerId, dungeonDayKey, day, context.now, "Private");
    return DungeonsOn(context.content, *weekday);
}

} // namespace tavorin::service::functions
