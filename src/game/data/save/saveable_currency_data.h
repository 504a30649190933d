#pragma once

#include "game/data/save/saveable_instanced_data.h"
#include "game/data/save/universal_date_time.h"

#include <memory>

class CurrencyObject;
#include <string>

/// An owned amount of one resource, with the local time it last changed.
class SaveableResource : public SaveableInstancedData {
public:
    int currentValue = 0;
    /// The device's local time of the last change; the time of construction until then.
    UniversalDateTime lastKnownUpdate = UniversalDateTime::Now();

    /// The definition as a currency; nullptr when it is none or not loaded.
    const ::CurrencyObject* CurrencyObject() const;
    /// The definition's name; empty without one.
    std::string displayString() const;
    /// Experience per unit as power-up material, whatever the receiver's tier; 0 without definition.
    int ScapForXPValue(int receiverTier) const override;
    int ScapForXPValue() const { return ScapForXPValue(0); }

    /// The storage cap: the hub's Gold or Rerozode storage for the default Gold and Rerozode, 9001
    /// for every other resource.
    int maxValue() const;
    /// The amount is at or above the cap. Buildings do not collect into a full resource.
    bool isResourceFull() const { return currentValue >= maxValue(); }

    /// Adds `diff` (no clamping at 0 or at the cap), stamps the time and raises onDataChange.
    /// A diff of 0 changes nothing and raises nothing.
    void AdjustCurrentVal(int diff);

    /// The resource's own form with the time stamp; stacks write SaveableCurrencyData's form.
    boost::json::object ToJSON() const override;
    void InitFromJSON(std::string_view jsonString) override;

protected:
    static constexpr const char* currentValueKey = "currentValueKey";
    static constexpr const char* lastKnownUpdateKey = "lastKnownUpdateKey";
};

/// The player's stack of one currency or material. Its instance id is the backend's item instance
/// of a material's stack, or empty for virtual currencies and stacks made locally.
class SaveableCurrencyData : public SaveableResource {
public:
    SaveableCurrencyData() = default;
    /// A negative value gives a stack of 0.
    SaveableCurrencyData(std::string masterID, int value, std::string instanceId = {});

    static std::shared_ptr<SaveableCurrencyData> NewCurrency(std::string masterID, int value, std::string instanceID);
    /// A display-only stack of a random amount from 0 to 999,999.
    static std::shared_ptr<SaveableCurrencyData> CreateDummy(std::string masterID);

    /// Debug text: master id, instance id and amount, one a line.
    std::string ToString() const;

    /// The stack form: amount, master id, instance id. The time stamp is neither written nor read.
    boost::json::object ToJSON() const override;
    void InitFromJSON(std::string_view jsonString) override;
};
