/*
 * Describes the social features to the game as one record: a name, a function that registers
 * definition types and a function that registers state-machine steps. Building the record
 * registers nothing; the work happens when its holder calls the two functions, the first with the
 * loader to fill.
 */
#include "game/social/module.h"

#include "engine/assets/definition_loader.h"
#include "game/social/inbox_gift_panel.h"
#include "game/social/player_name.h"
#include "game/social/profile_avatars.h"
#include "game/social/profile_elements.h"
#include "game/social/friendship_quest_details.h"
#include "game/social/friendship_quest_list.h"
#include "game/social/support_character_config.h"
#include "game/social/support_character_set.h"

namespace game {

namespace {

// Each type is tied to a string key written out by hand. Renaming a C++ type here does not change
// its key, and changing a key alters the name under which the loader knows the type.
void RegisterDefinitions(engine::assets::DefinitionLoader& loader)
{
    using namespace Brelvik::Tavorin::SupportCharacter;
    namespace FriendshipQuest = Brelvik::Tavorin::FriendshipQuest;
    loader.Register<SupportCharacterConfig>("SupportCharacterConfig");
    loader.Register<SupportAllyPreset>("SupportAllyPreset");
    loader.Register<SupportCharacterSetPreset>("SupportCharacterSetPreset");
    loader.Register<Brelvik::Tavorin::Profile::ProfileAvatarCollection>("ProfileAvatarCollection");
    loader.Register<Brelvik::Tavorin::Profile::ProfileDisplayPicData>("ProfileDisplayPicData");
    loader.Register<Brelvik::Tavorin::Profile::ProfileDisplayTitleData>("ProfileDisplayTitleData");
    loader.Register<Brelvik::Tavorin::Inbox::InboxConfigTable>("InboxConfigTable");
    loader.Register<FriendshipQuest::FriendshipQuestRewards>("FriendshipQuestRewards");
    loader.Register<FriendshipQuest::FriendshipQuestConfig>("FriendshipQuestConfig");
}

} // namespace

Module SocialModule()
{
    return {.name = "social",
            .registerDefinitions = RegisterDefinitions,
            .registerFlowActions = KTR::Names::RegisterNameActions};
}

} // namespace game
