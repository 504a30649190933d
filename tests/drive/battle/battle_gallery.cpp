#include "drive/battle/battle_gallery.h"

#include "drive/gallery_account.h"
#include "drive/gallery_registry.h"
#include "engine/assets/definition_loader.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/backend/cloud_inventory_utility.h"
#include "game/backend/data_caches.h"
#include "game/backend/playfab_session_core.h"
#include "game/data/definitions/game_definitions.h"
#include "game/data/definitions/level_data.h"
#include "game/data/definitions/party_object.h"
#include "game/data/definitions/region_data.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "scenes/kit/kit.h"

#include <memory>
#include <string>

namespace drive {
namespace {

using HalvernCore::Social::PlayfabSessionCore;

struct Choice {
    const char* button;
    const char* text;
    const char* level;
    const char* party;
};
// A two-wave level for the whole party, a boss level for one untrained hero, which loses, the
// same boss level for heroes whose skills carry every kind of effect between them, and for heroes
// whose skills cleanse, answer strikes and hinge on conditions, a dungeon, whose levels offer auto
// play from the first try, and two stages of the later regions with their set pieces.
constexpr Choice choices[] = {
    {"StartGoblinCrossing", "Goblin Crossing", "Level_101", "Party_Heroes_Starter"},
    {"StartLostCause", "Lone rookie vs boss", "Level_105", "Party_Heroes_Rookie"},
    {"StartSkillful", "Every kind of skill", "Level_105", "Party_Heroes_Skillful"},
    {"StartConditional", "Cleanses, thorns and conditions", "Level_105", "Party_Heroes_Conditional"},
    {"StartEmberHollow", "Ember Hollow dungeon", "level.dungeon.ember.easy", "Party_Heroes_Starter"},
    {"StartEmberreach", "Emberreach braziers", "Level_201", "Party_Heroes_Starter"},
    {"StartFrostmere", "Frostmere lanterns", "Level_303", "Party_Heroes_Starter"}};

/// Signs in as the drive's player, then lets the buttons start their battles.
class BattleGalleryScreen : public engine::Component {
public:
    engine::Ref<engine::ui::Text> status;

    void StartBattle(const Choice& choice)
    {
        if (!PlayfabSessionCore::PlayerProfile())
            return;
        const auto& set = GameDefinitions::Set();
        const auto* level = set.Find<LevelData>(choice.level);
        const auto* party = set.Find<PartyObject>(choice.party);
        if (!level || !party) {
            if (status)
                status->SetText("Missing level or party");
            return;
        }
        // As the loadout starts a campaign level: its reward bundle is what a victory grants.
        auto& hub = RPGGameData::Instance();
        hub.SetLevelData(level);
        hub.SetActivePlayerParty(party);
        hub.rewardID = level->RewardBundleID();
        hub.rewardType = RewardType::Campaign;
        // The region list holds only loaded regions: the battle finds its level's stage through it.
        if (const auto* regions = hub.regionDataMasterList)
            regions->LoadAllAddressableReferences(this,
                                                  [] { engine::World::Current().LoadScene("RPGCombatScene_Zel"); });
        else
            engine::World::Current().LoadScene("RPGCombatScene_Zel");
    }

protected:
    void Start() override { signIn.Restart(this, SignIn()); }

private:
    engine::Routine SignIn()
    {
        co_await SignInAs("drive-battle-player");
        // The first start's grant and the wallet as the start-up sync leaves them: revives for
        // gems check the wallet first.
        auto synced = std::make_shared<bool>(false);
        auto readWallet = [synced] {
            Brelvik::Social::InventoryAPI::GetVirtualCurrency("GM", [synced](int gems) {
                auto& account = RPGGameData::Instance().AccountData();
                account.AddVirtualCurrency("Gems", gems - account.GetSaveableCurrencyCurrentValue("Gems"), false);
                *synced = true;
            });
        };
        HalvernCore::CloudInventoryUtility::CloudInventoryUtility::GrantInitialItems(
            [readWallet](const auto&) { readWallet(); }, [readWallet](const auto&) { readWallet(); });
        const bool* done = synced.get();
        co_await engine::Until([done] { return *done; });
        if (status)
            status->SetText("Choose a battle");
    }

    engine::RoutineSlot signIn;
};

void BuildBattleGallery(engine::Scene& scene)
{
    GameDefinitions::Load();
    engine::Node& canvas = kit::ScreenCanvas(scene, "Canvas");
    kit::Backdrop(canvas, "art/backgrounds/battle_page");
    engine::Node& column = kit::Column(canvas, "Choices", 40);
    engine::ui::RectOf(column).Place({0.5f, 0.5f}, {800, 1260});
    auto& status = kit::Label(column, "Status", "Signing in", kit::TextStyle::Header);
    kit::PreferSize(status.Node(), {700, 100});
    auto& screen = canvas.Add<BattleGalleryScreen>();
    screen.status = &status;
    for (const Choice& choice : choices) {
        auto& button = kit::PrimaryButton(column, choice.button, choice.text, {700, 120});
        const Choice* picked = &choice;
        button.onClick.Add(&screen, [&screen, picked] { screen.StartBattle(*picked); });
    }
}

} // namespace

void RegisterBattleGallery()
{
    engine::RegisterScene("BattleGallery", BuildBattleGallery);
}

namespace {
const GalleryRegistration battleGallery(RegisterBattleGallery);
} // namespace

} // namespace drive
