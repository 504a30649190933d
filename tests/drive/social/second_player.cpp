/*
 * Lets a script act as further players beside the one logged in to the game. SecondPlayer logs a
 * named player in on first use, keeps the session ticket in secondPlayers and maps each verb to
 * backend calls made with that ticket. CallAs makes those asynchronous calls look synchronous by
 * stepping the game until the answer comes. Problem folds both kinds of failure into one text, and
 * an empty string means success throughout.
 */
#include "drive/driver.h"
#include "drive/watched_transport.h"
#include "game/backend/backend_client.h"
#include "game/backend/playfab_session_core.h"
#include "game/social/friends_raid_api.h"

#include <algorithm>
#include <boost/json.hpp>
#include <cctype>
#include <charconv>
#include <fmt/format.h>
#include <memory>
#include <optional>

namespace drive {

namespace json = boost::json;
using tavorin::protocol::Answer;

// Sends one request under the given session ticket and blocks the script, not the game: frames
// keep running while it waits. An empty token is used for the login itself, before a ticket
// exists.
Answer Driver::CallAs(const std::string& token, const std::string& name, json::value arguments)
{
    auto answered = std::make_shared<std::optional<Answer>>();
    // The callback shares ownership of the slot, so an answer that comes after the wait has ended
    // still writes to live memory.
    watched->Send({name, std::move(arguments), token}, [answered](Answer answer) { *answered = std::move(answer); });
    // Gives up after 600 steps, and a missing answer then becomes a ConnectionError like any other
    // failed call.
    for (int frame = 0; frame < 600 && !answered->has_value(); ++frame)
        Step();
    if (!answered->has_value())
        return Answer(tavorin::protocol::Error::Make(tavorin::protocol::ErrorCode::ConnectionError,
                                                     "the backend did not answer"));
    return std::move(**answered);
}

namespace {

/// What went wrong with a call or a server function's answer; empty when it went through.
std::string Problem(const std::string& what, const Answer& answer)
{
    if (!answer.Ok())
        return fmt::format("{}: {}", what, answer.Error().message);
    // A server function can fail inside a call that itself succeeded, and then reports it under
    // ScriptError. An absent or null entry counts as no error.
    const auto* error = answer.Value().is_object() ? answer.Value().as_object().if_contains("ScriptError") : nullptr;
    if (error != nullptr && !error->is_null())
        return fmt::format("{}: {}", what, json::serialize(*error));
    return {};
}

} // namespace

// Runs one `second NAME VERB ...` command and returns the problem, or an empty string. The caller
// must pass at least two words, because the first two are read unchecked. An unknown verb, or
// `owns` with the wrong number of words, falls through to the usage text.
std::string Driver::SecondPlayer(const std::vector<std::string>& words)
{
    if (!watched)
        return "second wants a running backend";
    const std::string& name = words[0];
    const std::string& what = words[1];
    const std::string me = HalvernCore::Social::PlayfabSessionCore::PlayfabId();
    if (me.empty())
        return "no player is logged in";
    // A reference into the map: a new name starts with an empty ticket, and assigning it below is
    // what makes later commands skip the login.
    auto& token = secondPlayers[name];
    if (token.empty()) {
        // The id is derived from the name alone, so `Bob` is `second-player-Bob` in each run and
        // gets the same account again; CreateAccount covers the first time.
        auto login = CallAs("", "LoginWithCustomId", {{"CustomId", "second-player-" + name}, {"CreateAccount", true}});
        if (auto problem = Problem("login of " + name, login); !problem.empty())
            return problem;
        token = std::string(login.Value().at("SessionTicket").as_string());
        // His name is the script's, so rows that name him can be told apart.
        if (auto problem = Problem("naming " + name, CallAs(token, "UpdateDisplayName", {{"DisplayName", name}}));
            !problem.empty())
            return problem;
    }
    // Runs a server function as this player and returns only its problem; steps that need the
    // answer's value use CallAs directly.
    auto function = [&](const std::string& function, json::object parameter) {
        return Problem(name + " " + function, CallAs(token, "ExecuteFunction",
                                                     {{"FunctionName", function}, {"FunctionParameter", parameter}}));
    };
    if (what == "befriend") {
        // He asks, and the player's own session says yes, as the friends screen would.
        if (auto problem = function("SendFriendRequest", {{"FriendId", me},
                                                          {"RequesterTag", "Requester|Acquaintance"},
                                                          {"RequesteeTag", "Requestee|Acquaintance"}});
            !problem.empty())
            return problem;
        auto info = CallAs(token, "GetAccountInfo", json::object{});
        if (auto problem = Problem("account of " + name, info); !problem.empty())
            return problem;
        // The accepting side must name who asked, so the asker's own id is looked up first.
        const json::value id = info.Value().at("AccountInfo").at("PlayerId");
        return Problem("accepting " + name,
                       CallAs(backend::BackendClient::SessionTicket(), "ExecuteFunction",
                              {{"FunctionName", "AcceptFriendRequest"}, {"FunctionParameter", {{"FriendId", id}}}}));
    }
    if (what == "open") {
        // The easy shard hunt, for the player, expiring three hours from the backend's time.
        auto time = CallAs(token, "ExecuteFunction", {{"FunctionName", "GetServerTime"}});
        if (auto problem = Problem("server time", time); !problem.empty())
            return problem;
        // Yields null when the function returned no Result; the next line turns that, or a Result
        // that is not a string, into the unreadable-time message.
        const auto* text = time.Value().as_object().if_contains("Result");
        auto now = text && text->is_string() ? engine::DateTime::TryParse(text->get_string()) : std::nullopt;
        if (!now)
            return "the backend's time cannot be read";
        // The expiry travels as two halves, sent below as A and B. Working from the backend's time
        // keeps this machine's clock out of it.
        auto [low, high] = Brelvik::Social::Friends::Raid::FriendsRaidAPI::ExpiryHalves(*now);
        json::array rewards;
        struct Milestone {
            int target;
            const char* tier;
        };
        for (auto [target, tier] : {Milestone{1, "Bronze"}, Milestone{2, "Silver"}, Milestone{3, "Gold"}}) {
            std::string icon = fmt::format("fragment_{}", tier);
            // Only the icon key is lowered: `fragment_Bronze` becomes `fragment_bronze`, while
            // rewardId keeps its capital. The unsigned char parameter matters because tolower is
            // undefined for negative values.
            std::ranges::transform(icon, icon.begin(), [](unsigned char c) { return std::tolower(c); });
            rewards.push_back({{"targetScore", target},
                               {"rewardId", fmt::format("Gift_FriendQuest_Fragment_{}", tier)},
                               {"iconKey", icon}});
        }
        return function(
            "OpenRaid",
            {{"FriendIds", {me}}, {"Rewards", rewards}, {"RaidData", 1}, {"Expiration", {{"A", low}, {"B", high}}}});
    }
    // Must come before the plain `join` test, which would match these words as well. Here the raid
    // entered is the second player's own; otherwise it is the logged-in player's.
    if (what == "join" && words.size() == 3 && words[2] == "own") {
        auto info = CallAs(token, "GetAccountInfo", json::object{});
        if (auto problem = Problem("account of " + name, info); !problem.empty())
            return problem;
        return function("EnterRaid", {{"SharedGroupId", info.Value().at("AccountInfo").at("PlayerId")}});
    }
    if (what == "join")
        return function("EnterRaid", {{"SharedGroupId", me}});
    if (what == "win")
        return function("ExitRaid", {{"SharedGroupId", me}, {"Amount", 1}});
    if (what == "owns" && words.size() == 4) {
        int wanted = 0;
        const std::string& number = words[3];
        if (std::from_chars(number.data(), number.data() + number.size(), wanted).ec != std::errc{})
            return "second NAME owns ITEM N wants a whole number";
        auto inventory = CallAs(token, "GetInventory", json::object{});
        if (auto problem = Problem("inventory of " + name, inventory); !problem.empty())
            return problem;
        const auto& items = inventory.Value().at("Inventory").as_array();
        // Counts inventory entries with this item id, so two separate entries of one item make 2.
        const auto owned = std::ranges::count_if(
            items, [&](const json::value& item) { return item.at("ItemId").as_string() == words[2]; });
        // The count must match exactly; owning more than wanted is reported as well.
        return owned == wanted ? std::string() : fmt::format("{} owns {} of {}, not {}", name, owned, words[2], wanted);
    }
    return "second wants NAME and befriend, open, join, win or owns ITEM N";
}

} // namespace drive
