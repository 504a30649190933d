#include "service/storage/statement_cache.h"

#include "service/storage/database.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <algorithm>

namespace tavorin::service::storage {

CachedStatement::CachedStatement(StatementCache& cache, StatementSlot& slot,
                                 std::unique_ptr<SQLite::Statement> statement)
    : cache(&cache), slot(&slot), generation(cache.generation), statement(std::move(statement))
{
}

CachedStatement::CachedStatement(CachedStatement&& other) noexcept
    : cache(other.cache), slot(other.slot), generation(other.generation), statement(std::move(other.statement))
{
}

CachedStatement::~CachedStatement()
{
    if (statement)
        cache->Return(*slot, generation, std::move(statement));
}

StatementCache::StatementCache(SQLite::Database& sql) : sql(sql) {}

StatementCache::~StatementCache() = default;

StatementSlot& StatementCache::Find(std::string_view text)
{
    if (auto known = byAddress.find(text.data()); known != byAddress.end() && *known->second->text == text)
        return *known->second;
    auto found = slots.find(text);
    if (found == slots.end())
        found = slots.emplace(std::string(text), StatementSlot{}).first;
    auto& slot = found->second;
    slot.text = &found->first;
    // Texts built afresh each time sit at ever new addresses; those are forgotten rather than piled up.
    if (byAddress.size() >= maxAddresses)
        byAddress.clear();
    byAddress.insert_or_assign(text.data(), &slot);
    return slot;
}

CachedStatement StatementCache::Prepare(std::string_view text)
{
    auto& slot = Find(text);
    auto statement = slot.idle ? std::move(slot.idle) : std::make_unique<SQLite::Statement>(sql, *slot.text);
    return CachedStatement(*this, slot, std::move(statement));
}

void StatementCache::Clear()
{
    for (auto& [text, slot] : slots)
        slot.idle.reset();
    ++generation;
}

std::size_t StatementCache::Size() const
{
    return static_cast<std::size_t>(
        std::ranges::count_if(slots, [](const auto& entry) { return entry.second.idle != nullptr; }));
}

void StatementCache::Return(StatementSlot& slot, unsigned lentIn, std::unique_ptr<SQLite::Statement> statement) noexcept
{
    // A failed step leaves its error in the statement; reset reports it again and is otherwise harmless here.
    statement->tryReset();
    try {
        statement->clearBindings();
    } catch (const SQLite::Exception&) {
        return; // finalized rather than kept with stale values
    }
    if (lentIn == generation && !slot.idle)
        slot.idle = std::move(statement);
}

} // namespace tavorin::service::storage
