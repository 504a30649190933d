#include "game/social/module.h"

#include "engine/assets/definition_loader.h"
#include "game/social/friendship_quest_details.h"
#include "game/social/friendship_quest_list.h"
#include "game/social/support_character_config.h"
#include "game/social/support_character_set.h"

namespace game {

namespace {

void RegisterDefinitions(engine::assets::DefinitionLoader& loader)
{
    using namespace Brelvik::Tavorin::SupportCharacter;
    namespace FriendshipQuest = Brelvik::Tavorin::FriendshipQuest;
    loader.Register<SupportCharacterConfig>("SupportCharacterConfig");
    loader.Register<SupportAllyPreset>("SupportAllyPreset");
    loader.Register<SupportCharacterSetPreset>("SupportCharacterSetPreset");
    loader.Register<FriendshipQuest::FriendshipQuestRewards>("FriendshipQuestRewards");
    loader.Register<FriendshipQuest::FriendshipQuestConfig>("FriendshipQuestConfig");
}

} // namespace

Module SocialModule()
{
    return {.name = "social", .registerDefinitions = RegisterDefinitions};
}

} // namespace game
