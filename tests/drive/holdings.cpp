/*
 * Implements the driver commands that read, grant, drop and spend what the signed-in player holds,
 * and that compare the device's figures with the backend's. Each request is asynchronous: its
 * callback fills a shared optional or lowers a shared counter while the command steps the game,
 * for at most 600 frames, until the answer is there. Commands return an empty string on success
 * and otherwise the message to report. Plain reads leave their amount in kept, which later growth
 * checks measure against.
 */
#include "drive/driver.h"
#include "engine/assets/definition_loader.h"
#include "game/backend/backend_calls.h"
#include "game/backend/backend_client.h"
#include "game/backend/cloud_inventory_controller.h"
#include "game/backend/data_caches.h"
#include "game/backend/player_progression_methods.h"
#include "game/data/definitions/game_definitions.h"
#include "game/data/definitions/level_data.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "game/store/energy_controller.h"
#include "protocol/calls/inventory.h"
#include "protocol/functions/backend.h"

#include <charconv>
#include <fmt/format.h>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace drive {

namespace {

using Brelvik::Social::InventoryAPI;

/// How many of an item the fetched inventory holds: the uses of stacks, one per other instance.
int CountItems(const InventoryAPI::Items& items)
{
    // A stack with 3 uses left plus two items without a use count gives 3 + 1 + 1 = 5. An empty
    // list gives 0.
    int count = 0;
    for (const auto& item : items) {
        const auto* uses = item.if_contains("RemainingUses");
        count += uses && uses->is_int64() ? static_cast<int>(uses->as_int64()) : 1;
    }
    return count;
}

namespace wire = tavorin::protocol::functions;

/// Runs a grant's server function; `answered` becomes its script error's message, or empty.
template <class F>
void Call(const std::shared_ptr<std::optional<std::string>>& answered, const typename F::Arguments& arguments)
{
    // Both callbacks fill `answered`, so a waiting caller wakes on success, on a script error and
    // on a failed call alike. The empty string marks success, while an optional without a value
    // means that no answer has come yet.
    backend::Execute<F>(
        arguments, false,
        [answered](const backend::FunctionAnswer<F>& result) {
            *answered = result.Error ? result.Error->Message : std::string();
        },
        [answered](const backend::BackendError& error) { *answered = error.message; });
}

} // namespace

// Without a growth it prints the amount and keeps it as the new baseline. With +N the amount must
// equal the baseline plus N exactly, and then becomes the baseline itself: after a read of 500,
// "+200" passes only at 700, and the next check starts from 700. A failed check leaves the
// baseline as it was.
std::string Driver::Holdings(const std::string& what, const std::vector<std::string>& words)
{
    const bool xp = what == "account-xp";
    if (words.size() != (xp ? 0u : 1u) && words.size() != (xp ? 1u : 2u))
        return xp ? "account-xp wants nothing or +N" : "inventory wants an item id or currency code, then maybe +N";
    const std::string name = xp ? "account-xp" : words[0];
    std::optional<int> growth;
    if (words.size() == (xp ? 1u : 2u)) {
        const std::string& word = words.back();
        int value = 0;
        // The size test refuses a lone "+". Parsing starts after the sign because from_chars does
        // not accept a leading plus; a number too large for an int is refused here too.
        if (word.size() < 2 || word.front() != '+' ||
            std::from_chars(word.data() + 1, word.data() + word.size(), value).ec != std::errc{})
            return "the growth is written +N";
        growth = value;
    }

    // The answer comes through the game's own client layer, delivered on a later frame.
    auto answer = std::make_shared<std::optional<int>>();
    if (xp) {
        Brelvik::Tavorin::PlayerProgressionMethods::GetXpStatistic([answer](int value) { *answer = value; });
    } else {
        InventoryAPI::FetchInventory([answer, name] {
            *answer = name.size() == 2 ? InventoryAPI::GetVirtualCurrency(name)
                                       : CountItems(InventoryAPI::GetItemsViaItemId(name));
        });
    }
    for (int frame = 0; frame < 600 && !answer->has_value(); ++frame)
        Step();
    if (!answer->has_value())
        return "the backend did not answer";
    const int amount = **answer;
    if (xp) {
        const int local = RPGGameData::Instance().AccountData().accountStats.currentXP;
        // Checked before anything is kept, so experience that differs between device and backend
        // never becomes a baseline.
        if (local != amount)
            return fmt::format("the account has {} experience on the device but {} on the backend", local, amount);
    }
    std::cout << fmt::format("{}: {}\n", name, amount);
    if (!growth) {
        kept[name] = amount;
        return {};
    }
    const auto before = kept.find(name);
    // A growth needs an earlier read of the same name; there is no implied start at 0.
    if (before == kept.end())
        return fmt::format("{} was not read before", name);
    if (amount != before->second + *growth)
        return fmt::format("{} grew from {} to {}, not by {}", name, before->second, amount, *growth);
    before->second = amount;
    return {};
}

