#include "game/data/hub/rpg_game_data.h"

#include "engine/scene/node.h"
#include "engine/scene/statics.h"
#include "engine/scene/world.h"
#include "game/data/save/account_data.h"

namespace {

engine::Static<engine::Ref<RPGGameData>> instance;

} // namespace

RPGGameData& RPGGameData::Instance()
{
    engine::Ref<RPGGameData>& stored = *instance;
    if (stored && !stored->Node().Destroying())
        return *stored;
    auto& world = engine::World::Current();
    RPGGameData* found = world.FindObjectOfType<RPGGameData>(true);
    if (!found || found->Node().Destroying()) {
        engine::Node& node = world.CreateNode("RPGGameData");
        world.DontDestroyOnLoad(node);
        found = &node.Add<RPGGameData>();
    }
    stored = found;
    return *found;
}

RPGGameData::RPGGameData() : accountData(std::make_shared<::AccountData>()) {}

RPGGameData::~RPGGameData() = default;
