#pragma once

#include "protocol/error.h"
#include "service/content/title_content.h"
#include "service/storage/accounts.h"
#include "service/storage/entity_objects.h"
#include "service/storage/events.h"
#include "service/storage/guilds.h"
#include "service/storage/inventory.h"
#include "service/storage/key_values.h"
#include "service/storage/matchmaking.h"
#include "service/storage/purchases.h"
#include "service/storage/shared_groups.h"
#include "service/storage/social.h"
#include "service/storage/statistics.h"
#include "service/storage/wallet.h"

#include <boost/json/object.hpp>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tavorin::service {

/// A refused call: its transaction is rolled back and the error goes to the caller.
struct CallError {
    protocol::Error error;
};

[[noreturn]] void Refuse(protocol::ErrorCode code, std::string message);

/// The period each statistic that resets is in at `now`.
std::shared_ptr<const storage::Statistics::Versions> StatisticVersions(const TitleContent& content, std::int64_t now);

/// What one call may touch: the caller, the time, the content and the stores, all inside the call's transaction.
struct Context {
    Context(storage::Database& database, const TitleContent& content, std::int64_t now, std::string playerId)
        : Context(database, content, now, std::move(playerId), StatisticVersions(content, now))
    {
    }
    /// With the statistics' periods at `now` already worked out.
    Context(storage::Database& database, const TitleContent& content, std::int64_t now, std::string playerId,
            std::shared_ptr<const storage::Statistics::Versions> versions)
        : content(content), now(now), playerId(std::move(playerId)), accounts(database), data(database),
          inventory(database), wallet(database), statistics(database, std::move(versions)), friends(database),
          grants(database), tallies(database), events(database), receipts(database), sharedGroups(database),
          matchmaking(database), guilds(database), objects(database), database(database)
    {
    }

    const TitleContent& content;
    std::int64_t now;
    std::string playerId;
    storage::Accounts accounts;
    storage::KeyValues data;
    storage::Inventory inventory;
    storage::Wallet wallet;
    storage::Statistics statistics;
    storage::Friends friends;
    storage::Grants grants;
    storage::PurchaseTallies tallies;
    storage::Events events;
    storage::Receipts receipts;
    /// The key store receipts are signed with, when the service has one.
    const std::string* storeKey = nullptr;
    storage::SharedGroups sharedGroups;
    storage::Matchmaking matchmaking;
    storage::Guilds guilds;
    storage::EntityObjects objects;
    /// For a call that undoes a part of its own work (a savepoint of its own).
    storage::Database& database;
    /// The service's own dice, when it has them; otherwise draws use the secure random source.
    const std::function<std::uint32_t(std::uint32_t)>* dice = nullptr;
};

/// Whether the caller's session belongs to an account that the server's settings name as a developer's.
bool IsDeveloper(const Context& context);

/// Argument readers: a missing or ill-typed argument refuses the call with InvalidArguments.
namespace args {
std::string Text(const boost::json::object& arguments, std::string_view name, std::size_t maxLength = 256);
std::string OptionalText(const boost::json::object& arguments, std::string_view name, std::size_t maxLength = 256);
std::int64_t Integer(const boost::json::object& arguments, std::string_view name, std::int64_t low, std::int64_t high);
std::int64_t OptionalInteger(const boost::json::object& arguments, std::string_view name, std::int64_t fallback,
                             std::int64_t low, std::int64_t high);
bool OptionalBool(const boost::json::object& arguments, std::string_view name, bool fallback);
std::vector<std::string> TextList(const boost::json::object& arguments, std::string_view name,
                                  std::size_t maxCount = 100);
const boost::json::object& Object(const boost::json::object& arguments, std::string_view name);
/// Refuses a text read from an argument record that is longer than `maxLength`.
const std::string& Limit(std::string_view name, const std::string& text, std::size_t maxLength = 256);
/// Refuses a number read from an argument record outside [low, high].
std::int64_t Range(std::string_view name, std::int64_t number, std::int64_t low, std::int64_t high);
/// Refuses a list of texts read from an argument record that holds more than `maxCount` entries or a text longer
/// than 256 characters.
const std::vector<std::string>& Limit(std::string_view name, const std::vector<std::string>& texts,
                                      std::size_t maxCount = 100);
} // namespace args

/// Date and time in the fixed UTC form the game parses ("2024-05-01T12:00:00Z").
std::string IsoTime(std::int64_t seconds);

} // namespace tavorin::service
