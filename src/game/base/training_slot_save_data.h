#pragma once

#include "game/base/saveable_training_slot.h"
#include "game/data/save/instanced_inventory_save_data.h"

#include <memory>
#include <vector>

/// The player's training slots, one per slot definition the player has.
class TrainingSlotSaveData : public InstancedInventorySaveData {
public:
    static constexpr int MAX_ACTIVE_SLOTS = 1;
    static constexpr const char* StringIDComponent = "slot.";
    static constexpr const char* slotKey = "slotKey";
    /// Declared for the record's readers; not written.
    static constexpr const char* maxActiveSlotsKey = "maxBuildersKey";

    std::vector<std::shared_ptr<SaveableTrainingSlot>> trainingSlots;

    int totalAccountInstances() const override { return static_cast<int>(trainingSlots.size()); }
    std::string newUniqueID() const override { return StringIDComponent + std::to_string(totalAccountInstances()); }

    /// "slotKey_i" per slot, in list order.
    boost::json::object ToJSON() const override;
    /// Replaces the list with the stored slots.
    void InitFromJSON(std::string_view jsonString) override;
};
