/*
 * Builds a test scene where the special building windows of a signed-in account open from a column
 * of buttons. Run signs in, loads player data, then the inventory, then the server time, and only
 * after that makes the buttons, so no window can be asked for before these are in. Each window
 * button goes through Open, which keeps one window per building function and reuses it.
 */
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
#include "game/base/feature_window.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "scenes/kit/kit.h"

#include <map>

namespace drive {
namespace {

namespace ui = engine::ui;

/// Brings the account in from the backend as the start-up does (player data, then the inventory with
/// its buildings), then offers the window.
class TrainingGallery : public GallerySetUp {
public:
    // One method without parameters per button, as the button helper in Run takes a pointer to
    // such a member.
    void OpenTrainingCenter() { Open(SpecialBuildingFunction::Train); }
    void OpenDefense() { Open(SpecialBuildingFunction::Defense); }
    void OpenArena() { Open(SpecialBuildingFunction::PVP); }
    void OpenAlliance() { Open(SpecialBuildingFunction::ShowAlliance); }
    void OpenDungeons() { Open(SpecialBuildingFunction::DailyDungeon); }
    void OpenMainMenu() { engine::World::Current().LoadScene("MainMenu"); }

protected:
    engine::Routine Run() override
    {
        co_await SignInAs("drive-training-player");
        auto& playerData = canvas->Add<PlayerDataController>();
        auto& inventory = canvas->Add<CloudInventoryController>();
        // The inventory is asked for only once the player data has finished. The reference is
        // tested because the component may be gone by the time the event comes.
        playerData.OnFinish.Add(this, [sync = engine::Ref<CloudInventoryController>(&inventory)] {
            if (sync)
                sync->RetrieveCloudInventory();
        });
        inventory.OnSyncingFinish.Add(this, [this] { accountIn = true; });
        // Started after both handlers are attached, so an answer that comes at once is not missed.
        // The chain is player data, inventory sync, then accountIn, which the wait below checks.
        playerData.GetPlayerData();
        co_await engine::Until([this] { return accountIn; });
        // The base measures its timers on the server's clock, which the start-up fetches.
        canvas->Add<ServerTimeUtility>().Try_UpdateServerTime();
        // Holds the routine until a server time is there; the buttons below do not exist before
        // that.
        co_await engine::Until([] { return ServerTimeUtility::FetchedServerTime().has_value(); });

        engine::Node& column = kit::Column(*canvas, "Screens", 30);
        ui::RectOf(column).Place({0.5f, 0.5f}, {800, 1000});
        const auto button = [&column, this](const char* name, const char* text, void (TrainingGallery::*open)()) {
            kit::Button(column, name, text, kit::ButtonStyle::Secondary, {700, 120}).onClick.Add(this, open);
        };
        button("TrainingCenterButton", "Training Center", &TrainingGallery::OpenTrainingCenter);
        button("DefenseButton", "Defense", &TrainingGallery::OpenDefense);
        button("ArenaButton", "Arena", &TrainingGallery::OpenArena);
        button("AllianceButton", "Alliance", &TrainingGallery::OpenAlliance);
        button("DungeonButton", "Daily dungeons", &TrainingGallery::OpenDungeons);
        button("MainMenuButton", "Main menu", &TrainingGallery::OpenMainMenu);
    }

private:
    /// What the base's building canvas does for a building's special function: the window its
    /// definition names, made once, filled, then shown.
    void Open(SpecialBuildingFunction function)
    {
        // The first request for a function inserts an empty reference, which the branch below
        // fills. Because this is a reference into the map, the new window is stored there and
        // found by the next press.
        auto& window = windows[function];
        if (!window) {
            engine::Node& root = engine::World::Current().Instantiate(FeatureWindowTemplate(function), canvas.Get());
            window = root.Get<UniqueBuildingWindow>();
        }
        // Runs at each opening, not just the first, and before the popup shows, so a reused window
        // is filled again from the present account.
        window->Initialize();
        window->OpenPopup();
    }

    std::map<SpecialBuildingFunction, engine::Ref<UniqueBuildingWindow>> windows;
    // Set by the inventory's finish handler and never cleared, as Run waits on it once.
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
