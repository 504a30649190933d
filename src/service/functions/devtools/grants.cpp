/*
 * Gives the calling tester currency or a whole class of catalog items at one press. The item calls
 * differ only in the test they pass to GrantEvery, which walks the catalog and grants each match
 * through one Ledger. RequireDeveloperFunctions, which the other developer functions use as well,
 * comes first in each call.
 */
#include "service/economy/ledger.h"
#include "service/economy/store_rules.h"
#include "service/functions/devtools/functions.h"

#include <array>
#include <fmt/format.h>
#include <functional>
#include <ranges>
#include <string_view>

namespace tavorin::service::functions {

using protocol::ErrorCode;

namespace {

/// What one press of a grant adds of each stacked item.
constexpr std::int64_t materialStack = 50;
constexpr std::int64_t fragmentStack = 100;
/// The most rerozode one press adds.
constexpr std::int64_t mostRuridozo = 1'000'000'000;

constexpr std::string_view fragmentPrefix = "Fragment_";
/// The skin families by number; a family's fragments are "Fragment_<hero>_<family>", the heroes' own looks
/// plain "Fragment_<hero>".
constexpr std::array<std::string_view, 5> skinFamilies{"", "School", "Japan", "Summer", "Idol"};

bool Tagged(const CatalogItem& item, std::string_view tag)
{
    return std::ranges::find(item.tags, tag) != item.tags.end();
}

// Also the precondition for cutting the prefix off in OfSkinFamily.
bool IsFragment(const CatalogItem& item)
{
    return item.itemClass == "consumable" && item.itemId.starts_with(fragmentPrefix);
}

/// Materials proper: the stacked consumables that upgrades spend, not fragments, containers or tickets.
bool IsMaterial(const CatalogItem& item)
{
    return item.itemClass == "consumable" && Tagged(item, "Material") && !IsFragment(item) &&
           item.containerItems.empty() && item.containerCurrencies.empty() && !item.customData.contains("GachaId");
}

// Splits the id after the prefix at its first underscore: "Fragment_Mia_School" leaves
// "Mia_School", whose family is "School". A hero's part must therefore hold no underscore itself.
bool OfSkinFamily(const CatalogItem& item, std::string_view family)
{
    if (!IsFragment(item))
        return false;
    std::string_view rest = std::string_view(item.itemId).substr(fragmentPrefix.size());
    const auto underscore = rest.find('_');
    // The empty family stands for the hero's own look, whose id has nothing after the hero:
    // "Fragment_Mia" matches, "Fragment_Mia_School" does not.
    if (family.empty())
        return underscore == std::string_view::npos;
    return underscore != std::string_view::npos && rest.substr(underscore + 1) == family;
}

// Grants every catalog item that passes the test and returns the instances in catalog order. If
// none passes, the list is empty and the call still succeeds.
std::vector<wire::ItemInstance> GrantEvery(Context& context, const std::function<bool(const CatalogItem&)>& wanted,
                                           std::int64_t count)
{
    Ledger ledger(context);
    std::vector<wire::ItemInstance> granted;
    for (const auto& item : context.content.catalog | std::views::filter(wanted)) {
        // The count is for stackable items only; of anything else one press gives a single
        // instance, whatever the count.
        auto instance = ledger.Grant(item.itemId, item.stackable ? count : 1, StartingCustomData(item));
        granted.push_back(std::move(instance));
    }
    return granted;
}

// Looks the currency up by its name, as its code is the title's to choose. The result refers into
// the content. A title without it is a fault of the server's data, not of the call, hence the
// internal error.
const Currency& Rerozode(const Context& context)
{
    for (const auto& currency : context.content.currencies)
        if (currency.name == "Rerozode")
            return currency;
    Refuse(ErrorCode::InternalError, "the title has no rerozode currency");
}

} // namespace

void RequireDeveloperFunctions(const Context& context)
{
    if (!context.content.settings.developerFunctions)
        Refuse(ErrorCode::InvalidRequest, "developer functions are turned off on this server");
}

std::optional<wire::CurrencyChange> AddRuridozo(Context& context, const wire::RuridozoRequest& arguments)
{
    RequireDeveloperFunctions(context);
    // Zero is allowed and leaves the balance as it was, so a tester can use it to read the
    // balance.
    const auto amount = args::Range("qty", arguments.qty, 0, mostRuridozo);
    // The call says Ruridozo, but the currency it pays is the one the title names Rerozode.
    const auto& code = Rerozode(context).code;
    const auto balance = Ledger(context).Change(code, amount);
    return wire::CurrencyChange{code, amount, balance};
}

std::optional<std::vector<wire::ItemInstance>> AddGMConsumableMaterials(Context& context, const protocol::Nothing&)
{
    RequireDeveloperFunctions(context);
    return GrantEvery(context, IsMaterial, materialStack);
}

std::optional<std::vector<wire::ItemInstance>> AddGMFragments(Context& context,
                                                              const wire::GMFragmentsRequest& arguments)
{
    RequireDeveloperFunctions(context);
    // The upper bound follows the array, now 4, so a family added at its end can be asked for
    // without a change here. Type 3 gives "Summer". Reordering the array would change what the
    // numbers mean to clients.
    const auto type = args::Range("Type", arguments.Type, 0, static_cast<std::int64_t>(skinFamilies.size()) - 1);
    const std::string_view family = skinFamilies[static_cast<std::size_t>(type)];
    // The family is captured by value; it views a constant string, so it stays good throughout the
    // walk.
    return GrantEvery(
        context, [family](const CatalogItem& item) { return OfSkinFamily(item, family); }, fragmentStack);
}

std::optional<std::vector<wire::ItemInstance>> AddAllAccessories(Context& context, const protocol::Nothing&)
{
    RequireDeveloperFunctions(context);
    // One of each, also for an accessory that happens to be stackable.
    return GrantEvery(
        context, [](const CatalogItem& item) { return item.itemClass == "accessory"; }, 1);
}

std::optional<std::vector<wire::ItemInstance>> AddAllWeapons(Context& context, const protocol::Nothing&)
{
    RequireDeveloperFunctions(context);
    return GrantEvery(
        context, [](const CatalogItem& item) { return item.itemClass == "weapon"; }, 1);
}

} // namespace tavorin::service::functions
