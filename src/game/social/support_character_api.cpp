/*
 * Publishes the player's support hero as two numbers and turns other players' published numbers
 * back into allies. Publishing takes the party leader, packs xp and awaken into one integer and
 * sends it with the hero's index. Listing runs the other way: fetch friends or search rows, fetch
 * the record of borrowed players, drop those still cooling down, then build an ally from each
 * remaining profile. Both lists end in Generate, and the work is chained through callbacks, so the
 * config passed in must outlive the requests.
 */
#include "game/social/support_character_api.h"

#include "engine/time/time_span.h"
#include "game/backend/backend_calls.h"
#include "game/backend/data_caches.h"
#include "game/backend/network_methods.h"
#include "game/data/definitions/master_id_manager.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "game/data/save/saveable_character_data.h"
#include "game/social/friends_api.h"
#include "game/social/support_character_config.h"
#include "protocol/functions/social.h"

#include <algorithm>
#include <boost/json.hpp>
#include <charconv>
#include <spdlog/spdlog.h>

namespace Brelvik::Tavorin::SupportCharacter {

namespace json = boost::json;
namespace wire = tavorin::protocol::functions;
using Social::NetworkMethods;
using Social::PlayFabExtensions;
using Social::Friends::FriendFetch;
using Social::Friends::FriendInfo;
using Social::Friends::FriendsAPI;
using Social::Friends::PlayerLeaderboardEntry;

namespace {

constexpr const char* noSupportCharacter = "no support character set";

// Failure arrives by two routes: an error inside the function's answer, or a failed request. Each
// is reported first and then runs onFailure, while onResult runs just for an answer without an
// error. onFailure is copied into the first handler, not moved, because the second needs it too.
template <tavorin::protocol::FunctionDeclaration F>
void Call(const typename F::Arguments& arguments, SupportCharacterAPI::ResultCallback onResult,
          std::function<void()> onFailure = {})
{
    backend::Execute<F>(
        arguments, false,
        [onResult = std::move(onResult), onFailure](const backend::FunctionAnswer<F>& result) {
            if (result.Error) {
                PlayFabExtensions::LogError(result);
                if (onFailure)
                    onFailure();
                return;
            }
            if (onResult)
                onResult(result);
        },
        [onFailure](const backend::BackendError& error) {
            NetworkMethods::CheckNetworkError(error);
            if (onFailure)
                onFailure();
        });
}

// The whole text must be one integer that fits 64 bits: "123" parses, while "", "12x" and an
// overflowing number give no value.
std::optional<std::int64_t> Ticks(const std::string& text)
{
    std::int64_t ticks = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), ticks);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return ticks;
}

// Shared path for friends and leaderboard rows; the ProfileOf overload for the entry type supplies
// the profile. The entries are owned by the callback because the caller's vector may be gone when
// the record arrives, but config is held by address alone.
template <class Entry>
void Generate(engine::DateTime time, const SupportCharacterConfig* config, std::vector<Entry> entries, bool isFriend,
              SupportCharacterAPI::AllyCallback onGenerate)
{
    SupportCharacterAPI::GetTrackedPlayers(
        [time, config, entries = std::move(entries), isFriend,
         onGenerate = std::move(onGenerate)](SupportCharacterAPI::TrackedPlayers tracked) {
            std::vector<SupportAlly> allies;
            for (const auto& entry : entries) {
                auto profile = ProfileOf(entry);
                if (SupportCharacterAPI::IsOffered(tracked, profile.PlayerId, time))
                    allies.push_back(SupportCharacterAPI::CreateSupportAlly(*config, profile, isFriend));
            }
            if (onGenerate)
                onGenerate(std::move(allies));
        });
}

// Writes the complete map as one JSON object with the ticks as strings, the form GetTrackedPlayers
// accepts when reading back.
void Store(const SupportCharacterAPI::TrackedPlayers& tracked)
{
    json::object record;
    for (const auto& [id, ticks] : tracked)
        record[id] = ticks;
    Social::PlayerDataAPI::UpdateData(SupportCharacterAPI::KEY_TRACKING, record, true, true);
}

} // namespace

