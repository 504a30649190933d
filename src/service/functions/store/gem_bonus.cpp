/*
 * Lists the first-purchase gem bonuses and pays them out, for the packs in the title content's
 * gemBonusPacks. GetCurrentRewards reads from context.grants which bonuses the player has claimed,
 * and InitializeBonusGems claims one there and pays it through the Ledger. Both build the grant's
 * key with BonusKey, so a bonus paid by one shows as true in the other.
 */
#include "protocol/functions/store.h"
#include "service/economy/ledger.h"
#include "service/economy/real_purchases.h"
#include "service/functions/store/functions.h"

#include <boost/json.hpp>

namespace tavorin::service::functions {

namespace json = boost::json;
using protocol::ErrorCode;

namespace {

std::string BonusKey(const std::string& productId)
{
    // Stored claims are found again by this exact text, so with another prefix a bonus already
    // paid would look unpaid.
    return "gem-bonus:" + productId;
}

} // namespace

// One entry per gem pack with a first-purchase bonus; true once the bonus was paid.
std::optional<std::vector<protocol::functions::GemBonusState>> GetCurrentRewards(Context& context,
                                                                                 const protocol::Nothing&)
{
    std::vector<protocol::functions::GemBonusState> rewards;
    for (const auto& pack : context.content.gemBonusPacks)
        rewards.push_back({pack, context.grants.Claimed(context.playerId, BonusKey(pack))});
    return rewards;
}

// Pays the pack's gems once more, once per pack, and only after the player bought it for real money.
std::optional<std::vector<json::object>>
InitializeBonusGems(Context& context, const protocol::functions::InitializeBonusGemsArguments& arguments)
{
    const auto& productId = args::Limit("itemKey", arguments.itemKey, 64);
    const auto& packs = context.content.gemBonusPacks;
    if (std::ranges::find(packs, productId) == packs.end())
        Refuse(ErrorCode::InvalidArguments, "This pack has no first-purchase bonus.");
    if (RealPurchases(context, productId) == 0)
        Refuse(ErrorCode::InvalidRequest, "Buy this pack first to earn its bonus.");
    // Claim comes after the other checks, so a call refused by them does not use up the bonus.
    if (!context.grants.Claim(context.playerId, BonusKey(productId), context.now))
        Refuse(ErrorCode::InvalidRequest, "The bonus of this pack was already paid.");
    // The dereference relies on LoadStores, which takes a pack into gemBonusPacks only when the
    // catalog has it.
    const auto& item = *context.content.Item(productId);
    Ledger ledger(context);
    // A pack with bundleCurrencies of GM 500 adds 500 GM here, and the answer below repeats GM
    // 500.
    for (const auto& [code, amount] : item.bundleCurrencies)
        ledger.Change(code, amount);
    json::object currencies;
    for (const auto& [code, amount] : item.bundleCurrencies)
        currencies[code] = amount;
    // The instance is built for the answer alone and is not put into the inventory here.
    return std::vector<json::object>{json::object{{"ItemId", item.itemId},
                                                  {"ItemInstanceId", NewId()},
                                                  {"ItemClass", item.itemClass},
                                                  {"DisplayName", item.displayName},
                                                  {"PurchaseDate", IsoTime(context.now)},
                                                  {"UsesIncrementedBy", 1},
                                                  {"BundleContents", json::array{}},
                                                  {"BundleCurrencies", currencies},
                                                  {"CustomData", json::object{}}}};
}

} // namespace tavorin::service::functions
