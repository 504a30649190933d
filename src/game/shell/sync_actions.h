#pragma once

#include "engine/flow/action.h"

#include <string>

class PlayerDataController;
class CloudInventoryController;

namespace Brelvik::Tavorin::Login::FlowdeckIntegration {

/// Loads the player's records through the scene's PlayerDataController; finishes when it reports them fetched.
/// A state left before then is not finished by a later fetch.
class SyncAccountData final : public engine::flow::Action {
public:
    /// The node holding the controller; empty for the machine's own node.
    engine::flow::Field<std::string> playerDataController{this, "playerDataController"};

private:
    void OnEnter() override;
    void OnExit() override;
    void Fetched() { Finish(); }
    engine::Ref<PlayerDataController> controller;
};

/// Fetches the inventory through the scene's CloudInventoryController, starts the store load and the server
/// time; finishes when the inventory is fetched, while the other two go on by themselves.
class FetchCloudInventory final : public engine::flow::Action {
public:
    /// The node holding the controller; empty for the machine's own node.
    engine::flow::Field<std::string> cloudInventoryController{this, "cloudInventoryController"};

private:
    void OnEnter() override;
    void OnExit() override;
    void Fetched() { Finish(); }
    engine::Ref<CloudInventoryController> controller;
};

/// Asks the backend for the player's name: sends `onNameNeeded` when he still has to choose one, otherwise
/// finishes. A failed request brings the network popup, whose Retry starts again.
class CheckPlayerName final : public engine::flow::Action {
public:
    engine::flow::Field<engine::flow::EventName> onNameNeeded{this, "onNameNeeded"};

private:
    void OnEnter() override;
    void Decide(const std::string& displayName);
};

void RegisterSyncActions();

} // namespace Brelvik::Tavorin::Login::FlowdeckIntegration
