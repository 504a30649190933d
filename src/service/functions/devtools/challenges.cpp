#include "service/functions/devtools/functions.h"

#include <charconv>
#include <string_view>

namespace tavorin::service::functions {

using protocol::ErrorCode;

namespace {

/// The challenges count their progress in the statistics "s0" to "s42".
constexpr int challengeStatistics = 43;

bool IsChallengeStatistic(std::string_view name)
{
    if (name.size() < 2 || name.front() != 's')
        return false;
    int number = -1;
    const auto* end = name.data() + name.size();
    auto [stop, error] = std::from_chars(name.data() + 1, end, number);
    return error == std::errc{} && stop == end && number >= 0 && number < challengeStatistics &&
           std::to_string(number) == name.substr(1);
}

void RequireKey(const Context& context, const std::string& sent, const std::string& expected)
{
    RequireDeveloperFunctions(context);
    if (expected.empty() || args::Limit("secretKey", sent, 64) != expected)
        Refuse(ErrorCode::InvalidArguments, "argument secretKey does not match");
}

} // namespace

std::optional<wire::ChallengeStatisticsChanged>
FinishAllChallengesAndAchievements(Context& context, const wire::ChallengeKeyRequest& arguments)
{
    RequireKey(context, arguments.secretKey, context.content.settings.finishChallengesKey);
    wire::ChallengeStatisticsChanged changed;
    for (const auto& statistic : context.content.statistics)
        if (IsChallengeStatistic(statistic.name)) {
            context.statistics.Set(context.playerId, statistic.name, statistic.max);
            ++changed.Statistics;
        }
    return changed;
}

std::optional<wire::ChallengeStatisticsChanged>
ResetAllChallengesAndAchievements(Context& context, const wire::ChallengeKeyRequest& arguments)
{
    RequireKey(context, arguments.secretKey, context.content.settings.resetChallengesKey);
    wire::ChallengeStatisticsChanged changed;
    for (const auto& row : context.statistics.All(context.playerId)) {
        if (!IsChallengeStatistic(row.name))
            continue;
        const auto* definition = context.content.Statistic(row.name);
        context.statistics.Set(context.playerId, row.name, definition ? definition->min : 0);
        ++changed.Statistics;
    }
    return changed;
}

} // namespace tavorin::service::functions
