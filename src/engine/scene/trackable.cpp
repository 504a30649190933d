#include "engine/scene/trackable.h"

#include <boost/core/demangle.hpp>
#include <vector>

namespace engine {
namespace {

struct SlotEntry {
    Trackable* target = nullptr;
    std::uint32_t generation = 1;
    std::uint32_t nextFree = 0;
};

// Slot 0 is never handed out, so a default Ref resolves to nothing.
struct SlotTable {
    std::vector<SlotEntry> entries{1};
    std::uint32_t freeHead = 0;

    std::uint32_t Acquire(Trackable* target)
    {
        std::uint32_t index = freeHead;
        if (index != 0) {
            freeHead = entries[index].nextFree;
        } else {
            index = static_cast<std::uint32_t>(entries.size());
            entries.emplace_back();
        }
        entries[index].target = target;
        return index;
    }

    void Release(std::uint32_t index)
    {
        SlotEntry& e = entries[index];
        e.target = nullptr;
        // Generation 0 marks an empty Ref; skip it when the counter wraps.
        if (++e.generation == 0)
            e.generation = 1;
        e.nextFree = freeHead;
        freeHead = index;
    }
};

SlotTable& Table()
{
    // Never destroyed: Refs held by statics may be tested during shutdown.
    static auto* table = new SlotTable;
    return *table;
}

} // namespace

Trackable::Trackable() : slot(Table().Acquire(this)) {}
Trackable::Trackable(const Trackable&) : Trackable() {}
Trackable::~Trackable()
{
    Table().Release(slot);
}

std::uint32_t Trackable::Generation() const
{
    return Table().entries[slot].generation;
}

std::string Trackable::Describe() const
{
    return boost::core::demangle(typeid(*this).name());
}

namespace detail {

Trackable* Resolve(std::uint32_t slot, std::uint32_t generation)
{
    const SlotTable& t = Table();
    if (slot >= t.entries.size())
        return nullptr;
    const SlotEntry& e = t.entries[slot];
    return e.generation == generation ? e.target : nullptr;
}

void ThrowMissing(const char* type)
{
    throw MissingObject("use of a destroyed or unset " + boost::core::demangle(type));
}

} // namespace detail
} // namespace engine
