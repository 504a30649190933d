/*
 * Keeps the list of training slots and moves each slot between idle and training. The Try methods
 * look a slot up, check its state, change it through the slot's own method and, for activate,
 * cancel and claim, send the whole record to the cloud. The queries scan the list on each call, so
 * no separate count or active pointer has to be kept in step. The list must hold no null pointers,
 * since the scans dereference every entry they visit.
 */
#include "game/base/training_slot_save_data.h"

#include "game/data/save/account_data.h"
#include "game/data/save/player_data_cloud.h"
#include "game/data/save/record_json.h"

#include <algorithm>
#include <boost/json/object.hpp>
#include <ranges>
#include <spdlog/spdlog.h>

// Gives a mutable record even from a const account. The cast is to a reference, so a record of
// another type under this key throws std::bad_cast instead of giving null.
TrainingSlotSaveData& TrainingSlotSaveData::Of(const AccountData& account)
{
    return dynamic_cast<TrainingSlotSaveData&>(account.FeatureRecord(AccountData::trainingSlotKey));
}

int TrainingSlotSaveData::currentActiveSlots() const
{
    return static_cast<int>(std::ranges::count_if(trainingSlots, [](const auto& s) { return s->isTraining; }));
}

// Searches from the back: if the slots at 0 and 2 were both training, the one at 2 would be
// returned.
std::shared_ptr<SaveableTrainingSlot> TrainingSlotSaveData::activeTrainingSlot() const
{
    const auto it =
        std::ranges::find_if(trainingSlots | std::views::reverse, [](const auto& s) { return s->isTraining; });
    // This view is built anew, but it refers to the same vector, so its end can be compared with
    // the iterator found above.
    return it == std::ranges::end(trainingSlots | std::views::reverse) ? nullptr : *it;
}

std::shared_ptr<SaveableTrainingSlot> TrainingSlotSaveData::nextAvailableSlot() const
{
    const auto it = std::ranges::find_if(trainingSlots, [](const auto& s) { return !s->isTraining; });
    return it == trainingSlots.end() ? nullptr : *it;
}

// The first match wins, so master ids need to be unique for every slot to be reachable by id.
// Returns nullptr when none matches.
std::shared_ptr<SaveableTrainingSlot> TrainingSlotSaveData::GetSlotWithMasterID(std::string_view masterID) const
{
    const auto it = std::ranges::find_if(trainingSlots, [&](const auto& s) { return s->masterID == masterID; });
    return it == trainingSlots.end() ? nullptr : *it;
}

// Does not save; the new slot reaches the cloud with the next SaveToCloud.
bool TrainingSlotSaveData::TryAddTrainingSlot(const std::string& masterID)
{
    trainingSlots.push_back(std::make_shared<SaveableTrainingSlot>(masterID));
    return true;
}

bool TrainingSlotSaveData::TryActivateMasterSlot(std::string_view masterID)
{
    // Tested before the lookup, so with a limit of 1 any running training, the requested slot's
    // own included, ends here without a log.
    if (currentActiveSlots() >= MAX_ACTIVE_SLOTS)
        return false;
    const auto slot = GetSlotWithMasterID(masterID);
    if (!slot) {
        spdlog::error("Training Slot {} Does not exist", masterID);
        return false;
    }
    if (slot->isTraining) {
        spdlog::error("Training Slot {} Is Already training", masterID);
        return false;
    }
    // The slot changes before the save because SaveToCloud sends the record as it stands at that
    // moment.
    slot->ActivateTrainingSlot();
    SaveToCloud();
    return true;
}

bool TrainingSlotSaveData::TryRushMasterSlot(std::string_view masterID)
{
    const auto slot = GetSlotWithMasterID(masterID);
    if (!slot) {
        spdlog::error("Training Slot {} Does not exist", masterID);
        return false;
    }
    if (!slot->isTraining) {
        spdlog::error("Training Slot {} Is not training", masterID);
        return false;
    }
    slot->RushTrainingSlot();
    return true;
}

bool TrainingSlotSaveData::TryCancelTrainingSlot(int slotIndex)
{
    // The range tests must come first: they short-circuit, so a negative index is never cast to a
    // huge unsigned one and used on the vector.
    if (slotIndex < 0 || slotIndex >= static_cast<int>(trainingSlots.size()) ||
        !trainingSlots[static_cast<std::size_t>(slotIndex)]->isTraining) {
        spdlog::error("Slot {} Is not training. Nothing to cancel.", slotIndex);
        return false;
    }
    trainingSlots[static_cast<std::size_t>(slotIndex)]->CancelTrainingSlot();
    SaveToCloud();
    return true;
}

bool TrainingSlotSaveData::TryCancelTrainingSlot(std::string_view masterID)
{
    const auto slot = GetSlotWithMasterID(masterID);
    if (!slot) {
        spdlog::error("Could not find {} To Cancel", masterID);
        return false;
    }
    if (!slot->isTraining) {
        spdlog::error("Slot {} Is already inactive", masterID);
        return false;
    }
    slot->CancelTrainingSlot();
    SaveToCloud();
    return true;
}

bool TrainingSlotSaveData::TryClaimTrainingSlot(std::string_view masterID)
{
    // The three refusals share one silent return, so a claim made too early gives false and leaves
    // no log line.
    const auto slot = GetSlotWithMasterID(masterID);
    if (!slot || !slot->isTraining || !slot->isFinishedTraining())
        return false;
    slot->ClaimTrainingSlot();
    SaveToCloud();
    return true;
}

void TrainingSlotSaveData::SaveToCloud() const
{
    PlayerDataCloud::SendSaveCloud(std::string(KeyName(AccountDataKeys::trainingSlotKey)), ToJSONString());
}

boost::json::object TrainingSlotSaveData::ToJSON() const
{
    boost::json::object node;
    // The index in the key carries the list order: two slots are stored under the indices 0 and 1.
    for (std::size_t i = 0; i < trainingSlots.size(); ++i)
        node[RecordJson::Key(slotKey, "_", i)] = trainingSlots[i]->ToJSON();
    return node;
}

void TrainingSlotSaveData::InitFromJSON(std::string_view jsonString)
{
    const auto node = RecordJson::ParseObject(jsonString);
    trainingSlots.clear();
    // ToJSON numbers its keys from 0 without gaps, so the member count is enough to bound the
    // indices.
    for (std::size_t i = 0; i < node.size(); ++i) {
        const auto key = RecordJson::Key(slotKey, "_", i);
        // A missing key is skipped, and the slots after it move down one place in the list.
        if (!node.contains(key))
            continue;
        auto slot = std::make_shared<SaveableTrainingSlot>();
        slot->InitFromJSON(RecordJson::NodeText(node, key));
        trainingSlots.push_back(std::move(slot));
    }
}
