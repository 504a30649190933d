#pragma once

#include "game/data/save/saveable_instanced_data.h"
#include "game/data/save/universal_date_time.h"

/// The player's progress in one training slot of the training centre.
class SaveableTrainingSlot : public SaveableInstancedData {
public:
    static constexpr const char* lastTrainingDateKey = "lastTrainingDateKey";
    static constexpr const char* isTrainingKey = "isTrainingKey";
    static constexpr const char* wasRushedKey = "wasRushedKey";

    /// When the slot last started, was cancelled or was claimed.
    UniversalDateTime lastActivatedTrainingDate = UniversalDateTime::Now();
    bool isTraining = false;
    bool wasRushed = false;

    boost::json::object ToJSON() const override;
    void InitFromJSON(std::string_view jsonString) override;
};
