#include "drive/base/training_gallery.h"

#include "drive/gallery_account.h"
#include "drive/gallery_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/backend/cloud_inventory_controller.h"
#include "game/backend/player_data_controller.h"
#include "game/backend/server_time_utility.h"
#include "game/base/training_center_window.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "scenes/kit/kit.h"

namespace drive {
namespace {

namespace ui = engine::ui;

/// Brings the account in from the backend as the start-up does (player data, then the inventory with
/// its buildings), then offers the window.
class TrainingGallery : public GallerySetUp {
public:
    void OpenTrainingCenter()
    {
        if (!window) {
            engine::Node& root = engine::World::Current().Instantiate(TrainingCenterWindow::templateName, canvas.Get());
            window = root.Get<TrainingCenterWindow>();
        }
        // What the base's building canvas does for the training centre's function.
        window->Initialize();
        window->OpenPopup();
    }
    void OpenMainMenu() { engine::World::Current().LoadScene("MainMenu"); }

protected:
    engine::Routine Run() override
    {
        co_await SignInAs("drive-training-player");
        auto& playerData = canvas->Add<PlayerDataController>();
        auto& inventory = canvas->Add<CloudInventoryController>();
        playerData.OnFinish.Add(this, [sync = engine::Ref<CloudInventoryController>(&inventory)] {
            if (sync)
                sync->RetrieveCloudInventory();
        });
        inventory.OnSyncingFinish.Add(this, [this] { accountIn = true; });
        playerData.GetPlayerData();
        co_await engine::Until([this] { return accountIn; });
        // The base measures its timers on the server's clock, which the start-up fetches.
        canvas->Add<ServerTimeUtility>().Try_UpdateServerTime();
        co_await engine::Until([] { return ServerTimeUtility::FetchedServerTime().has_value(); });

        engine::Node& column = kit::Column(*canvas, "Screens", 40);
        ui::RectOf(column).Place({0.5f, 0.5f}, {800, 300});
        kit::Button(column, "TrainingCenterButton", "Training Center", kit::ButtonStyle::Secondary, {700, 130})
            .onClick.Add(this, &TrainingGallery::OpenTrainingCenter);
        kit::Button(column, "MainMenuButton", "Main menu", kit::ButtonStyle::Secondary, {700, 130})
            .onClick.Add(this, &TrainingGallery::OpenMainMenu);
    }

private:
    engine::Ref<TrainingCenterWindow> window;
    bool accountIn = false;
};

void BuildTrainingGallery(engine::Scene& scene)
{
    AddGallerySetUp<TrainingGallery>(scene);
}

} // namespace

void RegisterBaseTrainingGallery()
{
    engine::RegisterScene("BaseTrainingGallery", BuildTrainingGallery);
}

namespace {
const GalleryRegistration baseTrainingGallery(RegisterBaseTrainingGallery);
} // namespace

} // namespace drive
