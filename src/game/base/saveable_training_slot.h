#pragma once

#include "engine/time/time_span.h"
#include "game/data/save/saveable_instanced_data.h"
#include "game/data/save/universal_date_time.h"
#include "game/data/save/universal_time_span.h"

class CharacterObject;
class TrainingSlotObject;

/// The player's progress in one training slot of the training centre. Its date is stamped on the
/// base's clock (the server's UTC time), which also measures the progress.
class SaveableTrainingSlot : public SaveableInstancedData {
public:
    static constexpr const char* lastTrainingDateKey = "lastTrainingDateKey";
    static constexpr const char* isTrainingKey = "isTrainingKey";
    static constexpr const char* wasRushedKey = "wasRushedKey";

    SaveableTrainingSlot();
    explicit SaveableTrainingSlot(std::string masterID);

    /// When the slot last started, was cancelled or was claimed.
    UniversalDateTime lastActivatedTrainingDate;
    bool isTraining = false;
    bool wasRushed = false;

    /// The definition of masterID; nullptr when the content has none.
    const TrainingSlotObject* trainingSlotObject() const;

    void ActivateTrainingSlot();
    void ActivateTrainingSlot(std::string newMasterID);
    void RushTrainingSlot();
    void CancelTrainingSlot();
    void ClaimTrainingSlot();

    /// Now minus the date.
    engine::TimeSpan elapsedTime() const;
    /// The duration minus elapsedTime; negative once overdue.
    UniversalTimeSpan timeUntilFinished() const;
    /// Elapsed over duration, not clamped; 1 without a duration.
    float elapsedTimePercent() const;
    /// The duration has passed, or the training was rushed.
    bool isFinishedTraining() const { return wasRushed || elapsedTimePercent() >= 1.0f; }
    /// Retired: none, with an error log.
    const CharacterObject* droppableCharacterInstance() const;
    /// A status text for debugging.
    std::string DebugStatus() const;

    boost::json::object ToJSON() const override;
    void InitFromJSON(std::string_view jsonString) override;

private:
    /// The definition's duration in whole seconds; 0 without one.
    int durationSeconds() const;
};
