#pragma once

#include "game/data/save/saveable_instanced_data.h"

#include <memory>
#include <string>
#include <vector>

/// Base of the containers whose entries are owned instances. Every container writes itself with
/// this one form: "totalAccountInstancesKey", then "ownedKey_0", "ownedKey_1", … per entry of
/// ownedInstances. The capacity is kept for screens and checks; adding never fails over it.
class InstancedInventorySaveData : public JSONableData {
public:
    static constexpr const char* ownedInstancesKey = "ownedKey";
    static constexpr const char* totalAccountInstancesKey = "totalAccountInstancesKey";

    int instanceLimit = 50;

    virtual int totalAccountInstances() const { return 0; }
    /// The entries that the stored form holds.
    virtual std::vector<std::shared_ptr<SaveableInstancedData>> ownedInstances() const { return {}; }
    virtual std::string newUniqueID() const { return std::to_string(totalAccountInstances()); }

    boost::json::object ToJSON() const override;

protected:
    /// The entries "ownedKey_i" of `jsonString` in order, for i from 0 below the object's entry
    /// count; missing keys are skipped.
    static std::vector<std::string> StoredEntries(std::string_view jsonString);
    /// `prefix` followed by the lowest count, starting at `count`, that `isUsed` refuses.
    template <class IsUsed> static std::string UnusedId(std::string_view prefix, std::size_t count, IsUsed isUsed)
    {
        std::string id;
        for (std::size_t n = count;; ++n)
            if (id = std::string(prefix) + std::to_string(n); !isUsed(id))
                return id;
    }
};
