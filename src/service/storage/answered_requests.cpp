#include "service/storage/answered_requests.h"

#include "service/storage/database.h"

#include <SQLiteCpp/SQLiteCpp.h>

namespace tavorin::service::storage {

std::optional<AnsweredRequest> AnsweredRequests::Find(const std::string& requestId)
{
    auto find = database.Prepare("SELECT name, answer FROM answered_requests WHERE request_id = ?");
    find->bindNoCopy(1, requestId);
    if (!find->executeStep())
        return std::nullopt;
    return AnsweredRequest{find->getColumn(0).getString(), find->getColumn(1).getString()};
}

void AnsweredRequests::Store(const std::string& requestId, const AnsweredRequest& request, std::int64_t now)
{
    auto store =
        database.Prepare("INSERT INTO answered_requests(request_id, name, answer, answered_at) VALUES(?, ?, ?, ?)");
    // The texts outlive the statement's one step, so they are bound without a copy.
    store->bindNoCopy(1, requestId);
    store->bindNoCopy(2, request.name);
    store->bindNoCopy(3, request.answer);
    store->bind(4, now);
    store->exec();
}

int AnsweredRequests::Forget(std::int64_t before, int limit)
{
    // The first rows are the answers stored first; one given before a later-stored one only waits for it.
    auto forget = database.Prepare("DELETE FROM answered_requests WHERE rowid IN (SELECT rowid FROM answered_requests "
                                   "ORDER BY rowid LIMIT ?2) AND answered_at < ?1");
    forget->bind(1, before);
    forget->bind(2, limit);
    return forget->exec();
}

} // namespace tavorin::service::storage
