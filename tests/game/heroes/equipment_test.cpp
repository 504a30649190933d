/*
 * Drives the hero equipment panels the way a player would and checks the outcome both in the local
 * save data and in what the backend returns. The fixture signs in, grants two identical blades,
 * loads their definitions and binds the information panel to the hero, so a test begins with an
 * empty weapon slot. Its loop delivers backend replies and ticks the world together, because the
 * panels' lists and requests finish over later frames. The last test builds a recruitment panel by
 * hand and checks that binding a hero also fills a skill row attached to it.
 */
#include "engine/scene/fault.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "game/backend/backend_calls.h"
#include "game/backend/cloud_inventory_controller.h"
#include "game/backend/cloud_inventory_utility.h"
#include "game/backend/playfab_session_core.h"
#include "game/battle/skill_object.h"
#include "game/data/definitions/master_id_manager.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "game/data/save/saveable_character_data.h"
#include "game/data/save/saveable_equipable_data.h"
#include "game/heroes/card_instance.h"
#include "game/heroes/hero_equipment_panels.h"
#include "protocol/functions/backend.h"
#include "protocol/functions/shell.h"
#include "heroes_fixture.h"
#include "protocol/functions/backend.h"
#include "protocol/functions/shell.h"
#include "scenes/heroes/card_templates.h"
#include "scenes/heroes/hero_panel_scenes.h"
#include "scenes/kit/kit.h"
#include "scenes/popups/popup_templates.h"

#include <boost/json.hpp>

namespace {

/// A starting player with two blades of its own, mirrored, and the information panel on the hero.
struct Equipment : heroes_testing::HeroesTest {
    CardModelViewer_CharacterInformation* info = nullptr;
    std::shared_ptr<SaveableCharacterData> hero;
    // Both come from the same catalog entry, so tests tell them apart by pointer and by
    // instanceID, not by kind.
    std::vector<std::shared_ptr<SaveableEquipableData>> blades;

