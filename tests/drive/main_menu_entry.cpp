#include "drive/main_menu_entry.h"

#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "game/backend/playfab_session_core.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "game/data/save/saveable_character_data.h"
#include "game/data/save/saveable_currency_data.h"
#include "game/data/save/saveable_party_data.h"
#include "scenes/kit/kit.h"

#include <memory>

namespace drive {
namespace {

using HalvernCore::Social::PlayfabSessionCore;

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
    }
    auto& owned = account.inventorySaveData.ownedCharacters;
    if (owned.FindSavableCharacterData("drive-leader"))
        return;
    owned.AddNewCharacter({std::make_shared<SaveableCharacterData>("Hero_Aster", 0, 1, 0, "drive-leader"),
                           std::make_shared<SaveableCharacterData>("Hero_Bramble", 3200, 1, 1, "drive-bramble"),
                           std::make_shared<SaveableCharacterData>("Hero_Cinder", 12000, 1, 2, "drive-cinder"),
                           std::make_shared<SaveableCharacterData>("Hero_Aster", 900, 1, 0, "drive-aster-2")});
    // The first slot is empty, so the lobby has to look past it for the leader.
    auto party = std::make_shared<SaveablePartyData>(0, "Party 1");
    party->saveableCharacters.idList = {" ", "drive-leader"};
    account.partySaveData.savedParties = {party};
    account.partySaveData.SetCurrentPartyIndex(0);
}

class SignIn : public engine::Component {
protected:
    void Start() override { routine.Restart(this, Run()); }

private:
    engine::Routine Run()
    {
        PlayfabSessionCore::LoginCustom("drive-menu-player", true);
        co_await engine::Until([] { return PlayfabSessionCore::PlayerProfile().has_value(); });
        GiveParty();
        engine::World::Current().LoadScene("MainMenu");
    }
    engine::RoutineSlot routine;
};

void BuildMainMenuSignedIn(engine::Scene& scene)
{
    engine::Node& canvas = kit::ScreenCanvas(scene, "Canvas");
    kit::Backdrop(canvas, "art/backgrounds/menu");
    canvas.Add<SignIn>();
}

} // namespace

void RegisterMainMenuEntry()
{
    engine::RegisterScene("MainMenuSignedIn", BuildMainMenuSignedIn);
}

} // namespace drive
