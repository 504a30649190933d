/*
 * Shows the battle's real result screen with made-up records, so a win, a loss or a raid can be
 * seen without a fight. The builder places the screen and a bar of buttons on one canvas and adds
 * a listener that receives their clicks by a shared event id. On each click the listener makes
 * sure the hub has a level, fills the global mission record and then tells the screen what to
 * show. That order matters, and the record, the account's experience and the level are global
 * state that outlasts a click.
 */
#include "drive/results/result_gallery.h"

#include "drive/gallery_registry.h"
#include "engine/assets/definition_loader.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "game/battle/manager/mission_rewards.h"
#include "game/battle/manager/revive_handler.h"
#include "game/battle/rewards/rpg_game_manager_utility.h"
#include "game/battle_view/results/rpg_mission_result_canvas_manager.h"
#include "game/core/ui/ui_listener_handler.h"
#include "game/data/definitions/currency_object.h"
#include "game/data/definitions/game_definitions.h"
#include "game/data/definitions/level_data.h"
#include "game/data/definitions/level_interpreter.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "scenes/kit/kit.h"

namespace drive {
namespace {

using engine::Node;
namespace ui = engine::ui;
using RewardUtility::Models::Response::AddBundle;

// Both the buttons and the listener use this id; if they differed, the clicks would not reach the
// listener.
constexpr std::string_view galleryEvents = "resultgallery";

HalvernCore::Models::Response::ItemInstanceData Instance(std::string id, std::string itemClass, int count)
{
    HalvernCore::Models::Response::ItemInstanceData item;
    item.ItemId = std::move(id);
    item.ItemClass = std::move(itemClass);
    item.UsesIncrementedBy = count;
    item.CustomData = {{"xpTotalKey", "0"}, {"awakenKey", "0"}};
    return item;
}

/// A record as a won story battle leaves it: five turns, a level rise, a hero, gear and currencies.
void FillRecord(bool completed)
{
    // Comes first because the record is dereferenced on the next line.
    MissionRewards::TryInit_MissionResult(nullptr);
    auto& record = *MissionRewards::missionResult();
    auto& hub = RPGGameData::Instance();
    auto& stats = hub.AccountData().accountStats;
    const auto* curve = hub.levelInterpreter ? &hub.levelInterpreter->interpreter : nullptr;
    record.experienceGained = 240;
    // Puts the account 60 points past its next level. With 240 gained, it stood 180 short of that
    // level before the battle, so the gain crosses it. The total is written back to the hub's
    // account, so each further call climbs another level; without a curve it stays as it is.
    if (curve)
        stats.currentXP = curve->GetXPToLevel(curve->GetLevelOfXP(stats.currentXP) + 1) + 60;
    if (completed) {
        AddBundle grant;
        grant.Items = {{Instance("Character_Angel_Mechanic", "character", 1), 0},
                       {Instance("Weapon_IronBlade", "weapon", 1), 0},
                       {Instance("Material_PowerUpChip_S", "consumable", 3), 0}};
        // Seven rows: more than the list shows at once, so it scrolls along as they appear.
        grant.Currencies = {{"GO", 200}, {"GM", 15}, {"EM", 30}, {"EN", 5}};
        record.nonstackingLoot = RPGGameManagerUtility::OpenLoots(grant, false);
        // The reward for the level rise is a bundle of its own, apart from the seven loot rows
        // above.
        record.levelUpReward = std::make_shared<AddBundle>();
        record.levelUpReward->Currencies = {{"GM", 20}, {"GO", 500}};
    }
    MissionRewards::FillOnGameOver(completed, completed ? 5 : 9, std::nullopt, "RPGCombatScene_Zel");
}

/// Opens the result screen the way the battle does, with a fresh record each time.
class ResultGalleryScreen : public UIListenerHandler {
public:
    // Set by the builder right after this component is added. It must be in place before Start,
    // which already shows a victory through it.
    engine::Ref<RPGMissionResultCanvasManager> screen;

protected:
    void Awake() override { listenEventIDList = {std::string(galleryEvents)}; }
    void Start() override { Show(true); }
    // Matches the button's node name, not its caption: the button that reads "Victory" arrives as
    // "ShowComplete". Other names are ignored.
    void OnButtonClick(const std::string& buttonName, const std::string& /*eventID*/) override
    {
        if (buttonName == "ShowComplete" || buttonName == "ShowFailed")
            Show(buttonName == "ShowComplete");
        else if (buttonName == "ShowBlitz")
            ShowBlitz();
    }

private:
    static const LevelData* Level()
    {
        // A level already chosen in the hub is kept. The result is null if the hub has none and
        // the definitions lack the story level too.
        auto& hub = RPGGameData::Instance();
        // A story level, so the footer offers the next level as the campaign does.
        if (!hub.LevelData())
            hub.SetLevelData(GameDefinitions::Set().Find<LevelData>("Level_101"));
        return hub.LevelData();
    }
    void Show(bool completed)
    {
        // Called only for its effect of giving the hub a level before the record and the screen
        // need one.
        Level();
        FillRecord(completed);
        if (completed)
            screen->ShowMissionComplete();
        else
            screen->ShowMissionFailed();
    }
    /// The blitz raid's complete canvas, shown as a raid level would show it.
    void ShowBlitz()
    {
        const auto* level = Level();
        if (!level)
            return;
        // The mode is changed on the level the hub holds, not on a copy, so the old one is
        // remembered and put back after the screen is shown. Otherwise a later "Victory" would
        // still run as a raid.
        const GameMode mode = level->LevelGameMode();
        level->SetLevelGameMode(GameMode::BlitzRaid);
        FillRecord(true);
        screen->ShowMissionComplete();
        level->SetLevelGameMode(mode);
    }
};

void BuildResultGallery(engine::Scene& scene)
{
    Node& canvas = kit::ScreenCanvas(scene, "Canvas");
    kit::Backdrop(canvas, "art/backgrounds/battle_page");
    Node& results = engine::World::Current().Instantiate(RPGMissionResultCanvasManager::templateName, &canvas);
    Node& bar = kit::Row(canvas, "GalleryBar", 24);
    // Anchored and pivoted at the top centre, the bar covers the strip from 20 to 120 units below
    // the canvas's upper edge. Its three buttons take 900 of the 1000 units across.
    ui::RectOf(bar).Place({0.5f, 1}, {1000, 100}, {0, -20}, {0.5f, 1});
    kit::Button(bar, "ShowComplete", "Victory", galleryEvents, kit::ButtonStyle::Secondary, {300, 90});
    kit::Button(bar, "ShowFailed", "Defeat", galleryEvents, kit::ButtonStyle::Secondary, {300, 90});
    kit::Button(bar, "ShowBlitz", "Raid", galleryEvents, kit::ButtonStyle::Secondary, {300, 90});
    // The failure canvas's revive buttons read the battle's revive rules.
    auto& revive = canvas.Add<ReviveHandler>();
    revive._reviveWithGems_Data = GameDefinitions::Set().Find<ReviveDataObject>("Revive_Gems");
    revive._reviveWithAds_Data = GameDefinitions::Set().Find<ReviveDataObject>("Revive_Ads");
    auto& gallery = canvas.Add<ResultGalleryScreen>();
    // The instantiated template has to carry the manager component, as the listener calls it
    // without a null check.
    gallery.screen = &results.Require<RPGMissionResultCanvasManager>();
}

} // namespace

void RegisterResultGallery()
{
    engine::RegisterScene("ResultGallery", BuildResultGallery);
}

namespace {
// Hands the register function to the gallery registry during static initialisation.
const GalleryRegistration resultGallery(RegisterResultGallery);
} // namespace

} // namespace drive