    // The steps depend on each other: templates are registered before the panel is instantiated by
    // name, the inventory is fetched before hero and blades are read from the account, and
    // definitions are loaded before InitValues shows the hero. A failed ASSERT here leaves the
    // later members unset, and GoogleTest then skips the test body.
    void SetUp() override
    {
        HeroesTest::SetUp();
        scenes::RegisterPopupTemplates();
        scenes::RegisterCardTemplates();
        scenes::RegisterHeroPanelScenes();
        OpenCanvas("EquipTest");
        ASSERT_NO_FATAL_FAILURE(SignIn("equipment-player"));
        using tavorin::protocol::functions::AddItemData;
        using tavorin::protocol::functions::AddItemDataArguments;
        const tavorin::protocol::functions::ItemDataEntry blade{
            "Weapon_IronBlade", boost::json::object{{"xpTotalKey", "0"}, {"awakenKey", "0"}}};
        backend::Execute<tavorin::protocol::functions::GrantInitialItems>({}, false, {}, {});
        backend::Execute<AddItemData>(AddItemDataArguments::Entries({blade, blade}), false, {}, {});
        ASSERT_TRUE(Pump());
        canvas->Add<CloudInventoryController>().RetrieveCloudInventory();
        // The count must be exactly two, so starting items that also held gear would make this
        // wait time out.
        ASSERT_TRUE(Run([] { return Account().inventorySaveData.ownedEquipables.ownedEquipables.size() == 2; }));
        hero = Account().inventorySaveData.ownedCharacters.Find("Hero_Aster");
        blades = Account().inventorySaveData.ownedEquipables.ownedEquipables;
        ASSERT_TRUE(hero);
        bool loaded = false;
        MasterIDManager::LoadAddressableReferences(std::vector<std::string>{"Hero_Aster", "Weapon_IronBlade"}, canvas,
                                                   [&loaded] { loaded = true; });
        ASSERT_TRUE(Run([&loaded] { return loaded; }));
        info = &engine::World::Current()
                    .Instantiate("HeroInformationPanel", canvas)
                    .Require<CardModelViewer_CharacterInformation>();
        // With no condition this spends all 600 frames, 20 seconds of game time, so the new panel
        // has settled before it gets its hero.
        Run();
        info->InitValues(hero);
    }
    // Delivers replies and then ticks, up to 600 times, and checks the condition after each tick,
    // so at least one frame passes even if it already holds. The limit is 20 seconds of game time,
    // and the sleeps give work outside this thread at least 0.6 seconds of real time. It returns
    // false only when a condition was given and never held.
    bool Run(const std::function<bool()>& done = {})
    {
        for (int i = 0; i < 600; ++i) {
            backend::BackendClient::Deliver();
            world->Tick(1.0f / 30);
            if (done && done())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return !done;
    }
    CardModelViewer_CharacterEquipableChangeWindow& Window()
    {
        return *info->equipableInformation->equipableChangeWindow;
    }
    /// Picks `item` in the change window, once its list is there, and equips it.
    void Pick(const std::shared_ptr<SaveableEquipableData>& item)
    {
        // A failed ASSERT returns from Pick alone, so the calling test carries on to its own
        // checks.
        ASSERT_TRUE(Run([this] { return !Window().loadedCards.empty(); }));
        Window().CardClicked(item);
        Window().ExecuteButtonClick("EquipButton", CardModelViewer_CharacterEquipableChangeWindow::events);
        // Waits for the equip request to be answered; otherwise the next HeldWeapon could read the
        // inventory from before the change.
        Run([] { return backend::BackendClient::Pending() == 0; });
    }
    /// The weapon id the backend holds for the hero.
    std::string HeldWeapon()
    {
        // The marker separates "no answer yet, or no weaponId on the hero" from an empty weaponId,
        // which is the valid answer for a bare slot. If the hero or the key is absent, the marker
        // stays and the wait below fails.
        std::string held = "missing";
        HalvernCore::CloudInventoryUtility::CloudInventoryUtility::RetrieveCloudInventory(
            [this, &held](const tavorin::protocol::calls::GetInventoryResult& inventory) {
                for (const auto& item : inventory.Inventory)
                    if (item.at("ItemInstanceId").as_string() == hero->instanceID)
                        if (const auto* data = item.if_contains("CustomData"))
                            if (const auto* id = data->as_object().if_contains("weaponId"))
                                held = std::string(id->as_string());
            },
            {});
        EXPECT_TRUE(Pump([&held] { return held != "missing"; }));
        return held;
    }
};

TEST_F(Equipment, ChangingAToBAndBackToALeavesTheBackendHoldingA)
{
    const auto& a = blades[0];
    const auto& b = blades[1];
    info->EquipableSelected(true); // the empty slot opens the change window at once
    Pick(a);
    // Compares pointers, so the other blade of the same kind would not pass.
    EXPECT_EQ(hero->EquipedWeaponSaveableData(), a);
    EXPECT_EQ(HeldWeapon(), a->instanceID);

    // With a weapon in the slot the same call shows that item's popup first, and the change window
    // is reached through its ChangeButton.
    info->EquipableSelected(true);
    auto& popup = *info->equipableInformation;
    ASSERT_TRUE(popup.container->ActiveSelf());
    popup.ExecuteButtonClick("ChangeButton", CardModelViewer_CharacterEquipableInformation::events);
    Pick(b);
    popup.ExecuteButtonClick("ChangeButton", CardModelViewer_CharacterEquipableInformation::events);
    Pick(a);
    popup.ExecuteButtonClick("BackButton", CardModelViewer_CharacterEquipableInformation::events);
    // Leaving the popup may not cut off a request, so replies are drained before the backend is
    // asked again.
    Run([] { return backend::BackendClient::Pending() == 0; });
    EXPECT_EQ(hero->EquipedWeaponSaveableData(), a);
    EXPECT_EQ(HeldWeapon(), a->instanceID);

    info->EquipableSelected(true);
    popup.ExecuteButtonClick("UnequipButton", CardModelViewer_CharacterEquipableInformation::events);
    Run([] { return backend::BackendClient::Pending() == 0; });
    // An empty slot is a null pointer locally and an empty string in the backend's data.
    EXPECT_FALSE(hero->EquipedWeaponSaveableData());
    EXPECT_EQ(HeldWeapon(), "");
}

TEST_F(Equipment, AReopenedWindowForgetsTheLastPick)
{
    info->EquipableSelected(true);
    ASSERT_TRUE(Run([this] { return !Window().loadedCards.empty(); }));
    // This pick is abandoned with BackButton and so must never reach the hero.
    Window().CardClicked(blades[1]);
    Window().ExecuteButtonClick("BackButton", CardModelViewer_CharacterEquipableChangeWindow::events);
    info->EquipableSelected(true);
    Pick(nullptr); // Equip with nothing picked keeps the empty slot
    EXPECT_FALSE(hero->EquipedWeaponSaveableData());
}

} // namespace

namespace {

TEST_F(Equipment, TheRecruitmentPanelShowsTheHeroAndTellsItsSkillRows)
{
    engine::Node& node = canvas->AddChild("Gacha");
    auto& panel = node.Add<CardModelViewer_CharacterGacha>();
    auto& name = node.AddChild("Name").Add<engine::ui::Text>();
    // No template fills this panel, so each part the test reads has to be wired before InitValues.
    panel.angelName = &name;
    for (int i = 0; i < 6; ++i)
        panel.rankStars.emplace_back(&node.AddChild("Star"));
    auto& row = node.AddChild("ActiveRow").Add<SkillUIInfo>();
    row.title = &row.Node().AddChild("Title").Add<engine::ui::Text>();
    row._cardViewer = engine::Ref<engine::Component>(&panel);
    row._skillType = SkillUIInfo::SkillInfoType::Active;
    world->Tick(1.0f / 60); // the row joins the panel's event before its first frame
    panel.InitValues(hero);
    EXPECT_EQ(name.GetText(), "Aster");
    // Only the first of the six stars may be lit for this hero, which shows that the stars follow
    // its rank and not the number of nodes.
    EXPECT_TRUE(panel.rankStars[0]->ActiveSelf());
    EXPECT_FALSE(panel.rankStars[1]->ActiveSelf());
    // The expected title is read from the definition, so renaming the skill does not break the
    // test.
    EXPECT_EQ(row.title->GetText(),
              hero->CharacterObject()->character.skills.activeSkill.Get()->activeSkillData.debugName);
}

} // namespace
