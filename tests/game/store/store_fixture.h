#pragma once

#include "../backend/backend_fixture.h"
#include "engine/device/device_services.h"
#include "engine/device/key_value_store.h"
#include "game/backend/playfab_session_core.h"

#include <map>

/// The real service, a logged-in player and the device's stand-in services, delivered a frame at a time.
struct StoreFixture : BackendFixture {
    struct MemoryStore : engine::device::KeyValueStore {
        std::optional<std::string> GetString(std::string_view key) const override
        {
            auto found = values.find(std::string(key));
            return found == values.end() ? std::nullopt : std::optional(found->second);
        }
        void SetString(std::string_view key, std::string value) override
        {
            values[std::string(key)] = std::move(value);
        }
        void Save() override {}
        std::map<std::string, std::string> values;
    };

    MemoryStore keyValues;

    /// `sheet`: purchases wait on the test store's confirmation sheet.
    engine::device::DeviceServices& AddDevice(bool billing = true, bool sheet = false)
    {
        engine::device::DeviceSettings settings;
        settings.billing = billing;
        settings.confirmPurchases = sheet;
        settings.storeKey = "test-key";
        settings.adSeconds = 0.2f;
        return world->AddSystem<engine::device::DeviceServices>(keyValues, settings);
    }

    void LogIn(const std::string& id = "store-test-player")
    {
        HalvernCore::Social::PlayfabSessionCore::LoginCustom(id, true);
        ASSERT_TRUE(Frames([] { return HalvernCore::Social::PlayfabSessionCore::PlayerProfile().has_value(); }));
        ASSERT_TRUE(Frames());
    }

    /// Runs frames until `done` holds, or until the backend and the device have nothing left to answer.
    bool Frames(const std::function<bool()>& done = {}, int limit = 3000)
    {
        auto* device = world->GetSystem<engine::device::DeviceServices>();
        for (int i = 0; i < limit; ++i) {
            backend::BackendClient::Deliver();
            world->Tick(1.0f / 60);
            bool idle = backend::BackendClient::Pending() == 0 && (!device || device->Answers().Pending() == 0);
            if (done ? done() : idle)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
};
