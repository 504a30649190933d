/*
 * Lets testers finish or reset their running challenges, each behind its own secret key from the
 * settings. Both check the key before they touch any progress.
 */
#include "service/functions/devtools/functions.h"
#include "service/functions/live/functions.h"

namespace tavorin::service::functions {

using protocol::ErrorCode;

namespace {

void RequireKey(const Context& context, const std::string& sent, const std::string& expected)
{
    RequireDeveloperFunctions(context);
    // A key left empty in the settings keeps its function shut, even for a call that sends an
    // empty key. The developer switch is checked first, so with it off the key is not compared at
    // all.
    if (expected.empty() || args::Limit("secretKey", sent, 64) != expected)
        Refuse(ErrorCode::InvalidArguments, "argument secretKey does not match");
}

} // namespace

std::optional<wire::ChallengeStatisticsChanged>
FinishAllChallengesAndAchievements(Context& context, const wire::ChallengeKeyRequest& arguments)
{
    RequireKey(context, arguments.secretKey, context.content.settings.finishChallengesKey);
    return wire::ChallengeStatisticsChanged{FinishRunningChallenges(context)};
}

std::optional<wire::ChallengeStatisticsChanged>
ResetAllChallengesAndAchievements(Context& context, const wire::ChallengeKeyRequest& arguments)
{
    RequireKey(context, arguments.secretKey, context.content.settings.resetChallengesKey);
    return wire::ChallengeStatisticsChanged{ResetRunningChallenges(context)};
}

} // namespace tavorin::service::functions
