/*
 * Tracks one training slot: which training it holds, whether it runs, whether it was rushed and
 * when it started. Activating, rushing, cancelling and claiming change only these fields, and a
 * caller that wants to keep the change has to store the record itself. Progress comes from the
 * start stamp, the base's clock and the definition's duration on each query, so no timer has to
 * run.
 */
#include "game/base/saveable_training_slot.h"

#include "engine/assets/definition_loader.h"
#include "game/base/base_clock.h"
#include "game/base/training_slot_object.h"
#include "game/data/definitions/game_definitions.h"
#include "game/data/save/record_json.h"

#include <boost/json/object.hpp>
#include <cmath>
#include <fmt/format.h>
#include <spdlog/spdlog.h>

SaveableTrainingSlot::SaveableTrainingSlot() : lastActivatedTrainingDate(BaseClock::NowStamp()) {}

SaveableTrainingSlot::SaveableTrainingSlot(std::string masterID) : SaveableTrainingSlot()
{
    // The parameter hides the member of the same name, so `this->` is needed to reach the member.
    this->masterID = std::move(masterID);
}

const TrainingSlotObject* SaveableTrainingSlot::trainingSlotObject() const
{
    // As for buildings: the slot's definition is read from the definitions themselves.
    return GameDefinitions::Set().Find<TrainingSlotObject>(masterID);
}

void SaveableTrainingSlot::ActivateTrainingSlot()
{
    isTraining = true;
    // A slot is used again and again; without this reset a new training would inherit the rush of
    // the one before.
    wasRushed = false;
    lastActivatedTrainingDate = BaseClock::NowStamp();
}

void SaveableTrainingSlot::ActivateTrainingSlot(std::string newMasterID)
{
    // A training already in the slot is replaced and its start time is lost.
    masterID = std::move(newMasterID);
    ActivateTrainingSlot();
}

void SaveableTrainingSlot::RushTrainingSlot()
{
    // Only the flag changes. The start stamp stays, so timeUntilFinished() and
    // elapsedTimePercent() go on reporting the time as if nothing had been rushed.
    wasRushed = true;
    spdlog::info("{} TrainingSlot was rushed", masterID);
}

void SaveableTrainingSlot::CancelTrainingSlot()
{
    isTraining = false;
    wasRushed = false;
    lastActivatedTrainingDate = BaseClock::NowStamp();
}

void SaveableTrainingSlot::ClaimTrainingSlot()
{
    // Claiming only resets the slot; handing over the character is up to the caller. masterID
    // stays, so droppableCharacterInstance() gives the same answer afterwards.
    CancelTrainingSlot();
}

int SaveableTrainingSlot::durationSeconds() const
{
    const TrainingSlotObject* slot = trainingSlotObject();
    return slot ? slot->data().trainingDuration().totalSeconds() : 0;
}

engine::TimeSpan SaveableTrainingSlot::elapsedTime() const
{
    return BaseClock::Now() - BaseClock::FromStamp(lastActivatedTrainingDate);
}

UniversalTimeSpan SaveableTrainingSlot::timeUntilFinished() const
{
    // Elapsed time is cut to whole seconds first: 12.9 seconds into a 60 second training leaves
    // 48. An overdue training gives a negative span, such as -15 after 75 seconds.
    const auto left = std::chrono::seconds(durationSeconds()) -
                      std::chrono::seconds(static_cast<long long>(std::trunc(elapsedTime().TotalSeconds())));
    return UniversalTimeSpan(std::chrono::duration_cast<UniversalTimeSpan::Ticks>(left));
}

float SaveableTrainingSlot::elapsedTimePercent() const
{
    const int duration = durationSeconds();
    // Without a duration (or a definition) the training is due at once.
    if (duration <= 0)
        return 1.0f;
    // Not capped at 1: 90 seconds into a 60 second training gives 1.5.
    return static_cast<float>(elapsedTime().TotalSeconds()) / static_cast<float>(duration);
}

const CharacterObject* SaveableTrainingSlot::droppableCharacterInstance() const
{
    const TrainingSlotObject* slot = trainingSlotObject();
    return slot ? slot->data().droppableCharacterInstance() : nullptr;
}

std::string SaveableTrainingSlot::DebugStatus() const
{
    return fmt::format("Last activated: {}\nTraining: {}\nTime until finished: {}\nPercent: {}\nFinished: {}",
                       lastActivatedTrainingDate.ToString(), isTraining, timeUntilFinished().ToString(),
                       elapsedTimePercent(), isFinishedTraining());
}

boost::json::object SaveableTrainingSlot::ToJSON() const
{
    boost::json::object node;
    node[isTrainingKey] = isTraining;
    node[wasRushedKey] = wasRushed;
    node[masterIDKey] = masterID;
    // Saving the start rather than the time left lets training go on while the game is closed. A
    // 3600 second training saved at 600 seconds and loaded 1200 seconds later stands at 50
    // percent.
    node[lastTrainingDateKey] = lastActivatedTrainingDate.ToJSON();
    return node;
}

void SaveableTrainingSlot::InitFromJSON(std::string_view jsonString)
{
    const auto node = RecordJson::ParseObject(jsonString);
    isTraining = RecordJson::Bool(node, isTrainingKey);
    wasRushed = RecordJson::Bool(node, wasRushedKey);
    masterID = RecordJson::Text(node, masterIDKey);
    lastActivatedTrainingDate.InitFromJSON(RecordJson::NodeText(node, lastTrainingDateKey));
}