void SupportCharacterAPI::UpdateSupportCharacter(const SupportCharacterConfig& config, ResultCallback onResult)
{
    AccountData& account = RPGGameData::Instance().AccountData();
    const auto party = account.partySaveData.CurrentSelectedParty();
    // A missing party yields an empty list. The conditional produces a temporary, which the const
    // reference keeps alive until the function ends.
    const auto& slots = party ? party->saveableCharacters.idList : std::vector<std::string>{};
    const std::string leaderId = slots.empty() ? std::string() : slots.front();
    const auto leader =
        leaderId.empty() ? nullptr : account.inventorySaveData.ownedCharacters.FindSavableCharacterData(leaderId);
    const CharacterObject* hero = leader ? leader->CharacterObject() : nullptr;
    if (!hero) {
        spdlog::info(noSupportCharacter);
        return;
    }
    // Both sides are reduced to their object index, so the leader matches a config entry by that
    // index, not by pointer or full master id.
    const int leaderIndex = MasterIDManager::GetObjectIndex(hero->MasterId());
    const int id = config.FindCharacterIndex([leaderIndex](const CharacterObject& entry) {
        return MasterIDManager::GetObjectIndex(entry.MasterId()) == leaderIndex;
    });
    UpdateSupportCharacter(id, leader, std::move(onResult));
}

void SupportCharacterAPI::UpdateSupportCharacter(int supportCharacterId,
                                                 const std::shared_ptr<SaveableCharacterData>& characterData,
                                                 ResultCallback onResult)
{
    if (!characterData) {
        spdlog::info(noSupportCharacter);
        return;
    }
    const std::int32_t packed = Pack(characterData->xpTotal, characterData->awaken);
    Call<wire::UpdateSupportCharacter>({{KEY, supportCharacterId}, {KEY_DATA, packed}}, std::move(onResult));
}

std::int32_t SupportCharacterAPI::Pack(int xpTotal, int awaken)
{
    const std::int64_t xpLimit = (std::int64_t{1} << DATA_BITSIZES[0]) - 1;
    // A negative xp total becomes 0 and anything above 268435455 becomes that limit. For example,
    // xp 1000 with awaken 3 packs to 1000 + 3 x 268435456 = 805307368.
    const std::int64_t xp = std::clamp<std::int64_t>(xpTotal, 0, xpLimit);
    // Each value keeps to its field: a larger one would spill into the next field or the sign bit.
    const std::int64_t awakenLimit = (std::int64_t{1} << DATA_BITSIZES[1]) - 1;
    const std::int64_t awakened = std::clamp<std::int64_t>(awaken, 0, awakenLimit);
    // The sum is formed in 64 bits because an awaken of 8 or more reaches bit 31. Awaken 8 with no
    // xp becomes -2147483648, so a negative result is a valid packed value.
    return static_cast<std::int32_t>(xp + (awakened << DATA_BITSIZES[0]));
}

std::pair<int, int> SupportCharacterAPI::Unpack(std::int32_t packed)
{
    // Unsigned bits make the right shift bring in zeros, so a stored awaken of 15 returns as 15
    // and not as -1.
    const auto bits = static_cast<std::uint32_t>(packed);
    int offset = 0;
    std::array<int, 2> values{};
    for (std::size_t i = 0; i < DATA_BITSIZES.size(); ++i) {
        // The mask moves up by the width of each field already read. For 805307368 the low 28 bits
        // give 1000, then the 4 bits from offset 28 give 3.
        const std::uint32_t mask = ((std::uint32_t{1} << DATA_BITSIZES[i]) - 1) << offset;
        values[i] = static_cast<int>((bits & mask) >> offset);
        offset += DATA_BITSIZES[i];
    }
    return {values[0], values[1]};
}

bool SupportCharacterAPI::IsOffered(const TrackedPlayers& tracked, const std::string& playerId, engine::DateTime time)
{
    const auto found = tracked.find(playerId);
    if (found == tracked.end())
        return true;
    const auto ticks = Ticks(found->second);
    if (!ticks)
        return true;
    // Dividing as doubles keeps part minutes: after 30.5 minutes the player is offered again,
    // where whole minutes would still say 30.
    const double minutes =
        static_cast<double>(time.Ticks() - *ticks) / static_cast<double>(engine::TimeSpan::ticksPerMinute);
    // Strictly greater, so a player borrowed exactly 30 minutes ago is still withheld, as is one
    // whose recorded time lies after the given time.
    return minutes > COOLDOWN_MINUTES;
}

void SupportCharacterAPI::GetFriendAllies(engine::DateTime time, const SupportCharacterConfig& config,
                                          AllyCallback onGenerate)
{
    // Captures the address, not a copy: config must stay alive until the friends and the
    // borrowed-players record have both been fetched.
    const SupportCharacterConfig* kept = &config;
    FriendsAPI::GetFriends(FriendFetch::Accepted,
                           [time, kept, onGenerate = std::move(onGenerate)](std::vector<FriendInfo> friends) {
                               GetFriendAllies(time, *kept, friends, onGenerate);
                           });
}

