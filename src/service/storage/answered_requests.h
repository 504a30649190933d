#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tavorin::service::storage {

class Database;

/// A call that changed the account, kept by its request id with the answer it was given.
struct AnsweredRequest {
    std::string name;
    std::string answer; ///< the answer as it travels.
};

/// The answers of committed calls, written in the same transaction as the call's own changes, so a call sent
/// again with its id is answered as it was the first time and never applied twice.
class AnsweredRequests {
public:
    explicit AnsweredRequests(Database& database) : database(database) {}

    std::optional<AnsweredRequest> Find(const std::string& requestId);
    void Store(const std::string& requestId, const AnsweredRequest& request, std::int64_t now);
    /// Forgets those of the `limit` answers stored first that were given before `before` (Unix seconds); answers
    /// how many it forgot.
    int Forget(std::int64_t before, int limit);

private:
    Database& database;
};

} // namespace tavorin::service::storage
