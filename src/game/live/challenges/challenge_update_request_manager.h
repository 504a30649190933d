#pragma once

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "game/live/challenges/challenge_records.h"

#include <string>
#include <vector>

namespace KTR::Challenges {

/// Gathers the statistic reports of one frame and sends them together at its end through
/// "UpdateTrackedStatistics". Lives on a node of its own that survives scene loads. Reports are neither
/// merged nor ordered, and a failed send is dropped.
class ChallengeUpdateRequestManager : public engine::Component {
public:
    static constexpr const char* SINGLETON_NAME = "ChallengeUpdateRequestManager";

    /// The manager, made on first use.
    static ChallengeUpdateRequestManager& Instance();

    void AddRequest(const std::string& id, int amount);
    const std::vector<ChallengeUpdateRequest>& PendingRequests() const { return challengeUpdateRequests; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine CollectRequests();

    std::vector<ChallengeUpdateRequest> challengeUpdateRequests;
    engine::RoutineHandle collectRequestsRoutine;
};

} // namespace KTR::Challenges