void SupportCharacterAPI::GetFriendAllies(engine::DateTime time, const SupportCharacterConfig& config,
                                          const std::vector<FriendInfo>& friends, AllyCallback onGenerate)
{
    Generate(time, &config, friends, true, std::move(onGenerate));
}

void SupportCharacterAPI::GetRandomAllies(engine::DateTime time, const SupportCharacterConfig& config,
                                          AllyCallback onGenerate)
{
    const SupportCharacterConfig* kept = &config;
    // The accepted friends are fetched first because the search takes them as input, and its rows
    // then go to the overload below. The predicate lets every row through, so this step adds no
    // filter of its own before the cooldown check.
    FriendsAPI::GetFriends(FriendFetch::Accepted,
                           [time, kept, onGenerate = std::move(onGenerate)](std::vector<FriendInfo> friends) {
                               FriendsAPI::GetSearchList(
                                   friends, [](const PlayerLeaderboardEntry&) { return true; },
                                   [time, kept, onGenerate](std::vector<PlayerLeaderboardEntry> rows) {
                                       GetRandomAllies(time, *kept, rows, onGenerate);
                                   },
                                   10, SaveableCharacterData::xpTotalKey);
                           });
}

void SupportCharacterAPI::GetRandomAllies(engine::DateTime time, const SupportCharacterConfig& config,
                                          const std::vector<PlayerLeaderboardEntry>& entries, AllyCallback onGenerate)
{
    Generate(time, &config, entries, false, std::move(onGenerate));
}

SupportAlly SupportCharacterAPI::CreateSupportAlly(const SupportCharacterConfig& config,
                                                   const backend::PlayerProfileModel& profile, bool isFriend)
{
    const auto statistics = PlayFabExtensions::ToMap(profile.Statistics);
    // A statistic the profile lacks reads as 0, which the lines below must be able to handle.
    const auto value = [&statistics](const char* name) {
        const auto found = statistics.find(name);
        return found == statistics.end() ? 0 : found->second.Value;
    };
    // With no published id this looks up index 0; the default hero steps in just when the lookup
    // returns null.
    const CharacterObject* hero = config.GetCharacter(value(KEY));
    if (!hero)
        hero = config.DefaultCharacter();
    auto [xpTotal, awaken] = Unpack(value(KEY_DATA));
    // A profile without packed data unpacks to awaken 0, which is raised to 1 here. Unpack itself
    // leaves the stored value untouched.
    if (awaken == 0)
        awaken = 1;
    // Stays null when neither lookup finds a hero; the ally is still returned, so users of its
    // record must allow for null.
    std::shared_ptr<SaveableCharacterData> record;
    if (hero)
        record = std::make_shared<SaveableCharacterData>(hero->MasterId(), xpTotal, 0, awaken, std::string());
    return SupportAlly(profile.PlayerId, PlayFabExtensions::DisplayName(profile), 1, isFriend, false,
                       std::move(record));
}

void SupportCharacterAPI::GetTrackedPlayers(std::function<void(TrackedPlayers)> onFetch)
{
    Social::PlayerDataAPI::GetData(
        KEY_TRACKING,
        [onFetch = std::move(onFetch)](const std::optional<json::value>& value) {
            TrackedPlayers tracked;
            // A missing value or one that is not a JSON object gives an empty record, and entries
            // whose ticks are not strings are skipped. The callback still runs, so the ally lists
            // are built even when nothing was recorded.
            if (const auto* record = value ? value->if_object() : nullptr)
                for (const auto& [id, ticks] : *record)
                    if (ticks.is_string())
                        tracked[std::string(id)] = std::string(ticks.get_string());
            if (onFetch)
                onFetch(std::move(tracked));
        },
        "{}");
}

void SupportCharacterAPI::TrackPlayer(const std::string& playerId, engine::DateTime time)
{
    GetTrackedPlayers([playerId, time](TrackedPlayers tracked) {
        // Overwrites an earlier entry for the same player, which starts the cooldown afresh. The
        // write waits for the fetch so that the other entries are carried over.
        tracked[playerId] = std::to_string(time.Ticks());
        Store(tracked);
    });
}

void SupportCharacterAPI::ResetTrackedPlayers()
{
    // An empty record makes IsOffered accept each player again.
    Store({});
}

void SupportCharacterAPI::RewardSupportCharacter(const std::string& playerId, ResultCallback onResult,
                                                 std::function<void()> onFailure)
{
    Call<wire::RewardSupportCharacter>({playerId}, std::move(onResult), std::move(onFailure));
}

} // namespace Brelvik::Tavorin::SupportCharacter
