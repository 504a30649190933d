#pragma once

#include "engine/events/multicast.h"
#include "engine/scene/statics.h"
#include "game/data/save/saveable_currency_data.h"

#include <functional>
#include <memory>
#include <vector>

class CurrencyObject;

/// The owned stacks of currencies and materials, one per master id, virtual currencies included.
class OwnedMaterialSaveData : public JSONableData {
public:
    using Stack = std::shared_ptr<SaveableCurrencyData>;
    using StackListCallback = std::function<void(const std::vector<Stack>&)>;
    using CurrencyAddedCallback = std::function<void(const CurrencyObject*, int amount)>;

    static constexpr const char* ownedKey = "ownedKey";
    static constexpr const char* totalMaterialsKey = "totalMaterials";

    static engine::Static<CurrencyAddedCallback> OnCurrencyAdded;
    /// Raised with the stacks a new material started; every open item list follows them.
    static engine::Static<engine::Event<const std::vector<Stack>&>> onCurrenciesAdded;

    int instanceLimit = 0;
    std::vector<Stack> ownedMaterials;

    /// The stacks that are not virtual currencies.
    int totalMaterials() const;
    Stack GetSaveableCurrency(std::string_view masterID) const;
    void AddNewMaterial(Stack scd) { ownedMaterials.push_back(std::move(scd)); }

    /// Adds to the stack of `masterID`, creating it when missing. With isCloudSaving the amount
    /// is also sent to the backend, a new stack's too. A stack that reaches 0 is removed.
    void TryAddResource(std::string_view masterID, std::string_view instanceID, int val, bool isVc, bool isCloudSaving);
    /// False when there is no stack or it holds less than `val`. Without isCloudSaving the amount
    /// drops at once; with it, only when the backend agrees, and then OnSuccess(true) runs.
    bool TryConsumeResource(std::string_view masterID, int val, bool isCloudSaving);
    bool TryConsumeResource(std::string_view masterID, int val, bool isCloudSaving, bool isVc,
                            std::function<void(bool)> OnSuccess);

    boost::json::object ToJSON() const override;
    /// Rebuilds the list from the stored entries.
    void InitFromJSON(std::string_view jsonString) override;

private:
    void RemoveIfEmpty(const Stack& stack);
};
