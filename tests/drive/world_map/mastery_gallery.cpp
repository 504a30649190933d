#include "drive/world_map/mastery_gallery.h"

#include "drive/gallery_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "game/backend/cloud_data_utility.h"
#include "game/backend/playfab_session_core.h"
#include "game/data/definitions/level_data.h"
#include "game/data/definitions/region_data.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "game/data/save/region_save_data.h"
#include "game/shell/login_api.h"
#include "scenes/kit/kit.h"
#include "scenes/world_map/world_map_scene.h"

#include <memory>

namespace drive {
namespace {

using Brelvik::Social::Account::AccountType;
using Brelvik::Social::Account::LoginAPI;
using HalvernCore::CloudDataUtility::CloudDataUtility;
using HalvernCore::Social::PlayfabSessionCore;

// Fewest turns, so every level holds three stars.
constexpr int bestTurns = 4;
constexpr std::size_t starredRegions = 2;

/// Writes the starred campaign once the player is known, then opens the map when the backend holds it.
class MasteryGallerySetup : public engine::Component {
protected:
    void Start() override { LoginAPI::Login(AccountType::Android, {}); }

    void Update() override
    {
        if (sent || PlayfabSessionCore::PlayfabId().empty())
            return;
        sent = true;
        // The region list holds only loaded regions, so the records wait for the load.
        RPGGameData::Instance().regionDataMasterList->LoadAllAddressableReferences(this, &WriteStarredCampaign);
    }

    static void WriteStarredCampaign()
    {
        // The account's campaign keeps its shape, a record for every level; the first regions are starred.
        auto& campaign = RPGGameData::Instance().AccountData().campaignData;
        for (std::size_t r = 0; r < starredRegions && r < campaign.regionSaveDataList.size(); ++r)
            for (const auto& level : campaign.regionSaveDataList[r]->levelSaveDataList)
                level->lowestTurnCount = bestTurns;
        CloudDataUtility::SaveCloud(
            campaign.ToJSONString(), AccountData::campaignDataKey,
            [] { engine::World::Current().LoadScene(scenes::levelSelectScreenName, engine::LoadMode::Additive); }, {});
    }

private:
    bool sent = false;
};

void BuildMasteryGallery(engine::Scene& scene)
{
    engine::Node& canvas = kit::ScreenCanvas(scene, "GalleryCanvas");
    kit::Backdrop(canvas, "art/backgrounds/battle_page");
    canvas.Add<MasteryGallerySetup>();
}

} // namespace

void RegisterMasteryGallery()
{
    engine::RegisterScene("MasteryGallery", BuildMasteryGallery);
}

namespace {
const GalleryRegistration masteryGallery(RegisterMasteryGallery);
} // namespace

} // namespace drive
