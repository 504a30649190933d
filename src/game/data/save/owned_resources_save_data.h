#pragma once

#include "game/data/save/saveable_currency_data.h"

#include <memory>
#include <string_view>
#include <vector>

/// Four fixed resources in one record, apart from the account. Whoever builds it supplies the stacks;
/// operations on a missing stack or an unknown type do nothing.
class OwnedResourcesSaveData : public JSONableData {
public:
    enum class OwnedResourceType : std::int32_t { Credits = 0, Rerozode = 1, RaidTickets = 2, Energy = 3 };
    using Stack = std::shared_ptr<SaveableCurrencyData>;

    Stack credits;
    Stack rerozode;
    Stack raidTickets;
    Stack energy;

    /// Credits, Rerozode, raid tickets, energy; missing stacks included as nullptr.
    std::vector<Stack> allResources() const { return {credits, rerozode, raidTickets, energy}; }
    /// The first of the four with this master id; nullptr when none.
    Stack GetSaveableCurrency(std::string_view masterID) const;
    Stack GetSaveableCurrency(const CurrencyObject* currencyObject) const;

    void TryAddResource(OwnedResourceType type, int val);
    /// Takes `val` away without testing the amount held.
    void TryConsumeResource(OwnedResourceType type, int val);
    /// The stack's amount; −1 for a missing stack or an unknown type.
    int GetResourceCurrentValue(OwnedResourceType type) const;

    /// The stack's definition name; empty for a missing stack or an unknown type.
    std::string GetResourceDisplayName(OwnedResourceType type) const;

    boost::json::object ToJSON() const override;
    void InitFromJSON(std::string_view jsonString) override;

private:
    static constexpr const char* creditsKey = "creditsKey";
    static constexpr const char* rerozodeKey = "rerozodeKey";
    static constexpr const char* raidTicketsKey = "raidTicketsKey";
    static constexpr const char* energyKey = "energyKey";

    SaveableCurrencyData* Find(OwnedResourceType type) const;
};
