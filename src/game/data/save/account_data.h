#pragma once

#include "game/data/save/currency_effect_save_data.h"
#include "game/data/save/inventory_save_data.h"

#include <memory>
#include <string_view>

/// The root of the player's save records.
class AccountData : public JSONableData {
public:
    InventorySaveData inventorySaveData;
    CurrencyEffectSaveData currencyEffectSaveData;

    /// The owned stack of a currency or material; nullptr when the player holds none.
    std::shared_ptr<SaveableCurrencyData> GetSaveableCurrencyData(std::string_view masterID) const
    {
        return inventorySaveData.ownedMaterials.GetSaveableCurrency(masterID);
    }
    /// The owned amount; 0 without a stack.
    int GetSaveableCurrencyCurrentValue(std::string_view masterID) const
    {
        const auto stack = GetSaveableCurrencyData(masterID);
        return stack ? stack->currentValue : 0;
    }
};
