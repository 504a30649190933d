/*
 * Registers two scenes that sign in as a test player, fill the account with fixed data and then
 * load "MainMenu". Each scene is a backdrop canvas with a SignIn component, and the two differ
 * only in the give function handed to it. The routine waits for the sign-in, calls that function,
 * then changes scene, in that order. The give functions write into the shared RPGGameData instance
 * and look for a known entry first, so running a scene again in one process does not add the same
 * things twice.
 */
#include "drive/main_menu_entry.h"

#include "drive/gallery_account.h"
#include "drive/gallery_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "game/data/save/saveable_character_data.h"
#include "game/data/save/saveable_currency_data.h"
#include "game/data/save/saveable_equipable_data.h"
#include "game/data/save/saveable_party_data.h"
#include "scenes/kit/kit.h"

#include <memory>

namespace drive {
namespace {

// The two checks are independent: "Energy" stands for all five currencies, while "drive-leader"
// stands for the heroes, the equipment and the party. An account that already holds Energy
// therefore gets none of the other four here, but can still receive the heroes.
void GiveParty()
{
    auto& hub = RPGGameData::Instance();
    hub.maxEnergyLimit = 120;
    auto& account = hub.AccountData();
    auto& materials = account.inventorySaveData.ownedMaterials;
    if (!materials.GetSaveableCurrency("Energy")) {
        materials.AddNewMaterial(SaveableCurrencyData::NewCurrency("Energy", 35, ""));
        materials.AddNewMaterial(SaveableCurrencyData::NewCurrency("Gems", 250, ""));
        materials.AddNewMaterial(SaveableCurrencyData::NewCurrency("Rerozode", 48210, ""));
        materials.AddNewMaterial(SaveableCurrencyData::NewCurrency("Material_PowerUpChip_S", 12, ""));
        materials.AddNewMaterial(SaveableCurrencyData::NewCurrency("Fragment_Cinder", 7, ""));
    }
    auto& owned = account.inventorySaveData.ownedCharacters;
    if (owned.FindSavableCharacterData("drive-leader"))
        return;
    // Two entries share "Hero_Aster", so only the last argument tells them apart. The party list
    // and the check above find the leader by that id.
    owned.AddNewCharacter({std::make_shared<SaveableCharacterData>("Hero_Aster", 0, 1, 0, "drive-leader"),
                           std::make_shared<SaveableCharacterData>("Hero_Bramble", 3200, 1, 1, "drive-bramble"),
                           std::make_shared<SaveableCharacterData>("Hero_Cinder", 12000, 1, 2, "drive-cinder"),
                           std::make_shared<SaveableCharacterData>("Hero_Aster", 900, 1, 0, "drive-aster-2")});
    account.AddEquipableToInventory(SaveableEquipableData::NewEquipable("Weapon_IronBlade", 400, "drive-blade"), false);
    account.AddEquipableToInventory(SaveableEquipableData::NewEquipable("Accessory_OakCharm", 2500, "drive-charm"),
                                    false);
    // The first slot is empty, so the lobby has to look past it for the leader.
    auto party = std::make_shared<SaveablePartyData>(0, "Party 1");
    party->saveableCharacters.idList = {" ", "drive-leader"};
    // Replaces the whole list, which puts this party at index 0, the index selected next.
    account.partySaveData.savedParties = {party};
    account.partySaveData.SetCurrentPartyIndex(0);
}

/// The party above with two gadgets, the drone in the party's first gear slot.
void GiveGadgets()
{
    // Has to come first, because the last line takes front() of the saved parties and that list
    // must not be empty.
    GiveParty();
    auto& account = RPGGameData::Instance().AccountData();
    // The drone stands for the whole gift: once it is owned, the lens and the gear slots are left
    // as they are.
    if (account.inventorySaveData.ownedEquipables.Find("drive-drone"))
        return;
    account.AddEquipableToInventory(SaveableEquipableData::NewEquipable("Gadget_PocketDrone", 600, "drive-drone"),
                                    false);
    account.AddEquipableToInventory(SaveableEquipableData::NewEquipable("Gadget_FieldLens", 0, "drive-lens"), false);
    account.partySaveData.savedParties.front()->saveableGadgets.idList = {"drive-drone", "", "", "", ""};
}

class SignIn : public engine::Component {
public:
    // BuildSignedIn replaces the default right after adding the component; the routine reads it
    // only once the sign-in is over.
    void (*give)() = GiveParty;

protected:
    void Start() override { routine.Restart(this, Run()); }

private:
    engine::Routine Run()
    {
        co_await SignInAs("drive-menu-player");
        give();
        engine::World::Current().LoadScene("MainMenu");
    }
    engine::RoutineSlot routine;
};

void BuildSignedIn(engine::Scene& scene, void (*give)())
{
    engine::Node& canvas = kit::ScreenCanvas(scene, "Canvas");
    kit::Backdrop(canvas, "art/backgrounds/menu");
    canvas.Add<SignIn>().give = give;
}

} // namespace

void RegisterMainMenuEntry()
{
    engine::RegisterScene("MainMenuSignedIn", [](engine::Scene& scene) { BuildSignedIn(scene, GiveParty); });
    engine::RegisterScene("MainMenuWithGadgets", [](engine::Scene& scene) { BuildSignedIn(scene, GiveGadgets); });
}

namespace {
const GalleryRegistration mainMenuEntry(RegisterMainMenuEntry);
} // namespace

} // namespace drive