// Takes three forms: a two-character currency code and a count, an item id and a count, or an item
// id, the word xp and a total. Just one server call is made, and its script error or transport
// error becomes the result.
std::string Driver::Grant(const std::vector<std::string>& words)
{
    // The same server functions that the game's own item and currency paths call, for the signed-in player:
    // what a set-up needs that no early account has earned yet.
    if (words.size() != 2 && !(words.size() == 3 && words[1] == "xp"))
        return "grant wants a currency code or item id and a count, or an item id, xp and a total";
    int amount = 0;
    const std::string& number = words.back();
    // Overflow leaves an error code and is refused along with 0 and negative numbers.
    if (std::from_chars(number.data(), number.data() + number.size(), amount).ec != std::errc{} || amount < 1)
        return "grant wants a whole number above 0";
    const std::string& name = words[0];
    auto answered = std::make_shared<std::optional<std::string>>();
    if (words.size() == 3) {
        // The total goes on the player's first item of that id, as a power-up would write it.
        InventoryAPI::FetchInventory([answered, name, amount] {
            const auto items = InventoryAPI::GetItemsViaItemId(name);
            const auto* id = items.empty() ? nullptr : items.front().if_contains("ItemInstanceId");
            // Filling the answer here ends the wait below at once, with no server call made.
            if (!id || !id->is_string()) {
                *answered = "the player owns no " + name;
                return;
            }
            // The total is sent as text, so 1200 travels as the string "1200".
            Call<wire::ModifyItemData>(
                answered, {std::string(id->get_string()), boost::json::object{{"xpTotalKey", std::to_string(amount)}}});
        });
    } else if (name.size() == 2) {
        Call<wire::AddCurrency>(answered, {amount, name});
    } else {
        if (amount > 50)
            return "grant gives at most 50 items at a time";
        // The call takes one list entry per item, so a count of 3 sends the same id three times.
        // The parentheses pick the vector's count-and-value constructor.
        Call<wire::AddItem>(answered, {std::vector<std::string>(static_cast<std::size_t>(amount), name)});
    }
    for (int frame = 0; frame < 600 && !answered->has_value(); ++frame)
        Step();
    if (!answered->has_value())
        return "the backend did not answer";
    return **answered;
}

// Works in two rounds: first the instance ids of the item are collected, then one consume call
// goes out per instance and all the answers are awaited together.
std::string Driver::Drop(const std::string& itemId)
{
    auto instances = std::make_shared<std::optional<std::vector<std::string>>>();
    InventoryAPI::FetchInventory([instances, itemId] {
        std::vector<std::string> ids;
        for (const auto& item : InventoryAPI::GetItemsViaItemId(itemId))
            if (const auto* id = item.if_contains("ItemInstanceId"); id && id->is_string())
                ids.emplace_back(id->get_string());
        *instances = std::move(ids);
    });
    for (int frame = 0; frame < 600 && !instances->has_value(); ++frame)
        Step();
    if (!instances->has_value())
        return "the backend did not answer";
    if ((*instances)->empty())
        return "the player owns no " + itemId;
    // Set to the full count before the first call goes out, so an early answer cannot bring it to
    // 0 while others are still to be sent.
    auto left = std::make_shared<std::size_t>((*instances)->size());
    auto failure = std::make_shared<std::string>();
    for (const auto& id : **instances)
        backend::Call<tavorin::protocol::calls::ConsumeItem>(
            {id, 1}, [left](const auto&) { --*left; },
            [left, failure](const backend::BackendError& error) {
                *failure = error.message;
                // A failed call counts as answered too, or the wait would run to its limit. If
                // several fail, the last message is the one returned.
                --*left;
            });
    for (int frame = 0; frame < 600 && *left > 0; ++frame)
        Step();
    if (*left > 0)
        return "the backend did not answer";
    // Reached even when a call failed, as the other instances may be gone by then.
    InventoryAPI::SetShouldRefresh(true);
    return *failure;
}

// Compares a single currency or item between device and backend. It neither reads nor changes
// kept, so it can run between a Holdings read and its growth check.
std::string Driver::Synced(const std::string& name)
{
    auto answer = std::make_shared<std::optional<int>>();
    InventoryAPI::FetchInventory([answer, name] {
        *answer = name.size() == 2 ? InventoryAPI::GetVirtualCurrency(name)
                                   : CountItems(InventoryAPI::GetItemsViaItemId(name));
    });
    for (int frame = 0; frame < 600 && !answer->has_value(); ++frame)
        Step();
    if (!answer->has_value())
        return "the backend did not answer";
    // The device files currencies under its own keys, so a two-character code is translated first;
    // an item id is looked up unchanged.
    const std::string local = name.size() == 2 ? CloudInventoryController::KeyToVirtualCurrencyChecker(name) : name;
    const int device = RPGGameData::Instance().AccountData().GetSaveableCurrencyCurrentValue(local);
    if (device != **answer)
        return fmt::format("{}: {} on the device but {} on the backend", name, device, **answer);
    std::cout << fmt::format("{}: {} on both sides\n", name, device);
    return {};
}

// Spends on one level again and again until a spend is refused, which is the success here. If the
// fourth spend is refused, the loop ends with spends at 3 and returns an empty string.
std::string Driver::DrainEnergy(const std::string& levelId)
{
    const auto* level = GameDefinitions::Set().Find<LevelData>(levelId);
    if (!level)
        return "drain-energy wants a level id";
    // The cap ends the command with a message if 1000 spends in a row go through.
    for (int spends = 0; spends < 1000; ++spends) {
        // A fresh answer for each spend; reusing the last one would still hold true and end the
        // wait before the new reply.
        auto answer = std::make_shared<std::optional<bool>>();
        EnergyController::Instance().ConsumeEnergy(
            std::to_string(level->Id), [answer](bool spent) { *answer = spent; }, [answer] { *answer = false; });
        for (int frame = 0; frame < 600 && !answer->has_value(); ++frame)
            Step();
        if (!answer->has_value())
            return "the backend did not answer";
        if (!**answer)
            return {};
    }
    return "the energy never ran out";
}

} // namespace drive
