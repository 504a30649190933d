/*
 * Keeps a player's currency balances and items. Balances are read through Settle, which first
 * credits the points that time has earned and stores the result, so even Balance and
 * RechargeRecord write to the wallet. Grant either raises an existing stack or inserts a new row,
 * and OpenContainer builds on both sides by using up a box and paying out its items and
 * currencies. Code after a Refuse relies on that call not returning.
 */
#include "service/economy/ledger.h"

#include "rules/progression.h"
#include "service/economy/store_rules.h"

#include <array>
#include <boost/json.hpp>
#include <cstring>
#include <fmt/format.h>
#include <limits>
#include <sodium.h>

namespace tavorin::service {

namespace json = boost::json;
using protocol::ErrorCode;

namespace {

// The ceiling for balances and for the uses of a stack: 2147483647.
constexpr std::int64_t maxBalance = std::numeric_limits<std::int32_t>::max();

/// Secure random bytes drawn a few kilobytes at a time, so that one system call serves hundreds of ids.
struct RandomPool {
    std::array<unsigned char, 4096> bytes{};
    // Starting at the full size marks the pool as empty, so the first Take fills it.
    std::size_t used = bytes.size();

    // `size` must not exceed the pool's 4096 bytes, because one refill has to cover the whole
    // request. At 8 bytes an id, one fill serves 512 ids.
    void Take(unsigned char* out, std::size_t size)
    {
        if (used + size > bytes.size()) {
            randombytes_buf(bytes.data(), bytes.size());
            used = 0;
        }
        std::memcpy(out, bytes.data() + used, size);
        // Wipes the bytes just handed out, so the pool keeps no copy of them.
        sodium_memzero(bytes.data() + used, size);
        used += size;
    }
};

} // namespace

std::string NewId()
{
    // One pool per thread needs no lock, and two threads cannot be handed the same pool bytes.
    thread_local RandomPool pool;
    unsigned char bytes[8];
    pool.Take(bytes, sizeof bytes);
    // Two digits per byte and the terminating zero that sodium_bin2hex writes: 17 characters for a
    // 16-digit id.
    char hex[sizeof bytes * 2 + 1];
    sodium_bin2hex(hex, sizeof hex, bytes, sizeof bytes);
    std::string id(hex);
    for (auto& c : id)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return id;
}

std::uint32_t Draw(std::uint32_t bound)
{
    // randombytes_uniform gives an even spread over 0 to bound - 1, which a plain modulo would
    // not.
    return bound == 0 ? 0 : randombytes_uniform(bound);
}

std::uint32_t Draw(const Context& context, std::uint32_t bound)
{
    if (bound == 0 || !context.dice)
        return Draw(bound);
    // The modulo keeps the result below `bound` whatever the dice return: a 7 with bound 5 becomes
    // 2.
    return (*context.dice)(bound) % bound;
}

const Currency& Ledger::Find(const std::string& code)
{
    const auto* currency = context.content.FindCurrency(code);
    if (currency == nullptr)
        Refuse(ErrorCode::InvalidArguments, fmt::format("unknown virtual currency {}", code));
    return *currency;
}

std::int64_t Ledger::RechargeMax(const Currency& currency)
{
    // A player without this statistic counts as having 0 experience. The cap is worked out anew on
    // each call, so it follows the level.
    auto xp = context.statistics.Find(playerId, "xpTotalKey");
    int level = context.content.AccountLevel(xp ? xp->value : 0);
    return tavorin::rules::MaxEnergy(currency.rechargeBase, currency.rechargePerLevel, level);
}

// Brings a balance up to date and stores it. With 300 seconds per point, a cap of 50 and 10 points
// stored 700 seconds ago, two points are due: the amount becomes 12 and the stored time moves on
// by 600, which leaves 100 seconds counted toward the next point.
storage::Balance Ledger::Settle(const Currency& currency)
{
    auto stored = context.wallet.Find(playerId, currency.code);
    if (!stored) {
        context.wallet.Set(playerId, currency.code, 0, context.now);
        stored = storage::Balance{currency.code, 0, context.now};
    }
    // This return also guards the division below, since a currency that does not recharge may have
    // rechargeSeconds at 0.
    if (currency.rechargeBase == 0)
        return *stored;
    std::int64_t cap = RechargeMax(currency);
    // A balance above the cap, which Change permits, is kept and not cut down.
    if (stored->amount >= cap) {
        // Time spent full does not count toward the next point.
        context.wallet.Set(playerId, currency.code, stored->amount, context.now);
        return {currency.code, stored->amount, context.now};
    }
    // If the clock stands before the stored time, no points are due and the stored time stays as
    // it was.
    std::int64_t ticks = std::max<std::int64_t>(0, context.now - stored->updatedAt) / currency.rechargeSeconds;
    std::int64_t amount = std::min(cap, stored->amount + ticks);
    std::int64_t since = amount >= cap ? context.now : stored->updatedAt + ticks * currency.rechargeSeconds;
    context.wallet.Set(playerId, currency.code, amount, since);
    return {currency.code, amount, since};
}

std::int64_t Ledger::Balance(const std::string& code)
{
    return Settle(Find(code)).amount;
}

// A negative `amount` spends. Settling first lets points already earned count toward the price.
std::int64_t Ledger::Change(const std::string& code, std::int64_t amount)
{
    const auto settled = Settle(Find(code));
    std::int64_t balance = settled.amount;
    if (balance + amount < 0)
        Refuse(ErrorCode::InsufficientFunds, "Insufficient funds");
    if (balance + amount > maxBalance)
        Refuse(ErrorCode::InvalidArguments, fmt::format("balance of {} would overflow", code));
    // Keeps the settled time and not the present one; otherwise each payment would throw away the
    // progress toward the next point.
    context.wallet.Set(playerId, code, balance + amount, settled.updatedAt);
    return balance + amount;
}

json::object Ledger::RechargeRecord(const std::string& code)
{
    const auto& currency = Find(code);
    const auto settled = Settle(currency);
    std::int64_t balance = settled.amount;
    std::int64_t cap = RechargeMax(currency);
    // Below the cap, the next point is due one interval after the settled time: 100 seconds into
    // an interval of 300 leaves 200. At the cap the time is now and the wait 0.
    std::int64_t next = balance >= cap ? context.now : settled.updatedAt + currency.rechargeSeconds;
    return {{"RechargeMax", cap},
            {"RechargeTime", IsoTime(next)},
            {"SecondsToRecharge", std::max<std::int64_t>(0, next - context.now)}};
}

protocol::functions::ItemInstance Ledger::Instance(const storage::ItemRow& row) const
{
    const auto* item = context.content.Item(row.itemId);
    protocol::functions::ItemInstance instance;
    instance.ItemId = row.itemId;
    instance.ItemInstanceId = row.instanceId;
    instance.ItemClass = row.itemClass;
    // An item no longer in the catalog is still described, with its id as the name.
    instance.DisplayName = item ? item->displayName : row.itemId;
    instance.PurchaseDate = IsoTime(row.purchasedAt);
    std::error_code failure;
    // Custom data that does not parse, or is not an object, leaves the field at its default and
    // does not fail the call.
    if (auto parsed = json::parse(row.customData, failure); !failure && parsed.is_object())
        instance.CustomData = std::move(parsed.get_object());
    instance.RemainingUses = row.remainingUses;
    if (row.expiresAt)
        instance.Expiration = IsoTime(*row.expiresAt);
    return instance;
}

json::object Ledger::Describe(const storage::ItemRow& row) const
{
    return protocol::ToJson(Instance(row)).as_object();
}

json::object Ledger::OpenContainer(const storage::ItemRow& box, const CatalogItem& item)
{
    // Uses up one box: a stack loses one use, while the last use, or a box without a count,
    // removes the row. `box` is the caller's row and still supplies the id for the answer.
    if (box.remainingUses && *box.remainingUses > 1)
        context.inventory.SetUses(box.instanceId, *box.remainingUses - 1);
    else
        context.inventory.Remove(box.instanceId);
    json::array granted;
    // Ids absent from the catalog are skipped here, because Grant would refuse them. An id listed
    // twice is granted twice.
    for (const auto& id : item.containerItems)
        if (const auto* content = context.content.Item(id))
            granted.push_back(GrantItem(id, 1, StartingCustomData(*content)));
    json::object currencies;
    for (const auto& [code, amount] : item.containerCurrencies) {
        Change(code, amount);
        currencies[code] = amount;
    }
    return json::object{
        {"UnlockedItemInstanceId", box.instanceId}, {"GrantedItems", granted}, {"VirtualCurrency", currencies}};
}

protocol::functions::ItemInstance Ledger::Grant(const std::string& itemId, std::int64_t count,
                                                const json::object& customData)
{
    const auto* item = context.content.Item(itemId);
    if (item == nullptr)
        Refuse(ErrorCode::InvalidArguments, fmt::format("item {} is not in the catalog", itemId));
    if (count < 1 || count > maxBalance)
        Refuse(ErrorCode::InvalidArguments, "item count out of range");
    // Counted items share one row per player and item, with the quantity in remainingUses; the
    // others get a row for each unit.
    bool counted = item->stackable || item->itemClass == "limit";
    if (counted) {
        if (auto stack = context.inventory.Stack(playerId, itemId)) {
            std::int64_t uses = stack->remainingUses.value_or(0) + count;
            if (uses > maxBalance)
                Refuse(ErrorCode::InvalidArguments, fmt::format("uses of {} would overflow", itemId));
            context.inventory.SetUses(stack->instanceId, uses);
            // Updates the row in memory as well, so the answer shows the new total without another
            // read. The stack keeps its own custom data; the `customData` argument is used only
            // for a new row.
            stack->remainingUses = uses;
            auto instance = Instance(*stack);
            instance.UsesIncrementedBy = count;
            return instance;
        }
    }
    // Three units of an uncounted item take three calls with count 1, each making its own instance
    // id.
    if (!counted && count != 1)
        Refuse(ErrorCode::InvalidArguments, fmt::format("item {} is granted one instance at a time", itemId));
    storage::ItemRow row;
    row.instanceId = NewId();
    row.playerId = playerId;
    row.itemId = itemId;
    row.itemClass = item->itemClass;
    row.customData = json::serialize(customData);
    row.purchasedAt = context.now;
    // An uncounted row keeps remainingUses empty, which OpenContainer takes as a single use.
    if (counted)
        row.remainingUses = count;
    context.inventory.Insert(row);
    auto instance = Instance(row);
    instance.UsesIncrementedBy = counted ? count : 1;
    return instance;
}

json::object Ledger::GrantItem(const std::string& itemId, std::int64_t count, const json::object& customData)
{
    return protocol::ToJson(Grant(itemId, count, customData)).as_object();
}

} // namespace tavorin::service
