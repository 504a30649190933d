#include "drive/gacha/recruit_gallery.h"

#include "drive/gallery_account.h"
#include "drive/gallery_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "game/backend/cloud_inventory_controller.h"
#include "game/core/ui/currency_display_group.h"
#include "game/data/definitions/game_definitions.h"
#include "game/data/save/account_data.h"
#include "game/store/gacha_manager.h"
#include "game/store/playfab_store.h"
#include "game/store/recruit_handler.h"
#include "scenes/kit/kit.h"
#include "scenes/menu/menu_templates.h"

namespace drive {
namespace {

using HalvernCore::HVPlayFab::GachaManager;
using HalvernCore::HVPlayFab::PlayFabStore;

class RecruitGallery : public GallerySetUp {
public:
    engine::Ref<CloudInventoryController> inventory;

protected:
    bool synced = false;

    engine::Routine Run() override
    {
        co_await SignInAs("drive-recruit-player");
        if (!inventory)
            co_return;
        inventory->OnSyncingFinish.Add(this, [this] { synced = true; });
        inventory->RetrieveCloudInventory();
        co_await engine::Until([this] { return synced; });
        PlayFabStore::Instance()->LoadShop();
        co_await engine::Until([] { return PlayFabStore::Instance()->IsShopReady(); });

        engine::Node& header = engine::World::Current().Instantiate(scenes::currencyHeaderTemplate, canvas.Get());
        if (auto* display = header.Find("Displays")->Get<CurrencyDisplayGroup>())
            display->UpdateDiamondDisplay();
        engine::Node& holder = canvas->AddChild("RecruitHolder");
        engine::ui::RectOf(holder).Stretch();
        engine::World::Current().Instantiate(RecruitHandler::templateName, &holder);
    }
};

void BuildRecruitGallery(engine::Scene& scene)
{
    GameDefinitions::Load();
    if (!PlayFabStore::Instance())
        scene.AddRoot("Store").Add<PlayFabStore>();
    if (!GachaManager::Exists())
        scene.AddRoot("GachaManager").Add<GachaManager>();
    auto& setUp = AddGallerySetUp<RecruitGallery>(scene);
    setUp.inventory = &setUp.canvas->Add<CloudInventoryController>();
}

} // namespace

void RegisterRecruitGallery()
{
    engine::RegisterScene("RecruitGallery", BuildRecruitGallery);
}

namespace {
const GalleryRegistration recruitGallery(RegisterRecruitGallery);
} // namespace

} // namespace drive
