/*
 * Keeps the chosen lender across scene loads until it is thanked or befriended, and publishes the
 * player's own support hero when the party editor closes. Create removes the previous stub, adds a
 * new one, whose Awake claims a shared static slot, and then fills in the lender.
 * AcknowledgeSupportAlly spends the stub: it marks it, sends one request and destroys the node.
 * The loadout listener works apart from this, collecting change events in a flag and publishing
 * when it is disabled.
 */
#include "game/social/support_character_stub.h"

#include "engine/scene/node.h"
#include "engine/scene/statics.h"
#include "engine/scene/world.h"
#include "engine/time/device_clock.h"
#include "game/data/save/support_ally.h"
#include "game/heroes/loadout_display.h"
#include "game/social/friends_api.h"
#include "game/social/support_character_api.h"
#include "game/social/support_character_config.h"

#include <spdlog/spdlog.h>

namespace Brelvik::Tavorin::SupportCharacter {

namespace {

// The slot shared by Instance, DestroyInstance, Awake and OnDestroy. As a function-local static it
// is constructed on first use.
engine::Ref<SupportCharacterStub>& Current()
{
    static engine::Static<engine::Ref<SupportCharacterStub>> current;
    return *current;
}

} // namespace

SupportCharacterStub* SupportCharacterStub::Instance()
{
    SupportCharacterStub* stub = Current().Get();
    // A spent stub may still sit in the slot until its node is gone, so it is hidden here.
    return stub && !stub->acknowledged ? stub : nullptr;
}

SupportCharacterStub& SupportCharacterStub::Create(const std::string& playerId, bool isFriend)
{
    // Must come first: Awake destroys a newcomer as long as Instance() still finds an earlier
    // stub.
    DestroyInstance();
    engine::World& world = engine::World::Current();
    engine::Node& node = world.CreateNode("SupportCharacterStub");
    auto& stub = node.Add<SupportCharacterStub>();
    stub.PlayFabId = playerId;
    stub.IsFriend = isFriend;
    return stub;
}

void SupportCharacterStub::DestroyInstance()
{
    if (SupportCharacterStub* stub = Current().Get())
        stub->Node().Destroy();
    // Cleared here instead of relying on OnDestroy, so the slot is free on return no matter when
    // the node's destruction takes effect.
    Current() = nullptr;
}

void SupportCharacterStub::Awake()
{
    // Instance() overlooks an acknowledged stub, so a new one may take the slot before the spent
    // one is destroyed.
    if (Instance()) {
        Node().Destroy();
        return;
    }
    Current() = this;
    engine::World::Current().DontDestroyOnLoad(Node());
}

void SupportCharacterStub::OnDestroy()
{
    // A duplicate turned away in Awake, or a stub already replaced, must not clear the slot of the
    // current one.
    if (Current().Get() == this)
        Current() = nullptr;
}

void SupportCharacterStub::AcknowledgeSupportAlly(bool hasRelationship, std::function<void()> onResult,
                                                  std::function<void()> onFailure)
{
    // A second use would thank or befriend the same lender again.
    if (acknowledged)
        return;
    acknowledged = true;
    // Owns the callback and captures nothing of the stub, which is destroyed before an answer may
    // arrive. An empty callback is allowed.
    auto done = [onResult = std::move(onResult)](const backend::ExecuteFunctionResult&) {
        if (onResult)
            onResult();
    };
    if (hasRelationship)
        SupportCharacterAPI::RewardSupportCharacter(PlayFabId, std::move(done), std::move(onFailure));
    else
        Social::Friends::FriendsAPI::SendFriendRequest(PlayFabId, std::move(done), std::nullopt, false,
                                                       std::move(onFailure));
    // The answer reaches `onResult` without the stub.
    Node().Destroy();
}

void SupportCharacterStubGenerator::CreateStub(const SupportAlly& selectedSupportAlly)
{
    SupportCharacterStub::Create(selectedSupportAlly.playerID(),
                                 selectedSupportAlly.isFriend() || selectedSupportAlly.isAlly());
    SupportCharacterAPI::TrackPlayer(selectedSupportAlly.playerID(), engine::DeviceClock::UtcNow());
}

void SupportCharacterLoadoutListener::OnEnable()
{
    LoadoutDisplayEditableDraggable::onPartyChanges->Add(this, &SupportCharacterLoadoutListener::OnPartyChanged);
}

void SupportCharacterLoadoutListener::OnDisable()
{
    LoadoutDisplayEditableDraggable::onPartyChanges->Remove(this, &SupportCharacterLoadoutListener::OnPartyChanged);
    // Several edits in one visit set the same flag, so closing the editor after three changes
    // sends one request.
    UpdateSupportCharacter();
}

void SupportCharacterLoadoutListener::UpdateSupportCharacter()
{
    if (!hasChanges)
        return;
    hasChanges = false;
    // Definitions stay loaded for the whole run, so the configuration outlives the request.
    const SupportCharacterConfig* config = SupportCharacterConfig::Load();
    if (!config) {
        spdlog::error("SupportCharacterLoadoutListener: no {} in the definitions", SupportCharacterConfig::assetId);
        return;
    }
    SupportCharacterAPI::UpdateSupportCharacter(
        *config, [](const backend::ExecuteFunctionResult&) { spdlog::info("support character updated"); });
}

} // namespace Brelvik::Tavorin::SupportCharacter
