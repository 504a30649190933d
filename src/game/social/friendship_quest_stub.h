#pragma once

#include "engine/events/multicast.h"
#include "engine/scene/component.h"
#include "game/data/definitions/level_data.h"
#include "game/social/friendship_quest_details.h"

#include <string>

namespace Brelvik::Tavorin::FriendshipQuest {

/// Carries the joined quest across the scene change into its battle and back, on its own node
/// "FriendshipQuestStub" that survives scene loads. It enters the raid when the battle starts, adds one point
/// when a friendship-quest battle is won, and goes when the player leaves the result screen.
class FriendshipQuestStub : public engine::Component {
public:
    static constexpr const char* nodeName = "FriendshipQuestStub";

    std::string RaidId;
    FriendshipQuestDetails Details;
    bool HasWon = false;
    Social::Friends::Raid::RaidResult raidResult{1};

    /// The live stub, or nullptr.
    static FriendshipQuestStub* Instance();
    /// Makes the stub when none lives, then gives it `details`.
    static FriendshipQuestStub& CreateStub(const FriendshipQuestDetails& details);
    /// Raised when the stub sends its raid entry, whatever the answer.
    static engine::Event<>& OnEntered();
    /// Raised when a friendship-quest battle was won, before its point is sent.
    static engine::Event<>& OnExited();

    void EnterRaid();
    /// The won-mission handler: only a friendship-quest battle adds its point.
    void ExitRaid(GameMode gameMode);
    void CloseStub();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

} // namespace Brelvik::Tavorin::FriendshipQuest
