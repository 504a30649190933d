/*
 * Keeps a table from type name to maker function and parameter list, filled by Put and read
 * through Find. Put runs each maker once, so the parameters can be looked up later without
 * building an action.
 */
#include "engine/flow/action_factory.h"

namespace engine::flow {

void ActionFactory::Put(std::string name, std::function<std::unique_ptr<Action>()> make)
{
    Entry entry;
    entry.make = std::move(make);
    const auto prototype = entry.make();
    // The prototype serves only this read and is destroyed when Put returns.
    for (const FieldBase* f : prototype->Fields())
        entry.params.push_back({f->Name(), f->Type(), f->Default()});
    entries[std::move(name)] = std::move(entry);
}

const ActionFactory::Entry* ActionFactory::Find(std::string_view name) const
{
    auto it = entries.find(name);
    return it == entries.end() ? nullptr : &it->second;
}

std::unique_ptr<Action> ActionFactory::Make(std::string_view name) const
{
    const Entry* entry = Find(name);
    if (!entry)
        return nullptr;
    auto action = entry->make();
    return action;
}

std::vector<std::string> ActionFactory::Names() const
{
    std::vector<std::string> out;
    for (const auto& [name, entry] : entries)
        out.push_back(name);
    return out;
}

ActionFactory& Actions()
{
    static ActionFactory factory = [] {
        ActionFactory f;
        // Registration works on the local f; calling Actions() from here would re-enter the
        // initialisation of its own static.
        RegisterGenericActions(f);
        return f;
    }();
    return factory;
}

} // namespace engine::flow
