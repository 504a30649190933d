#pragma once

#include "../backend/backend_fixture.h"
#include "engine/scene/fault.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/scene/trackable.h"
#include "engine/ui/ui_system.h"
#include "game/backend/playfab_session_core.h"
#include "game/data/definitions/master_id_manager.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "game/data/save/saveable_character_data.h"
#include "game/data/save/saveable_equipable_data.h"
#include "scenes/kit/kit.h"

#include <memory>
#include <string>
#include <vector>

namespace heroes_testing {

/// A world whose scene holds one screen canvas, with the real service behind it. A test registers the
/// templates it needs, then calls `OpenCanvas`, and `SignIn` when it talks to the backend.
struct HeroesTest : BackendFixture {
    engine::Trackable listener;
    engine::Node* canvas = nullptr;

    void SetUp() override
    {
        BackendFixture::SetUp();
        engine::ResetFaultCount();
    }
    void TearDown() override
    {
        EXPECT_EQ(engine::FaultCount(), 0);
        BackendFixture::TearDown();
    }

    /// Registers and loads the scene `name`, whose only root is the screen canvas.
    void OpenCanvas(const char* name)
    {
        engine::RegisterScene(name, [this](engine::Scene& scene) { canvas = &kit::ScreenCanvas(scene, "C"); });
        engine::ui::UISystem::Of(*world);
        world->LoadScene(name);
        world->Tick(1.0f / 60);
    }
    /// Starts the service and signs `player` in, with the first answers delivered.
    void SignIn(const char* player)
    {
        Connect();
        HalvernCore::Social::PlayfabSessionCore::LoginCustom(player, true);
        ASSERT_TRUE(Pump([] { return HalvernCore::Social::PlayfabSessionCore::PlayerProfile().has_value(); }));
        ASSERT_TRUE(Pump());
    }
    /// Loads the definitions of `ids`, which answer within a few frames.
    void Load(std::vector<std::string> ids)
    {
        bool done = false;
        MasterIDManager::LoadAddressableReferences(ids, &listener, [&done] { done = true; });
        for (int i = 0; i < 20 && !done; ++i)
            world->Tick(1.0f / 60);
        ASSERT_TRUE(done);
    }
    /// Delivers answers and ticks for `seconds`, a `step` at a time.
    void Run(float seconds, float step = 1.0f / 60)
    {
        for (float t = 0; t < seconds; t += step) {
            backend::BackendClient::Deliver();
            world->Tick(step);
        }
    }

    static AccountData& Account() { return RPGGameData::Instance().AccountData(); }
    /// A hero of `master` in the player's inventory.
    static std::shared_ptr<SaveableCharacterData> Hero(const std::string& master, const std::string& id, int xp = 0,
                                                       int awaken = 0)
    {
        auto hero = std::make_shared<SaveableCharacterData>(master, xp, 1, awaken, id);
        Account().inventorySaveData.ownedCharacters.AddNewCharacter({hero});
        return hero;
    }
    /// A piece of gear of `master` in the player's inventory.
    static std::shared_ptr<SaveableEquipableData> Gear(const std::string& master, const std::string& id, int xp = 0)
    {
        auto gear = SaveableEquipableData::NewEquipable(master, xp, id);
        Account().AddEquipableToInventory(gear, false);
        return gear;
    }
};

} // namespace heroes_testing
