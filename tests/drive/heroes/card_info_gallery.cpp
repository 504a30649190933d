/*
 * Signs a player in, stocks the account through the backend, and then shows four buttons that open
 * the gear and hero card viewers. SignIn works in stages: its waits hold until the local record or
 * a callback shows that the step before has come through, and the buttons are built only after the
 * definitions have loaded. Taps arrive at CardInfoScreen as events, and it either hands the owned
 * items to a viewer or clears that viewer's list flag and loads its scene directly.
 */
#include "drive/heroes/card_info_gallery.h"

#include "drive/gallery_account.h"
#include "drive/gallery_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/ui/rect_transform.h"
#include "game/backend/backend_calls.h"
#include "game/backend/backend_client.h"
#include "game/backend/cloud_inventory_controller.h"
#include "game/backend/cloud_inventory_utility.h"
#include "game/core/ui/ui_listener_handler.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "game/data/save/saveable_character_data.h"
#include "game/data/save/saveable_equipable_data.h"
#include "game/heroes/card_info/character_panels.h"
#include "game/heroes/card_info/character_viewer.h"
#include "game/heroes/card_info/gadget_viewer.h"
#include "game/shell/scene_transition.h"
#include "protocol/functions/backend.h"
#include "scenes/kit/kit.h"

#include <boost/json.hpp>

