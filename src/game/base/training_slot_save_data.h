#pragma once

#include "game/base/saveable_training_slot.h"
#include "game/data/save/instanced_inventory_save_data.h"

#include <memory>
#include <string_view>
#include <vector>

class AccountData;

/// The player's training slots, one per slot definition the player has.
class TrainingSlotSaveData : public InstancedInventorySaveData {
public:
    static constexpr int MAX_ACTIVE_SLOTS = 1;
    static constexpr const char* StringIDComponent = "slot.";
    static constexpr const char* slotKey = "slotKey";
    /// Declared for the record's readers; not written.
    static constexpr const char* maxActiveSlotsKey = "maxBuildersKey";

    std::vector<std::shared_ptr<SaveableTrainingSlot>> trainingSlots;

    /// The account's record of the training slots, which the base module registers.
    static TrainingSlotSaveData& Of(const AccountData& account);

    int totalAccountInstances() const override { return static_cast<int>(trainingSlots.size()); }
    std::string newUniqueID() const override { return StringIDComponent + std::to_string(totalAccountInstances()); }

    /// Slots training now.
    int currentActiveSlots() const;
    bool isTrainingSlotAvailable() const { return currentActiveSlots() < MAX_ACTIVE_SLOTS; }
    /// The last training slot in list order; none when none trains.
    std::shared_ptr<SaveableTrainingSlot> activeTrainingSlot() const;
    /// The first slot that is not training; none when all are.
    std::shared_ptr<SaveableTrainingSlot> nextAvailableSlot() const;
    std::shared_ptr<SaveableTrainingSlot> GetSlotWithMasterID(std::string_view masterID) const;

    // The operations below return whether they acted; a refusal is logged and changes nothing.
    // Those that change a slot, except the rush, write the record to the player data.
    /// Appends an idle slot of that definition dated now.
    bool TryAddTrainingSlot(const std::string& masterID);
    /// Refused while another slot trains (silently), for an unknown or already training slot.
    bool TryActivateMasterSlot(std::string_view masterID);
    /// Refused for an unknown or idle slot. The caller writes the record once the rush is paid.
    bool TryRushMasterSlot(std::string_view masterID);
    /// Refused outside the list or for an idle slot.
    bool TryCancelTrainingSlot(int slotIndex);
    bool TryCancelTrainingSlot(std::string_view masterID);
    /// Refused for an unknown, idle or unfinished slot.
    bool TryClaimTrainingSlot(std::string_view masterID);
    /// Writes the record's text under "trainingSlotKey"; the reply is not awaited.
    void SaveToCloud() const;

    /// "slotKey_i" per slot, in list order.
    boost::json::object ToJSON() const override;
    /// Replaces the list with the stored slots.
    void InitFromJSON(std::string_view jsonString) override;
};
