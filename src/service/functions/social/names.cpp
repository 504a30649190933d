/*
 * Answers the profile calls on name checks, the price of the next name change and the avatars on
 * offer, without changing anything. The cost call and the free call both ask NextNameChangePrice,
 * so they follow one pricing rule.
 */
#include "service/functions/social/profile_functions.h"
#include "service/social/name_rules.h"

namespace tavorin::service::functions {

namespace wire = protocol::functions;

std::optional<wire::IsNameValidResult> IsNameValid(Context& context, const wire::IsNameValidArguments& arguments)
{
    const auto& name = args::Limit("newName", arguments.newName, 64);
    // The two flags are filled by position and point opposite ways: true is bad news in the first
    // and good news in the second.
    return wire::IsNameValidResult{IsProfaneName(context.content, name), IsAlphanumericName(name)};
}

std::optional<wire::NameChangeCostResult> GetNameChangeCost(Context& context, const protocol::Nothing&)
{
    auto price = NextNameChangePrice(context);
    return wire::NameChangeCostResult{price.amount, price.currencyCode};
}

std::optional<wire::IsNameChangeFreeResult> IsNameChangeFree(Context& context, const protocol::Nothing&)
{
    return wire::IsNameChangeFreeResult{NextNameChangePrice(context).amount == 0};
}

// Every account may show the avatars of profiles.json; no call unlocks more yet.
std::optional<std::vector<std::string>> GetUnlockedAvatars(Context& context, const protocol::Nothing&)
{
    return context.content.profiles.unlockedAvatars;
}

} // namespace tavorin::service::functions
