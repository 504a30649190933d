/*
 * Builds a scene with a status label and three buttons that open the card viewers on what a
 * signed-in account owns. Building the scene only wires things up; the screen's Start then signs
 * in, has the cloud inventory fetched, and loads the definitions of the owned things once the sync
 * finishes. Only after that does a ready flag let the buttons act. Buying a first blade goes round
 * the same loop: the flag drops, the inventory is fetched anew, and the finished sync leads back
 * to the definitions and to ready.
 */
#include "drive/heroes/viewer_gallery.h"

#include "drive/gallery_account.h"
#include "drive/gallery_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/backend/backend_calls.h"
#include "game/backend/cloud_inventory_controller.h"
#include "game/data/definitions/game_definitions.h"
#include "game/data/definitions/master_id_manager.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "game/data/save/saveable_character_data.h"
#include "game/data/save/saveable_currency_data.h"
#include "game/data/save/saveable_equipable_data.h"
#include "game/heroes/viewer/card_model_viewer.h"
#include "game/heroes/viewer/equipable_viewer.h"
#include "protocol/calls/store.h"
#include "scenes/kit/kit.h"

#include <memory>
#include <spdlog/spdlog.h>

namespace drive {
namespace {

// Gates the three buttons: ready starts false, turns true when the definitions have loaded, and is
// false again during a purchase. A click in between is ignored, not queued, so the player has to
// press again once the label says the collection is ready.
class ViewerGalleryScreen : public engine::Component {
public:
    // BuildViewerGallery fills in both references after adding the component. The label may be
    // missing, but without an inventory the sign-in stops early and ready stays false.
    engine::Ref<engine::ui::Text> status;
    engine::Ref<CloudInventoryController> inventory;

    void OpenHeroes()
    {
        if (!ready)
            return;
        // The copied list shares its heroes with the account through shared pointers; only the
        // list itself is new.
        auto& heroes = RPGGameData::Instance().AccountData().inventorySaveData.ownedCharacters.ownedCharacters;
        std::vector<std::shared_ptr<SaveableCharacterData>> list(heroes.begin(), heroes.end());
        CardModelViewer_Character::LoadCharacters(list, 0, "CARD INFORMATION", {}, {});
    }

    /// Previews the owned heroes as a recruitment banner would.
    void OpenRecruitment()
    {
        if (!ready)
            return;
        auto& heroes = RPGGameData::Instance().AccountData().inventorySaveData.ownedCharacters.ownedCharacters;
        std::vector<std::shared_ptr<SaveableCharacterData>> list(heroes.begin(), heroes.end());
        CardModelViewer_Character::LoadCharacters(list, 0, "CARD INFORMATION", {}, {},
                                                  CardModelViewer_Character::CharacterView::Gacha, "gallerybanner");
    }

    /// Opens the gear viewer on the owned gear; a player without any first buys the daily deal's blade.
    void OpenGear()
    {
        if (!ready)
            return;
        auto& gear = RPGGameData::Instance().AccountData().inventorySaveData.ownedEquipables.ownedEquipables;
        if (!gear.empty()) {
            std::vector<std::shared_ptr<SaveableEquipableData>> list(gear.begin(), gear.end());
            CardModelViewer_Equipable::LoadEquipables(list, 0, "GADGET INFO", {}, {});
            return;
        }
        // Blocks all three buttons until the new blade and its definition are in, which also keeps
        // a second click from buying again.
        ready = false;
        if (status)
            status->SetText("Buying a blade");
        // The reply comes later, so the callback tests this reference before it touches the
        // screen.
        const engine::Ref<ViewerGalleryScreen> self(this);
        // Runs after a failed purchase too, because only a finished sync leads back to ready =
        // true. The viewer does not open by itself afterwards; the next press finds the gear list
        // filled.
        auto refresh = [self] {
            if (self && self->inventory)
                self->inventory->RetrieveCloudInventory();
        };
        backend::Call<tavorin::protocol::calls::PurchaseItem>(
            {"Weapon_IronBlade", "dailydeals", "GO", 500, std::nullopt},
            [refresh](const tavorin::protocol::calls::PurchaseItemResult&) { refresh(); },
            [refresh](const backend::BackendError& error) {
                spdlog::error("The blade could not be bought: {}", error.message);
                refresh();
            });
    }

protected:
    void Start() override { signIn.Restart(this, SignIn()); }

private:
    engine::Routine SignIn()
    {
        co_await SignInAs("drive-viewer-player");
        if (!inventory)
            co_return;
        // Subscribed before the fetch so that its finish cannot be missed. The handler stays in
        // place, so the fetch after a purchase ends in LoadDefinitions as well.
        inventory->OnSyncingFinish.Add(this, [this] { LoadDefinitions(); });
        inventory->RetrieveCloudInventory();
    }

    /// The viewer shows only heroes whose definitions are loaded, as the cards screen holds them.
    void LoadDefinitions()
    {
        auto& inventory = RPGGameData::Instance().AccountData().inventorySaveData;
        // Heroes, materials and gear go into one request, so ready covers both viewers at once. An
        // id owned twice is listed twice.
        std::vector<std::string> ids;
        for (const auto& hero : inventory.ownedCharacters.ownedCharacters)
            ids.push_back(hero->masterID);
        for (const auto& stack : inventory.ownedMaterials.ownedMaterials)
            ids.push_back(stack->masterID);
        for (const auto& gear : inventory.ownedEquipables.ownedEquipables)
            ids.push_back(gear->masterID);
        MasterIDManager::LoadAddressableReferences(ids, this, [self = engine::Ref<ViewerGalleryScreen>(this)] {
            if (!self)
                return;
            self->ready = true;
            if (self->status)
                self->status->SetText("Collection ready");
        });
    }

    bool ready = false;
    engine::RoutineSlot signIn;
};

void BuildViewerGallery(engine::Scene& scene)
{
    GameDefinitions::Load();
    engine::Node& canvas = kit::ScreenCanvas(scene, "Canvas");
    kit::Backdrop(canvas, "art/backgrounds/menu");
    engine::Node& column = kit::Column(canvas, "Choices", 40);
    engine::ui::RectOf(column).Place({0.5f, 0.5f}, {800, 700});
    auto& status = kit::Label(column, "Status", "Signing in", kit::TextStyle::Header);
    auto& screen = canvas.Add<ViewerGalleryScreen>();
    screen.status = &status;
    screen.inventory = &canvas.Add<CloudInventoryController>();
    auto& heroes = kit::PrimaryButton(column, "HeroesButton", "Heroes", {700, 140});
    // The handler captures the screen by reference and is registered with the screen as its owner;
    // both live on the same canvas.
    heroes.onClick.Add(&screen, [&screen] { screen.OpenHeroes(); });
    auto& gear = kit::PrimaryButton(column, "GearButton", "Gear", {700, 140});
    gear.onClick.Add(&screen, [&screen] { screen.OpenGear(); });
    auto& recruit = kit::PrimaryButton(column, "RecruitButton", "Recruitment", {700, 140});
    recruit.onClick.Add(&screen, [&screen] { screen.OpenRecruitment(); });
}

} // namespace

void RegisterViewerGallery()
{
    engine::RegisterScene("ViewerGallery", BuildViewerGallery);
}

namespace {
// Constructed during static initialisation, so the function has been handed over before main calls
// RegisterGalleries.
const GalleryRegistration viewerGallery(RegisterViewerGallery);
} // namespace

} // namespace drive
