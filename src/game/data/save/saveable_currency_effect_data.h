#pragma once

#include "game/data/save/saveable_instanced_data.h"

#include <optional>
#include <string>
#include <vector>

class CurrencyEffectObject;

/// A timed effect (a boost) that the player holds: started by using an item, kept by the backend as
/// an item with a purchase and an expiration date. Its definition is a currency effect.
class SaveableCurrencyEffectData : public SaveableInstancedData {
public:
    /// When the effect started, in the device's date-and-time text; none when not stored.
    std::optional<std::string> createdDate;
    /// When it ends, in the device's short date text; none when not stored.
    std::optional<std::string> expirationDate;
    /// The catalog tags of the item that started it; matching against owned effects uses these.
    std::vector<std::string> tags;

    SaveableCurrencyEffectData() = default;
    SaveableCurrencyEffectData(std::string masterID, std::optional<std::string> createdDate,
                               std::optional<std::string> expirationDate, std::vector<std::string> tags,
                               std::string instanceID);

    /// The definition as a currency effect; nullptr when it is none or not loaded.
    const ::CurrencyEffectObject* CurrencyEffectObject() const;
    /// Whether any tag contains `text` (case-sensitive).
    bool HasTagContaining(std::string_view text) const;

    /// Debug text: master id and instance id, one a line.
    std::string ToString() const;

    boost::json::object ToJSON() const override;
    void InitFromJSON(std::string_view jsonString) override;

protected:
    static constexpr const char* createdDateKey = "createdDateKey";
    static constexpr const char* expirationDateKey = "expirationDateKey";
    static constexpr const char* tagsKey = "tagsKey";
};
