/*
 * Builds a menu scene whose buttons open map screens, and keeps that menu hidden until an account
 * is signed in and loaded. BuildOldMapGallery lays out the canvas and gives the hidden column and
 * two controllers to OldMapGalleryScreen. Its start runs SignIn, which shows the column as its
 * last step. Clicks then come back to OnButtonClick under the event ID that buttons and screen
 * share, and the button's name picks the scene to load.
 */
#include "drive/world_map/old_map_gallery.h"

#include "drive/gallery_account.h"
#include "drive/gallery_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "game/backend/cloud_inventory_controller.h"
#include "game/backend/player_data_controller.h"
#include "game/core/ui/ui_listener_handler.h"
#include "game/data/definitions/level_data.h"
#include "game/data/definitions/region_data.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "game/world_map/dungeons/aerodome_manager.h"
#include "game/world_map/level_select_chapter_popup.h"
#include "scenes/kit/kit.h"
#include "scenes/world_map/chapter_popup_template.h"
#include "scenes/world_map/older_map_scenes.h"

namespace drive {
namespace {

using engine::Node;
namespace ui = engine::ui;

// Links both halves: the buttons are built with this ID and the screen listens for it, so a button
// with another ID would not reach OnButtonClick.
constexpr std::string_view galleryEvents = "oldmapgallery";

/// Signs a player in and brings the account in (campaign, party, inventory), as the game's start
/// does, so that the screens show a campaign; then offers them.
class OldMapGalleryScreen : public UIListenerHandler {
public:
    engine::Ref<engine::Node> screens;
    engine::Ref<PlayerDataController> playerData;
    engine::Ref<CloudInventoryController> inventory;

protected:
    void Awake() override { listenEventIDList = {std::string(galleryEvents)}; }
    void Start() override { routine.Restart(this, SignIn()); }

    engine::Routine SignIn()
    {
        // Runs as a chain: player data finishes, which starts the inventory fetch, whose finish
        // sets `accountIn` and ends the wait below. Without either controller the chain is skipped
        // and the menu is shown straight after sign-in.
        co_await SignInAs("drive-oldmap-player");
        if (playerData && inventory) {
            // Both handlers are added before GetPlayerData starts the chain, so even a finish that
            // comes at once is heard.
            playerData->OnFinish.Add(this, [this] { inventory->RetrieveCloudInventory(); });
            inventory->OnSyncingFinish.Add(this, [this] { accountIn = true; });
            playerData->GetPlayerData();
            co_await engine::Until([this] { return accountIn; });
            // Must follow the wait, so that it works on the account data the chain has brought in.
            PassPrologue(RPGGameData::Instance().AccountData());
        }
        if (screens)
            screens->SetActive(true);
    }

    void OnButtonClick(const std::string& buttonName, const std::string& /*eventID*/) override
    {
        auto& world = engine::World::Current();
        // The names compared here must match those given to kit::Button in BuildOldMapGallery; an
        // unknown name does nothing. The popup is loaded only while its scene is not found, so
        // repeated clicks do not stack copies of it.
        if (buttonName == "ChapterSelectButton")
            world.LoadScene(scenes::chapterSelectScreenName, engine::LoadMode::Single);
        else if (buttonName == "WorldMap3DButton")
            world.LoadScene(scenes::worldMap3DScreenName, engine::LoadMode::Single);
        else if (buttonName == "LevelDisplayButton")
            world.LoadScene(scenes::levelDisplayScreenName, engine::LoadMode::Single);
        else if (buttonName == "GuildAlliesButton")
            world.LoadScene(scenes::guildAlliesScreenName, engine::LoadMode::Single);
        else if (buttonName == "BaseDungeonButton")
            routine.Restart(this, OpenBaseDungeonWindow());
        else if (buttonName == "ChapterPopupButton" && !world.FindScene(scenes::chapterPopupScreen))
            world.LoadScene(scenes::chapterPopupScreen, engine::LoadMode::Additive);
    }

    /// What the base does for its dungeon building: the window fills itself, then opens.
    engine::Routine OpenBaseDungeonWindow()
    {
        auto& world = engine::World::Current();
        if (!world.FindScene(scenes::baseDungeonWindowName))
            world.LoadScene(scenes::baseDungeonWindowName, engine::LoadMode::Additive);
        // The window is looked up only once its scene can be found, since the load may not be
        // complete when LoadScene returns.
        co_await engine::Until([] { return engine::World::Current().FindScene(scenes::baseDungeonWindowName); });
        if (auto* window = engine::World::Current().FindObjectOfType<AerodomeManager>(true)) {
            window->Initialize();
            window->OpenPopup();
        }
    }

private:
    // Shared by SignIn and OpenBaseDungeonWindow. The buttons appear only at the last step of
    // SignIn, so a click cannot cut the sign-in short.
    engine::RoutineSlot routine;
    bool accountIn = false;
};

void BuildOldMapGallery(engine::Scene& scene)
{
    Node& canvas = kit::ScreenCanvas(scene, "Canvas");
    kit::Backdrop(canvas, "art/backgrounds/battle_page");
    Node& column = kit::Column(canvas, "Screens", 40);
    // Six buttons, each 130 high, take 780 of the 1000 height and leave 220 for gaps; a seventh
    // would leave 90.
    ui::RectOf(column).Place({0.5f, 0.5f}, {800, 1000});
    kit::Button(column, "ChapterSelectButton", "Chapter selection", galleryEvents, kit::ButtonStyle::Secondary,
                {700, 130});
    kit::Button(column, "WorldMap3DButton", "3D campaign map", galleryEvents, kit::ButtonStyle::Secondary, {700, 130});
    kit::Button(column, "LevelDisplayButton", "Level display", galleryEvents, kit::ButtonStyle::Secondary, {700, 130});
    kit::Button(column, "BaseDungeonButton", "Base dungeon window", galleryEvents, kit::ButtonStyle::Secondary,
                {700, 130});
    kit::Button(column, "ChapterPopupButton", "Chapter popup", galleryEvents, kit::ButtonStyle::Secondary, {700, 130});
    kit::Button(column, "GuildAlliesButton", "Guild allies", galleryEvents, kit::ButtonStyle::Secondary, {700, 130});
    column.SetActive(false);
    auto& screen = canvas.Add<OldMapGalleryScreen>();
    screen.screens = &column;
    screen.playerData = &canvas.Add<PlayerDataController>();
    screen.inventory = &canvas.Add<CloudInventoryController>();
}

} // namespace

void RegisterOldMapGallery()
{
    engine::RegisterScene("OldMapGallery", BuildOldMapGallery);
}

namespace {
const GalleryRegistration oldMapGallery(RegisterOldMapGallery);
} // namespace

} // namespace drive
