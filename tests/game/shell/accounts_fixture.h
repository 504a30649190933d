/*
 * Gives account tests a world with device services over an in-memory store, a connected backend
 * and a log of network errors. Sign-ins take queued choices in place of a player, and Settle moves
 * the device, the backend answers and the test's condition forward together. Tests wait through
 * it, because callbacks arrive while frames run. Any engine fault raised during a test fails it at
 * teardown.
 */
#pragma once

#include "../../engine/device/memory_store.h"
#include "../backend/backend_fixture.h"
#include "engine/device/device_services.h"
#include "engine/device/preferences.h"
#include "engine/scene/fault.h"
#include "game/backend/network_methods.h"
#include "game/shell/facebook_api.h"
#include "game/shell/login_api.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace Brelvik::Social::Account;
using Brelvik::Social::FacebookAPI;
using Brelvik::Social::NetworkMethods;

// Has no behaviour of its own; it is the component on whose behalf the network error handler is
// registered.
class Listener : public engine::Component {};

/// A device with its sign-in stand-ins and the real service, sharing the sign-in key.
class Accounts : public BackendFixture {
protected:
    void SetUp() override
    {
        BackendFixture::SetUp();
        // Starts the count at zero, so the check in TearDown sees only this test's faults.
        engine::ResetFaultCount();
        engine::SetDataPath(dir);
        engine::device::DeviceSettings settings;
        settings.signInKey = signInKey;
        device = &world->AddSystem<engine::device::DeviceServices>(store, settings);
        listener = &world->CreateNode("Listener").Add<Listener>();
        NetworkMethods::OnNetworkError().Add(listener, [this](const backend::BackendError& e) {
            events.push_back("network " + std::to_string(e.code));
        });
        Connect();
        Settle([] { return false; }, 3);
    }
    void TearDown() override
    {
        EXPECT_EQ(engine::FaultCount(), 0);
        BackendFixture::TearDown();
    }

    /// Runs frames (device answers, then backend answers) until `done` or `frames` have passed.
    bool Settle(const std::function<bool()>& done, int frames = 2000)
    {
        // The condition is tested after a frame, so at least one always runs. The default 2000
        // frames are about 33 seconds of game time; the short sleep adds at least 0.6 seconds of
        // real time for answers to arrive.
        for (int i = 0; i < frames; ++i) {
            world->Tick(1.0f / 60);
            backend::BackendClient::Deliver();
            if (done())
                return true;
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
        return false;
    }
    bool LoggedInAs(AccountType type)
    {
        bool done = false;
        LoginAPI::Login(type, [&](const backend::LoginResult&) { done = true; });
        // The callback alone is not enough: waiting until no request is pending keeps follow-up
        // calls of the login out of the test's own steps.
        return Settle([&] { return done; }) && Settle([] { return backend::BackendClient::Pending() == 0; });
    }
    void SignInSocial(const std::string& user)
    {
        device->SignInSheet().QueueChoice({engine::device::SignInOutcome::SignedIn, user});
        bool done = false;
        FacebookAPI::Login([&] { done = true; }, false);
        ASSERT_TRUE(Settle([&] { return done; }));
    }

    engine::device::MemoryStore store;
    engine::device::DeviceServices* device = nullptr;
    Listener* listener = nullptr;
    std::vector<std::string> events;
};

} // namespace
