/*
 * Maps each resource type to one of four stacks supplied from outside and forwards reads and
 * changes to it. Lookups by type go through Find, lookups by master id through the list of all
 * four. Storing and loading use one fixed key per stack.
 */
#include "game/data/save/owned_resources_save_data.h"

#include "game/data/definitions/currency_object.h"
#include "game/data/save/record_json.h"

#include <algorithm>

// The raw pointer is borrowed from the member stack and is valid only while that stack lives.
SaveableCurrencyData* OwnedResourcesSaveData::Find(OwnedResourceType type) const
{
    switch (type) {
    case OwnedResourceType::Credits:
        return credits.get();
    case OwnedResourceType::Rerozode:
        return rerozode.get();
    case OwnedResourceType::RaidTickets:
        return raidTickets.get();
    case OwnedResourceType::Energy:
        return energy.get();
    }
    // Reached when a number outside the enum was cast to the type.
    return nullptr;
}

OwnedResourcesSaveData::Stack OwnedResourcesSaveData::GetSaveableCurrency(std::string_view masterID) const
{
    // Missing stacks are part of this list as null, hence the test before the id is read.
    for (const Stack& stack : allResources())
        if (stack && stack->masterID == masterID)
            return stack;
    return nullptr;
}

OwnedResourcesSaveData::Stack OwnedResourcesSaveData::GetSaveableCurrency(const CurrencyObject* currencyObject) const
{
    return currencyObject ? GetSaveableCurrency(currencyObject->MasterId()) : nullptr;
}

std::string OwnedResourcesSaveData::GetResourceDisplayName(OwnedResourceType type) const
{
    const auto* stack = Find(type);
    return stack ? stack->displayString() : std::string();
}

void OwnedResourcesSaveData::TryAddResource(OwnedResourceType type, int val)
{
    if (auto* stack = Find(type))
        stack->AdjustCurrentVal(val);
}

void OwnedResourcesSaveData::TryConsumeResource(OwnedResourceType type, int val)
{
    if (auto* stack = Find(type))
        stack->AdjustCurrentVal(-val);
}

int OwnedResourcesSaveData::GetResourceCurrentValue(OwnedResourceType type) const
{
    const auto* stack = Find(type);
    // −1 keeps a missing stack apart from one that holds 0.
    return stack ? stack->currentValue : -1;
}

boost::json::object OwnedResourcesSaveData::ToJSON() const
{
    boost::json::object node;
    const auto put = [&node](const char* key, const Stack& stack) {
        // A missing stack is written as null, so all four keys are present in the result. Both
        // branches are wrapped in a value because the conditional needs one common type.
        node[key] = stack ? boost::json::value(stack->ToJSON()) : boost::json::value(nullptr);
    };
    put(creditsKey, credits);
    put(rerozodeKey, rerozode);
    put(raidTicketsKey, raidTickets);
    put(energyKey, energy);
    return node;
}

void OwnedResourcesSaveData::InitFromJSON(std::string_view jsonString)
{
    const auto node = RecordJson::ParseObject(jsonString);
    // Fills the existing stacks in place, so pointers to them held elsewhere see the loaded
    // amounts. A missing stack is not created, and its stored entry is ignored.
    const auto read = [&node](const char* key, const Stack& stack) {
        if (stack)
            stack->InitFromJSON(RecordJson::NodeText(node, key));
    };
    read(creditsKey, credits);
    read(rerozodeKey, rerozode);
    read(raidTicketsKey, raidTickets);
    read(energyKey, energy);
}
