/*
 * Signs a gallery's player in, adds heroes to the local account and loads the definitions that
 * cards need, with the waits written as coroutines. Sign-in comes first, then the heroes, because
 * OwnedHeroDefinitions reads the list as it is when called; its result then goes to
 * LoadDefinitions.
 */
#include "drive/gallery_account.h"

#include "game/backend/playfab_session_core.h"
#include "game/data/definitions/master_id_manager.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "game/data/save/level_save_data.h"
#include "game/data/save/region_save_data.h"
#include "game/data/save/saveable_character_data.h"
#include "scenes/kit/kit.h"

namespace drive {

using HalvernCore::Social::PlayfabSessionCore;

engine::Routine SignInAs(std::string player)
{
    PlayfabSessionCore::LoginCustom(player, true);
    co_await engine::Until([] { return PlayfabSessionCore::PlayerProfile().has_value(); });
}

std::shared_ptr<SaveableCharacterData> GiveHero(AccountData& account, const char* master, int xp, int awaken,
                                                const char* id)
{
    auto& owned = account.inventorySaveData.ownedCharacters;
    // An existing hero comes back unchanged, so `master`, `xp` and `awaken` count only when the id
    // is new.
    if (auto existing = owned.FindSavableCharacterData(id))
        return existing;
    auto hero = std::make_shared<SaveableCharacterData>(master, xp, 1, awaken, id);
    owned.AddNewCharacter({hero});
    return hero;
}

std::vector<std::string> OwnedHeroDefinitions(std::vector<std::string> extra)
{
    std::vector<std::string> ids;
    // Repeats are kept: two heroes of one master list its ids twice.
    for (const auto& hero : RPGGameData::Instance().AccountData().inventorySaveData.ownedCharacters.ownedCharacters)
        for (auto& id : hero->GetMasterIdList())
            ids.push_back(std::move(id));
    ids.insert(ids.end(), std::make_move_iterator(extra.begin()), std::make_move_iterator(extra.end()));
    return ids;
}

engine::Routine LoadDefinitions(std::vector<std::string> ids, const engine::Trackable* owner)
{
    // Lives in the coroutine's frame, so the callback's reference stays valid while the routine is
    // suspended.
    bool loaded = false;
    MasterIDManager::LoadAddressableReferences(ids, owner, [&loaded] { loaded = true; });
    co_await engine::Until([&loaded] { return loaded; });
}

engine::Node& GalleryCanvas(engine::Scene& scene)
{
    engine::Node& canvas = kit::ScreenCanvas(scene, "Canvas");
    kit::Backdrop(canvas, "art/backgrounds/menu");
    return canvas;
}

void PassPrologue(AccountData& account)
{
    const auto& regions = account.campaignData.regionSaveDataList;
    if (regions.empty() || !regions.front())
        return;
    // Only negative counts become 1; a level with a count of 0 or more keeps it.
    for (const auto& level : regions.front()->levelSaveDataList)
        if (level && level->lowestTurnCount < 0)
            level->lowestTurnCount = 1;
}

} // namespace drive