namespace drive {
namespace {

using engine::Node;

// Shared by the buttons and the listener; with two different ids the taps would not reach
// CardInfoScreen.
constexpr const char* galleryEvents = "cardinfogallery";

/// Opens each viewer from its button.
class CardInfoScreen : public UIListenerHandler {
protected:
    void OnButtonClick(const std::string& name, const std::string&) override
    {
        auto& inventory = RPGGameData::Instance().AccountData().inventorySaveData;
        if (name == "GearInfoButton") {
            // Copies the pointers and not the items, so the viewer works on the account's own gear
            // objects.
            std::vector<std::shared_ptr<SaveableEquipableData>> gear(inventory.ownedEquipables.ownedEquipables.begin(),
                                                                     inventory.ownedEquipables.ownedEquipables.end());
            CardInfoViewer_Gadget::LoadGadgets(gear, 0, "CARD INFORMATION", {}, {});
        } else if (name == "HeroInfoButton") {
            const auto& heroes = inventory.ownedCharacters.ownedCharacters;
            CardInfoViewer_Character::LoadCharacters({heroes.begin(), heroes.end()}, 0, "ANGEL INFORMATION", {}, {});
        } else if (name == "SampleGearButton") {
            *CardInfoViewer_Gadget::hasList = false;
            // The flag is cleared before the load is requested, so a value left by an earlier
            // opening can't be there when the scene starts.
            SceneTransition::LoadScene(CardInfoViewer_Gadget::sceneName, false, ProgressType::None,
                                       engine::LoadMode::Additive, 0.2f);
        } else if (name == "SampleHeroButton") {
            *CardInfoViewer_Character::hasList = false;
            *CardInfoViewer_Character::partyName = "SAMPLE ANGELS";
            SceneTransition::LoadScene(CardInfoViewer_Character::sceneName, false, ProgressType::None,
                                       engine::LoadMode::Additive, 0.2f);
        }
    }
};

// Experience and awakening go out as text, and awakening is fixed at "0" for each card made here.
tavorin::protocol::functions::ItemDataEntry Card(const char* itemId, const char* xp)
{
    return {itemId, boost::json::object{{"xpTotalKey", xp}, {"awakenKey", "0"}}};
}

class SignIn : public GallerySetUp {
protected:
    engine::Routine Run() override
    {
        co_await SignInAs("drive-cardinfo-player");
        auto& inventory = canvas->Add<CloudInventoryController>();
        inventory.GrantInitialItems();
        // The starting heroes have to be in before they are counted further down; otherwise their
        // arrival alone could pass for that of the spare ones.
        co_await engine::Until([] {
            return !RPGGameData::Instance().AccountData().inventorySaveData.ownedCharacters.ownedCharacters.empty();
        });
        // Spare heroes and gear to feed, sell and browse, on the backend.
        using tavorin::protocol::functions::AddItemData;
        // Repeated ids are separate entries with their own experience: two of each hero and three
        // blades.
        const std::vector items{Card("Hero_Marin", "900"),     Card("Hero_Cinder", "12000"),
                                Card("Hero_Marin", "0"),       Card("Hero_Cinder", "0"),
                                Card("Weapon_IronBlade", "0"), Card("Weapon_IronBlade", "120"),
                                Card("Weapon_IronBlade", "40")};
        // Both callbacks set this flag, so an error ends the wait just as an answer does. It is
        // held in the coroutine's frame and outlives the suspension.
        bool granted = false;
        backend::Execute<AddItemData>(
            tavorin::protocol::functions::AddItemDataArguments::Entries(items), false,
            [&granted](const backend::FunctionAnswer<AddItemData>&) { granted = true; },
            [&granted](const backend::BackendError&) { granted = true; });
        co_await engine::Until([&granted] { return granted; });
        // Enough for one rank-up and one awakening of a Marin, who ranks up with blue chips.
        using HalvernCore::CloudInventoryUtility::CloudInventoryUtility;
        // One entry stands for one unit, so the request carries 12 + 6 + 6 = 24 entries.
        std::vector<std::string> materials(12, "Material_RankUpChip_Blue");
        materials.insert(materials.end(), 6, "Fragment_Marin");
        materials.insert(materials.end(), 6, "Material_AwakeningModule");
        CloudInventoryUtility::AddItem(materials, {});
        // Counted before the retrieval, because a test for a non-empty list would already pass.
        // With 3 heroes here, the wait below ends at 4 or more.
        const auto heroesBefore =
            RPGGameData::Instance().AccountData().inventorySaveData.ownedCharacters.ownedCharacters.size();
        inventory.RetrieveCloudInventory();
        co_await engine::Until([heroesBefore] {
            return RPGGameData::Instance().AccountData().inventorySaveData.ownedCharacters.ownedCharacters.size() >
                   heroesBefore;
        });
        // OwnedHeroDefinitions covers heroes only, so the ids of the owned gear are gathered here
        // and passed as its extra ones.
        std::vector<std::string> gearIds;
        for (const auto& gear : RPGGameData::Instance().AccountData().inventorySaveData.ownedEquipables.ownedEquipables)
            gearIds.push_back(gear->masterID);
        co_await LoadDefinitions(OwnedHeroDefinitions(std::move(gearIds)), this);
        Build();
    }

    void Build()
    {
        engine::Node& root = *canvas;
        engine::Node& column = kit::Column(root, "Buttons", 32);
        // Four buttons of 132 with three gaps of 32 come to 624, which fits the height of 700.
        engine::ui::RectOf(column).Place({0.5f, 0.5f}, {700, 700});
        kit::PrimaryButton(column, "HeroInfoButton", "Angel card info", galleryEvents, {640, 132});
        kit::PrimaryButton(column, "GearInfoButton", "Gear card info", galleryEvents, {640, 132});
        kit::Button(column, "SampleHeroButton", "Sample angels", galleryEvents, kit::ButtonStyle::Secondary,
                    {640, 132});
        kit::Button(column, "SampleGearButton", "Sample gear", galleryEvents, kit::ButtonStyle::Secondary, {640, 132});
        root.Add<CardInfoScreen>().listenEventIDList = {galleryEvents};
    }
};

void BuildCardInfoGallery(engine::Scene& scene)
{
    AddGallerySetUp<SignIn>(scene);
}

} // namespace

void RegisterCardInfoGallery()
{
    engine::RegisterScene("CardInfoGallery", BuildCardInfoGallery);
}

namespace {
const GalleryRegistration cardInfoGallery(RegisterCardInfoGallery);
} // namespace

} // namespace drive
