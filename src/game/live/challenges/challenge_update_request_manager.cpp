/*
 * Batches reports: the first AddRequest of a frame starts a routine, later ones join its list, and
 * at the end of the frame the routine submits them in one call.
 */
#include "game/live/challenges/challenge_update_request_manager.h"

#include "engine/scene/node.h"
#include "engine/scene/statics.h"
#include "engine/scene/world.h"
#include "game/live/challenges/challenge_cloud_utility.h"

namespace KTR::Challenges {

namespace {

engine::Static<engine::Ref<ChallengeUpdateRequestManager>> instance;

} // namespace

ChallengeUpdateRequestManager& ChallengeUpdateRequestManager::Instance()
{
    if (auto* manager = instance->Get())
        return *manager;
    auto& node = engine::World::Current().CreateNode(SINGLETON_NAME);
    auto& manager = node.Add<ChallengeUpdateRequestManager>();
    *instance = &manager;
    return manager;
}

void ChallengeUpdateRequestManager::Awake()
{
    *instance = this;
    engine::World::Current().DontDestroyOnLoad(Node());
}

void ChallengeUpdateRequestManager::OnDestroy()
{
    // A duplicate that goes away must not unregister the manager that took its place.
    if (instance->Get() == this)
        *instance = nullptr;
}

void ChallengeUpdateRequestManager::AddRequest(const std::string& id, int amount)
{
    challengeUpdateRequests.push_back({id, amount});
    if (!collectRequestsRoutine)
        collectRequestsRoutine = StartRoutine(CollectRequests());
}

engine::Routine ChallengeUpdateRequestManager::CollectRequests()
{
    co_await engine::EndOfFrame{};
    // List and handle are both reset before the send, so a report made during it starts a new
    // routine instead of being lost.
    const auto requests = std::exchange(challengeUpdateRequests, {});
    collectRequestsRoutine = {};
    ChallengeCloudUtility::SubmitUpdateRequests(requests, nullptr, nullptr);
}

} // namespace KTR::Challenges
