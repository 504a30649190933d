#pragma once

#include "game/data/save/saveable_currency_data.h"

#include <memory>
#include <string_view>
#include <vector>

/// The player's stacks of materials and currencies, virtual currencies included: one stack per
/// master id. The inventory rebuild replaces the stacks, so hold a stack only while listening to it.
class OwnedMaterialSaveData : public JSONableData {
public:
    using Stack = std::shared_ptr<SaveableCurrencyData>;

    static constexpr const char* ownedKey = "ownedKey";
    static constexpr const char* totalMaterialsKey = "totalMaterials";

    /// The material capacity the backend grants; nothing here enforces it.
    int instanceLimit = 0;
    std::vector<Stack> ownedMaterials;

    /// Stacks that are not virtual currencies.
    int totalMaterials() const;
    /// The first stack with this master id; nullptr when none.
    Stack GetSaveableCurrency(std::string_view masterID) const;
    /// Appends the stack; tells no one.
    void AddNewMaterial(Stack stack);

    /// "totalMaterials", then every stack as "ownedKey_i"; read back by rebuilding the list.
    boost::json::object ToJSON() const override;
    void InitFromJSON(std::string_view jsonString) override;
};
