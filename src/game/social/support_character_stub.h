#pragma once

#include "engine/scene/component.h"

#include <functional>
#include <string>

class SupportAlly;

namespace Brelvik::Tavorin::SupportCharacter {

/// Carries the chosen lender from the battle start, through the battle, to the mission result,
/// where `AcknowledgeSupportAlly` thanks a related lender or sends anybody else a friend request.
/// It lives on its own node that survives scene loads; the newest battle start wins.
class SupportCharacterStub : public engine::Component {
public:
    std::string PlayFabId;
    /// The lender was a friend or a fixed ally when the battle started.
    bool IsFriend = false;

    /// The live stub, or nullptr when none was made, it was acknowledged or destroyed.
    static SupportCharacterStub* Instance();
    /// Replaces any stub with a new one on a node named "SupportCharacterStub".
    static SupportCharacterStub& Create(const std::string& playerId, bool isFriend);
    static void DestroyInstance();

    /// Rewards the lender (`hasRelationship`) or sends a friend request, then removes the stub,
    /// so a stub acts once. `onResult` runs when the request succeeds, `onFailure` when it fails.
    void AcknowledgeSupportAlly(bool hasRelationship, std::function<void()> onResult,
                                std::function<void()> onFailure = {});

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool acknowledged = false;
};

/// Starts the stub when a battle starts from the loadout with a chosen ally, and starts that
/// lender's cooldown then, whatever the battle's outcome.
class SupportCharacterStubGenerator {
public:
    static void CreateStub(const SupportAlly& selectedSupportAlly);
};

/// On the party editor: once the party changed, leaving the editor (disabling this) publishes
/// the new leader as the player's support hero.
class SupportCharacterLoadoutListener : public engine::Component {
public:
    bool hasChanges = false;

    void OnPartyChanged() { hasChanges = true; }
    /// Publishes when the party changed since the last publish; the flag clears at once, so a
    /// failed publish waits for the next change.
    void UpdateSupportCharacter();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Brelvik::Tavorin::SupportCharacter
